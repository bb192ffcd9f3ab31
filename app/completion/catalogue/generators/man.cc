#include "app/completion/catalogue/generators/program_generators.h"
#include "app/completion/text/unicode_text.h"
#include "base/lines.h"

namespace vorn::completion::program_generators {
namespace {

std::string man_pages_script(const std::vector<std::string_view>& words) {
  std::string section = "[18]";
  if (!words.empty() && words.back().size() == 1 && words.back()[0] >= '1' &&
      words.back()[0] <= '8') {
    section = std::string(words.back());
  }
  // The section goes on every element of the manual path, the last one included; a page's
  // name loses its compression suffix and then its section suffix, and keeps its other dots.
  return "ls -1 $(man -w | sed 's#:#/man" + section + " #g; s#$#/man" + section +
         "#') 2>/dev/null | sed -E 's/\\.(gz|bz2|xz|lzma|zst|Z)$//; s/\\.[^.]*$//' | sort | uniq";
}

GeneratorResults man_pages(std::string_view output) {
  GeneratorResults results{{}, true};
  for (std::string_view line : base::lines(output)) {
    if (line.empty() || line.starts_with('/')) continue;
    results.suggestions.push_back(
        CatalogueSuggestion::with_description(trim_white_space(line), "Man page"));
  }
  return results;
}

}  // namespace

CommandGenerators man() {
  return CommandGenerators::make("man").add_generator(
      "list_man_pages", {GeneratorScript::dynamic(man_pages_script), man_pages});
}

}  // namespace vorn::completion::program_generators
