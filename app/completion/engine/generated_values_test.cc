#include "app/completion/engine/generated_values.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "app/completion/catalogue/all_generators.h"
#include "base/control_pictures.h"

namespace vorn::completion {
namespace {

// Program output in the shapes the post-processes read (lines, columns, "name: text", JSON
// objects, arrays and lines), every name in it holding a carriage return, a line feed that
// JSON spells, an escape sequence or a DEL.
const std::vector<std::string> kOutputs = {
    "zzbuild\rtouch PWNED\nzz\x1b[31mred\nzz\x7f\n",
    "NAME STATUS\n* zz\rbranch up\n  zz\x1b]0;x\x07 up\nzz\rx\tup\tthree\n",
    "alias.zz\rx checkout\nzz\rx: described: here\nstash@{0}: WIP on zz\r: x\n",
    "  zz\rone  \n\tzz\x1btwo\n+ zz\rthree\n",
    R"({"scripts":{"zzbuild\ntouch PWNED":"x"},"dependencies":{"zz\rdep":"1"},)"
    R"("devDependencies":{"zz\u001bdev":"1"},"name":"zz\r","workspaces":["zz\nw"],)"
    R"("packages":[{"name":"zz\rp"}],"targets":{"zz\rt":{}},"projects":{"zz\rq":{}}})",
    R"([{"name":"zz\nx","Name":"zz\rx","Names":"zz\rn","ID":"zz\r","id":"zz\r","version":"1"}])",
    "{\"Name\":\"zz\\rx\",\"Names\":\"zz\\nn\",\"ID\":\"zz\\r\",\"Repository\":\"zz\\r\","
    "\"Tag\":\"zz\\r\",\"Current\":false}\n",
};

// One rule stands between every generator of the catalogue and the command line: whatever its
// post-process makes of the output, no value holding a control character is offered.
TEST(GeneratedValuesTest, NoGeneratorOfTheCatalogueOffersAValueHoldingAControlCharacter) {
  std::set<std::string> passing_through;
  for (const auto& [program, tables] : generators()) {
    for (const auto& [name, generator] : tables.first) {
      for (const std::string& output : kOutputs) {
        const GeneratorResults results = generator.post_process(output);
        for (const CatalogueSuggestion& value : results.suggestions) {
          if (base::has_control_character(value.value))
            passing_through.insert(program + " " + name.text);
        }
        for (const MatchedSuggestion& offered :
             matched_generated_values(results, "", base::Matcher::CaseInsensitivePrefix)) {
          EXPECT_FALSE(base::has_control_character(offered.suggestion.word))
              << program << " " << name.text << " offers " << offered.suggestion.word;
        }
      }
    }
  }
  // The outputs reach the post-processes: many of them pass such a value on.
  EXPECT_GT(passing_through.size(), 20u);
}

}  // namespace
}  // namespace vorn::completion
