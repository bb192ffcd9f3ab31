/*
 * Reads the output of two flutter commands into suggestions and supplies a filter for Dart files.
 * Both readers go line by line and skip what does not have the expected shape, such as headings
 * and hints, so the text around the listing needs no special handling. The emulator reader looks
 * for bullet-separated columns, the channel reader for lines that end in a word.
 */
#include <re2/re2.h>

#include "app/completion/catalogue/generators/output_lines.h"
#include "app/completion/catalogue/generators/program_generators.h"
#include "app/completion/text/regex_match.h"
#include "app/completion/text/unicode_text.h"
#include "base/lines.h"

namespace vorn::completion::program_generators {
namespace {

constexpr std::string_view kBullet = "\u2022";

// "id • name • manufacturer • platform" lines.
GeneratorResults emulators(std::string_view output) {
  GeneratorResults results;
  for (std::string_view line : base::lines(output)) {
    if (line.find(kBullet) == std::string_view::npos) continue;
    std::vector<std::string_view> parts = split_at(line, kBullet);
    // All four columns are used below, so a shorter line is skipped. "a • b • c • d" gives "a"
    // described as "b • c • d"; columns past the fourth are dropped.
    if (parts.size() < 4) continue;
    for (std::string_view& part : parts) part = trim_white_space(part);
    const std::string description = std::string(parts[1]) + " \u2022 " + std::string(parts[2]) +
                                    " \u2022 " + std::string(parts[3]);
    results.suggestions.push_back(CatalogueSuggestion::with_description(parts[0], description));
  }
  return results;
}

// Without multi-line mode, $ means the end of the text, here the end of the one line given.
const re2::RE2& ENDS_WITH_WORD() {
  static const re2::RE2 pattern(R"(\w+$)");
  return pattern;
}

// The channel lines; the one in use is starred.
GeneratorResults channels(std::string_view output) {
  GeneratorResults results;
  for (std::string_view line : base::lines(output)) {
    // Drops blank lines and those that end in punctuation, such as a heading with a colon.
    if (!matches_anywhere(ENDS_WITH_WORD(), line)) continue;
    const std::string_view trimmed = trim_white_space(line);
    const std::vector<std::string_view> words = split_white_space(trimmed);
    if (words.empty()) continue;
    // The name is the last word whether or not a star comes first: "* stable" splits into "*" and
    // "stable", and "  beta" into "beta" alone. The star is looked for in the trimmed line because
    // the others are indented.
    results.suggestions.push_back(CatalogueSuggestion::with_description(
        words.back(), trimmed.starts_with('*') ? "Active Channel" : "Available Channels"));
  }
  return results;
}

// Keeps folders, so the user can go down into them, and names that end in ".dart" in lower case.
std::optional<CatalogueSuggestion> dart_files(CatalogueSuggestion suggestion, bool is_folder) {
  if (is_folder || (suggestion.value.size() >= 5 && suggestion.value.ends_with(".dart"))) {
    return suggestion;
  }
  return std::nullopt;
}

}  // namespace

CommandGenerators flutter() {
  return CommandGenerators::make("flutter")
      .add_generator("emulators", {GeneratorScript::fixed("flutter emulators"), emulators})
      .add_generator("channels", {GeneratorScript::fixed("flutter channel"), channels})
      .add_filter_template("filter-dart-files", dart_files);
}

}  // namespace vorn::completion::program_generators
