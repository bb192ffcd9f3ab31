/*
 * Reads a folder's YAML files one by one under shared limits on their number, text and alias
 * expansion. The first two are checked before a file is read; expansion is known only after the
 * callback has parsed it. Files come in the order of the directory walk, so that order decides
 * which ones are skipped.
 */
#include "base/yaml_folder.h"

#include <fmt/format.h>

#include <algorithm>
#include <system_error>
#include <utility>

#include "base/read_file.h"
#include "base/yaml_files.h"

namespace base::yaml {

base::Result<void> read_yaml_folder(const std::filesystem::path& dir, std::size_t max_file_bytes,
                                    const FolderBounds& bounds, spdlog::logger& log,
                                    const ReadFolderFile& read) {
  const auto skipped = [&](std::size_t read_files, std::string_view why) {
    return base::make_error(fmt::format("the files after the first {} in \"{}\" were skipped: {}",
                                        read_files, dir.string(), why));
  };
  const std::vector<std::filesystem::path> files = yaml_files_under(dir, log);
  // One allowance serves the whole loop, so what one file's aliases use up is gone for the next.
  ExpansionAllowance allowance{.left = bounds.max_expansion};
  std::uint64_t text_left = bounds.max_text_bytes;
  for (std::size_t i = 0; i < files.size(); ++i) {
    // Reached only if there is a file beyond the limit, so a folder of exactly `max_files` passes.
    if (i == bounds.max_files) {
      return skipped(i, fmt::format("the folder holds more than {} files", bounds.max_files));
    }
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(files[i], error);
    // A file over its own bound is refused by itself and costs the folder nothing.
    const bool within_file_bound = error || size <= max_file_bytes;
    // With 3021 bytes allowed and files of 1007, three are read and the fourth stops the loop.
    if (within_file_bound && !error && size > text_left) {
      return skipped(
          i, fmt::format("they hold more than {} bytes of text in all", bounds.max_text_bytes));
    }
    // A file that grew since is held to what is left.
    auto text = read_file(files[i], within_file_bound ? std::min<std::uint64_t>(max_file_bytes, text_left)
                                                      : max_file_bytes);
    // Has to come before `text` is moved away; a failed read uses up nothing.
    if (text) text_left -= text->size();
    read(files[i], std::move(text), allowance);
    if (allowance.spent) {
      return skipped(i, fmt::format("their aliases expand to more than {} bytes in all",
                                    bounds.max_expansion));
    }
  }
  return {};
}

}  // namespace base::yaml
