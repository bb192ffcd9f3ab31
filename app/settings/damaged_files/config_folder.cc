/*
 * Passes a folder's YAML files one by one to the caller's reader and reports those that fail. A
 * bad file does not stop the run from here; a failure of the folder as a whole is reported once at
 * the end.
 */
#include "app/settings/damaged_files/config_folder.h"

#include <fmt/format.h>

#include "app/settings/damaged_files/damaged_files.h"
#include "base/yaml_folder.h"

namespace vorn::settings {

void read_config_folder(spdlog::logger& log, const std::filesystem::path& dir,
                        std::size_t max_file_bytes, const ReadConfigFile& read) {
  auto read_all = base::yaml::read_yaml_folder(
      dir, max_file_bytes, {}, log,
      [&](const std::filesystem::path& file, base::Result<std::string> text,
          base::yaml::ExpansionAllowance& allowance) {
        // A file whose text could not be loaded skips `read` and brings its own error to the check
        // below.
        auto record = text.and_then(
            [&](const std::string& yaml) { return read(file, yaml, allowance); });
        // The file that spent the folder's allowance is told of with the folder.
        if (!record && !allowance.spent) {
          report_unreadable_config_file(log, file, record.error());
        }
      });
  if (!read_all) {
    DamagedFiles::of_process().report(
        log, dir, fmt::format("Not every file was read: {}", read_all.error().to_string()));
  }
}

}  // namespace vorn::settings
