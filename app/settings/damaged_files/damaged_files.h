#pragma once

#include <spdlog/logger.h>

#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "app/settings/damaged_files/ignored_value.h"
#include "base/error.h"

namespace vorn::settings {

// The user's own files that could not be read: settings, key bindings, themes, workflows and
// launch configurations. Every failed read is logged; the first of each file in a run is also
// kept for a window to tell the user. Shared by every thread.
class DamagedFiles {
 public:
  // The one list of the process.
  static DamagedFiles& of_process();

  // Logs `message`, which names `file` by its full path, as a warning on `log`; the first time
  // `file` is reported it is kept as well. What the message quotes of a file is outside input:
  // it is made printable first.
  void report(spdlog::logger& log, const std::filesystem::path& file, std::string_view message);
  // As `report`, for one of the values `file` holds (`subject`, e.g. a settings key; empty for
  // the file as a whole), which an edit of the file can break again another way: kept each time
  // its message is new in the run.
  void report_value(spdlog::logger& log, const std::filesystem::path& file,
                    std::string_view subject, std::string_view message);

  // One line that tells the user of every file and value kept and not told yet (its message when
  // it is the only one), which are then told; none when there is nothing to tell.
  std::optional<std::string> take_untold();

  // Runs `wake`, on the reporting thread, each time a message is kept; replaces an earlier one.
  void on_kept(std::function<void()> wake);

 private:
  std::mutex mutex_;
  struct Untold {
    // The file's path, or the value's subject.
    std::string what;
    bool is_value = false;
    std::string message;
  };
  void keep(Untold untold);

  std::set<std::filesystem::path> reported_;
  std::set<std::tuple<std::filesystem::path, std::string, std::string>> reported_values_;
  std::vector<Untold> untold_;
  std::function<void()> wake_;
};

// Reports a file of the configuration folders that does not read as its record.
void report_unreadable_config_file(spdlog::logger& log, const std::filesystem::path& file,
                                   const base::Error& error);

// Reports each value of `file` that was not used as the file holds it, by its key.
void report_ignored_values(spdlog::logger& log, const std::filesystem::path& file,
                           const IgnoredValues& ignored);

}  // namespace vorn::settings
