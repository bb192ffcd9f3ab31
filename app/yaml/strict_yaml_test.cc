/*
 * Feeds malformed, oversized and self-referencing YAML to the theme, launch config and workflow
 * readers, which must all refuse it, then checks the positions that error_at puts in messages.
 */
#include "app/yaml/strict_yaml.h"

#include <gtest/gtest.h>

#include "app/launch_config/launch_config_file.h"
#include "app/theme/theme_file.h"
#include "app/workflows/workflow_format.h"

namespace vorn::yaml {
namespace {

// Hostile texts give an error from every reader: never a crash, a hang or a partial record.
TEST(StrictYamlTest, HostileDocumentsAreErrors) {
  const std::string deep = std::string(5000, '[') + std::string(5000, ']');
  // Nests 3000 flow maps, each the value of the one outside it, so depth is tested through maps as
  // well as lists.
  const std::string deep_maps = [] {
    std::string text;
    for (int i = 0; i < 3000; ++i) text += "{a: ";
    return text + "1" + std::string(3000, '}');
  }();
  // Each alias sits inside the node it names, so a walk that follows it without a bound would
  // never end.
  const std::string self_reference =
      "name: &n [*n]\ncommand: x\narguments: &a [*a]\nwindows: &w [{tabs: *w}]\n"
      "background: &b {top: *b, bottom: *b}\n";
  // Here the cycle lies deeper: the outer levels are ordinary, and the layout lists itself as its
  // only pane.
  const std::string cyclic_panes =
      "name: c\nwindows: [{tabs: [{layout: &p {split_direction: vertical, panes: [*p]}}]}]\n";
  const std::string huge(kMaxDocumentBytes + 1, 'a');
  const std::string texts[] = {deep,
                               deep_maps,
                               self_reference,
                               cyclic_panes,
                               huge,
                               std::string("\xff\xfe\x00\x01", 4),
                               "*undefined",
                               "? [a, b]\n: c\n",
                               "{a: 1, a: 2}",
                               "- - - -",
                               ":",
                               "name: !!binary 'AA=='\ncommand: [}"};
  for (const std::string& text : texts) {
    // Keeps a failure message short, since some texts run to thousands of characters.
    const std::string shown = text.substr(0, 40);
    EXPECT_FALSE(theme::read_theme_file(text)) << shown;
    EXPECT_FALSE(launch_config::read_launch_config(text)) << shown;
    EXPECT_FALSE(workflows::read_workflow_yaml(text)) << shown;
  }
}

TEST(StrictYamlTest, ErrorsCarryTheirPlace) {
  auto document = parse_document("a: 1\nb:\n  c: [x, y]\n");
  ASSERT_TRUE(document);
  const YAML::Node list = (*document)["b"]["c"];
  EXPECT_EQ(error_at(list, "bad").message(), "bad at line 3 column 6");
  // A node that came from no document has no position, so the message stays bare.
  EXPECT_EQ(error_at(YAML::Node(), "bad").message(), "bad");
  // Empty text parses to a null node rather than an error.
  EXPECT_TRUE(parse_document("")->IsNull());
}

}  // namespace
}  // namespace vorn::yaml
