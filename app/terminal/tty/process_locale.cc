#include "app/terminal/tty/process_locale.h"

#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>

#include "base/logging.h"

namespace vorn::terminal::tty {

void init_process_locale(std::string_view home) {
  auto log = base::logger("vorn::terminal::platform");
  const char* chosen = std::setlocale(LC_ALL, "");
  if (chosen != nullptr && std::string_view(chosen) != "C") {
    log->debug("using environment locale: {}", chosen);
  } else if (std::setlocale(LC_CTYPE, "C.UTF-8") != nullptr) {
    log->debug("Using fallback locale: C.UTF-8");
    // A set LC_ALL ("C") overrides LC_CTYPE in the shells, so it is the one replaced then.
    const char* all = std::getenv("LC_ALL");
    setenv(all != nullptr && *all != '\0' ? "LC_ALL" : "LC_CTYPE", "C.UTF-8", 1);
  } else {
    log->warn("no UTF-8 locale available");
  }
  // Numbers in settings, records and logs are written and read by the C library too (strtod,
  // printf): they keep the one form the files use, whatever the user's locale.
  std::setlocale(LC_NUMERIC, "C");
  std::string directory(home);
  if (chdir(directory.c_str()) != 0) {
    log->warn("could not enter the home directory: {}", std::strerror(errno));
  }
}

}  // namespace vorn::terminal::tty
