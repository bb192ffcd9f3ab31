/*
 * Reads a folder of YAML theme files into a theme config. The folder reader hands each file's path
 * and text to a callback, which parses the theme, reports values it ignored and inserts the result
 * under a display name made from the file name. An error returned by the callback concerns that
 * one file.
 */
#include "app/settings/theme/custom_themes.h"

#include <utf8proc.h>

#include "app/settings/damaged_files/config_folder.h"
#include "app/settings/damaged_files/damaged_files.h"
#include "app/settings/theme/theme_file.h"
#include "base/logging.h"
#include "base/lower_case.h"
#include "base/strict_yaml.h"
#include "base/utf8.h"

namespace vorn::theme {
namespace {

spdlog::logger& theme_log() {
  // The static local is set up once, on first use, and keeps the logger alive for the returned
  // reference.
  static const auto logger = base::logger("vorn::theme");
  return *logger;
}

// The lower-cased word with its first character upper-cased.
std::string capitalized(std::string_view word) {
  std::string lowered = base::lower_case(word);
  if (lowered.empty()) return lowered;
  size_t first = base::utf8_sequence_length(lowered, 0);
  // With no measurable first character there is nothing to decode, so the word stays lower-cased.
  if (first == 0) return lowered;
  utf8proc_int32_t code;
  utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(lowered.data()),
                   static_cast<utf8proc_ssize_t>(first), &code);
  std::string out;
  // The upper-case form can differ in byte length, as when the two-byte dotless i becomes a
  // one-byte I, so the string is rebuilt rather than patched in place.
  base::append_utf8(out, static_cast<char32_t>(utf8proc_toupper(code)));
  return out + lowered.substr(first);
}

}  // namespace

std::string custom_theme_name(const std::filesystem::path& file) {
  std::string stem = file.filename().string();
  for (std::string_view extension : {".yaml", ".yml"}) {
    // The match is case-sensitive and strips one extension at most: "night.YAML" becomes
    // "Night.yaml".
    if (stem.ends_with(extension)) {
      stem.resize(stem.size() - extension.size());
      break;
    }
  }
  std::string name;
  size_t start = 0;
  while (true) {
    size_t end = stem.find('_', start);
    if (start > 0) name += ' ';
    // For the last word `end` is npos, and substr cuts the oversized length to what remains. Empty
    // words are kept, so "a__b" gives "A  B" with two spaces.
    name += capitalized(std::string_view(stem).substr(start, end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return name;
}

void load_custom_themes(const std::filesystem::path& themes_dir, VornThemeConfig& config) {
  // The same files as the workflow and launch-configuration folders: no links, UTF-8 names.
  settings::read_config_folder(
      theme_log(), themes_dir, base::yaml::kMaxDocumentBytes,
      [&](const std::filesystem::path& path, std::string_view text,
          base::yaml::ExpansionAllowance& allowance) -> base::Result<void> {
        settings::IgnoredValues ignored;
        auto theme = read_theme_file(text, &allowance, &ignored);
        // Returning before the insert leaves the config untouched by a file that fails.
        if (!theme) return tl::unexpected(std::move(theme.error()));
        settings::report_ignored_values(theme_log(), path, ignored);
        // Display names can coincide, since night.yaml and night.yml both give "Night"; the kind
        // carries the path as well.
        config.insert(ThemeKind::custom(custom_theme_name(path), path), std::move(*theme));
        return {};
      });
}

}  // namespace vorn::theme
