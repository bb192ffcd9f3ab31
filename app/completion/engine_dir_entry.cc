/*
 * Builds directory entries from two sources: a path on the local filesystem, or a JSON list given
 * as text. The JSON path parses the text while watching for repeated member names, then turns the
 * items into entries one by one. Errors come back as results, and the first bad item fails the
 * whole list, so a caller never gets part of one.
 */
#include "app/completion/engine_dir_entry.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <set>

#include "base/json_text.h"
#include "base/parse_json.h"
#include "base/utf8.h"

namespace vorn::completer {
namespace {

using nlohmann::json;

// The comparison is exact and case-sensitive; a value that is not a string equals neither name and
// ends in the same error.
base::Result<EngineFileType> file_type_from(const json& value) {
  if (value == "Directory") {
    return EngineFileType::Directory;
  }
  if (value == "File") {
    return EngineFileType::File;
  }
  return base::make_error(
      fmt::format("unknown variant {}, expected `Directory` or `File`", base::json_text(value)));
}

base::Result<EngineDirEntry> entry_from(const json& value) {
  std::optional<json> name;
  std::optional<json> type;
  if (value.is_array() && value.size() == 2) {
    name = value[0];
    type = value[1];
  } else if (value.is_object()) {
    // `contains` has to come first, because `[]` on a const object requires the key to exist.
    // Members with other names are ignored.
    if (value.contains("file_name")) name = value["file_name"];
    if (value.contains("file_type")) type = value["file_type"];
    if (!name) return base::make_error("missing field `file_name`");
    if (!type) return base::make_error("missing field `file_type`");
  } else {
    return base::make_error("invalid type: expected a directory entry");
  }
  if (!name->is_string()) {
    return base::make_error("invalid type: `file_name` must be a string");
  }
  auto file_type = file_type_from(*type);
  if (!file_type) {
    return tl::unexpected(file_type.error());
  }
  return EngineDirEntry{name->get<std::string>(), *file_type};
}

}  // namespace

EngineDirEntry EngineDirEntry::from(const std::filesystem::path& path) {
  std::filesystem::path trimmed = path;
  // Steps back over a trailing separator or `.`: `a/sub/` and `a/sub/.` both end at `a/sub`. The
  // root has no relative path, which ends the loop there.
  while (trimmed.has_relative_path() && (trimmed.filename().empty() || trimmed.filename() == ".")) {
    trimmed = trimmed.parent_path();
  }
  const std::filesystem::path last = trimmed.filename();
  const bool normal = !last.empty() && last != "..";
  std::error_code error;
  // With the error code overload nothing is thrown: a path that is missing or can't be examined
  // counts as a file.
  const bool directory = std::filesystem::is_directory(path, error);
  return {normal ? base::utf8_lossy(last.native()) : std::string(),
          directory ? EngineFileType::Directory : EngineFileType::File};
}

base::Result<std::vector<EngineDirEntry>> parse_engine_dir_entries(std::string_view text) {
  // Per open object, the member names met so far: a name met twice is an error.
  std::vector<std::set<std::string>> open_objects;
  std::optional<std::string> duplicate;
  const json::parser_callback_t check_duplicates = [&](int, json::parse_event_t event,
                                                       json& parsed) {
    if (event == json::parse_event_t::object_start) {
      // Nested objects get a set of their own, so the same name in an outer and an inner object is
      // no duplicate.
      open_objects.emplace_back();
    } else if (event == json::parse_event_t::object_end) {
      open_objects.pop_back();
    } else if (event == json::parse_event_t::key && !open_objects.empty() &&
               !open_objects.back().insert(parsed.get<std::string>()).second) {
      // Only remembered here, as returning false would merely drop the value. The parsed object
      // can't show the repetition afterwards, since it holds one value per name.
      duplicate = parsed.get<std::string>();
    }
    return true;
  };
  auto parsed = base::parse_json(text, check_duplicates);
  if (!parsed) {
    return tl::unexpected(std::move(parsed.error()));
  }
  const json& value = *parsed;
  if (duplicate) {
    return base::make_error(fmt::format("duplicate field `{}`", *duplicate));
  }
  if (!value.is_array()) {
    return base::make_error("invalid type: expected a list of directory entries");
  }
  std::vector<EngineDirEntry> entries;
  for (const json& item : value) {
    auto entry = entry_from(item);
    if (!entry) {
      return tl::unexpected(entry.error());
    }
    entries.push_back(std::move(*entry));
  }
  return entries;
}

}  // namespace vorn::completer
