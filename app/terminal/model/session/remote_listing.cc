#include "app/terminal/model/session/remote_listing.h"

#include <fmt/format.h>

namespace vorn::terminal {
namespace {

// A sed program that escapes its whole input for a JSON string: backslash, double quote,
// line feed and every other control character. Control bytes stand literally in the script.
std::string json_escaping_sed() {
  std::string sed = R"(LC_ALL=C sed -e ':a' -e '$!N' -e '$!ba' -e 's/\\/\\\\/g' -e 's/"/\\"/g')";
  sed += R"( -e 's/\n/\\n/g')";
  for (int byte = 0x01; byte < 0x20; ++byte) {
    if (byte != '\n') {
      sed += fmt::format(" -e 's/{}/\\\\u{:04x}/g'", static_cast<char>(byte), byte);
    }
  }
  // sed may end its output with a line feed of its own; real ones are escaped by now.
  sed += " | tr -d '\\n'";
  return sed;
}

}  // namespace

const std::string& REMOTE_LISTING_SCRIPT() {
  static const std::string script = fmt::format(
      // bash: GLOBIGNORE hides "." and "..", and also switches dotglob on, which would list
      // hidden names twice (once for .* and once for *); dotglob goes off again.
      R"(case "${{SHELL##*/}}" in zsh) setopt nullglob;; bash) shopt -s nullglob; GLOBIGNORE=.:..; shopt -u dotglob;; esac; )"
      R"(for f in .* *; do if [ -d "$f" ]; then t=Directory; else t=File; fi; )"
      R"(printf '{{"file_name": "'; )"
      R"(case "$f" in *[\"\\]*|*[[:cntrl:]]*) printf '%s' "$f" | {};; *) printf '%s' "$f";; esac; )"
      R"(printf '", "file_type": "%s"}}\n' "$t"; done)",
      json_escaping_sed());
  return script;
}

}  // namespace vorn::terminal
