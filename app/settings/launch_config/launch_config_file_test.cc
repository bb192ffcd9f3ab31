/*
 * Checks that launch configurations survive being written as YAML and read back, that the written
 * text keeps a fixed shape, and that bad text gives an error instead of a partial configuration.
 * The pane and branch helpers build expected layouts, while round_trip sends a value through the
 * writer and then the reader. The writer puts a comment header before the document, so checks on
 * the body first cut off kLaunchConfigHeader. Error cases look for fragments of the message, so
 * rewording one in the reader can fail them.
 */
#include "app/settings/launch_config/launch_config_file.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "base/test_hostile_yaml.h"

namespace vorn::launch_config {
namespace {

using theme::AnsiColorIdentifier;

// Wraps a single pane in the variant that layouts use; leaving out the commands gives a pane with
// an empty list.
PaneTemplateType pane(std::string cwd, std::vector<CommandTemplate> commands = {}) {
  return {PaneTemplate{std::move(cwd), std::move(commands)}};
}
PaneTemplateType branch(SplitDirection direction, std::vector<PaneTemplateType> panes) {
  return {PaneBranchTemplate{direction, std::move(panes)}};
}

LaunchConfig round_trip(const LaunchConfig& config) {
  const std::string text = write_launch_config(config);
  // The error is streamed only when the expectation fails, so it is not touched on success. A
  // failed read then returns an empty configuration, which lets the caller's comparison fail
  // without dereferencing a missing value.
  auto back = read_launch_config(text);
  EXPECT_TRUE(back) << back.error().message() << "\n" << text;
  return back ? *back : LaunchConfig{};
}

TEST(LaunchConfigFileTest, WritingThenReadingGivesTheSameConfiguration) {
  // The names and titles include text that plain YAML would take for something else: "null" and
  // "~" as null, ": " as a key separator, " #" as a comment. They must come back as strings,
  // distinct from the absent title beside them. A branch with no panes and a window with no tabs
  // must survive too.
  const LaunchConfig configs[] = {
      {"empty", {}},
      {"a window without tabs", {WindowTemplate{}}},
      {"null: ~ # not a comment",
       {WindowTemplate{{
            TabTemplate{std::nullopt, pane(""), std::nullopt},
            TabTemplate{"null", pane("~/code", {{"git status"}, {"echo \"a: b\" # c"}}),
                        AnsiColorIdentifier::Magenta},
            TabTemplate{
                "été",
                branch(SplitDirection::Horizontal,
                       {pane("/a"),
                        branch(SplitDirection::Vertical, {pane("/b"), pane("/c", {{"true"}})}),
                        branch(SplitDirection::Vertical, {})}),
                AnsiColorIdentifier::Black},
        }},
        WindowTemplate{{TabTemplate{"~", pane("/x"), AnsiColorIdentifier::White}}}}},
  };
  for (const auto& config : configs) {
    EXPECT_EQ(round_trip(config), config) << config.name;
  }
}

TEST(LaunchConfigFileTest, WriterLeavesOutWhatIsAbsent) {
  const LaunchConfig config{"Work", {WindowTemplate{{TabTemplate{{}, pane("/w"), {}}}}}};
  const std::string text = write_launch_config(config);
  // The header's own example mentions commands, name and windows, so searching the whole text
  // would find them there.
  const std::string body = text.substr(kLaunchConfigHeader.size());
  EXPECT_EQ(body.substr(0, 4), "---\n");
  EXPECT_EQ(body.back(), '\n');
  for (const char* absent : {"title", "color", "commands"}) {
    EXPECT_EQ(body.find(absent), std::string::npos) << absent;
  }
  EXPECT_LT(body.find("name"), body.find("windows"));
  EXPECT_EQ(write_launch_config({"none", {}}).substr(kLaunchConfigHeader.size()),
            "---\nname: \"none\"\nwindows: []\n");
  // A byte that is not valid UTF-8 is written as U+FFFD, whose UTF-8 form is EF BF BD, so the file
  // stays readable although the name changes.
  EXPECT_EQ(read_launch_config(write_launch_config({"bad \xff name", {}})),
            (LaunchConfig{"bad \xef\xbf\xbd name", {}}));
}

TEST(LaunchConfigFileTest, HeaderLines) {
  const std::string header(kLaunchConfigHeader);
  // The header ends with a blank line. This also guarantees that each search below finds a
  // newline.
  ASSERT_EQ(header.substr(header.size() - 2), "\n\n");
  std::vector<std::string> lines;
  // Stopping one character early keeps the final blank line out of the list: "a\n\n" has size 3,
  // start moves from 0 to 2, and the loop ends with one line.
  for (size_t start = 0; start < header.size() - 1;) {
    size_t end = header.find('\n', start);
    lines.push_back(header.substr(start, end - start));
    start = end + 1;
  }
  // Stops the test on a wrong count, as the fixed indices below reach up to 21.
  ASSERT_EQ(lines.size(), 22u);
  const std::pair<size_t, std::string> fixed[] = {
      {1, "# Vorn Launch Configuration"},
      {2, "#"},
      {3, "#"},
      {4, "# Use this to start a certain configuration of windows, tabs, and panes"},
      {5, "# Open the launch configuration palette to access and open any launch configuration"},
      {6, "#"},
      {7, "# This file defines your launch configuration"},
      {8, "# More on how to do so here: "},
      {10, "#"},
      {11, "# All launch configurations are stored under ~/.vorn/launch_configurations/"},
      {12, "# Edit them anytime!"},
      {13, "# "},
      {14, "# You can also add commands that run on-start for your launch configurations like so:"},
      {15, "# ---"},
      {16, "# name: Example with Command"},
      {17, "# windows:"},
      {18, "#  - tabs:"},
      {19, "#      - layout:"},
      {21, "#          commands:"},
      {22, "#            - exec: code ."},
  };
  for (const auto& [number, text] : fixed) {
    EXPECT_EQ(lines[number - 1], text) << "line " << number;
  }
  EXPECT_EQ(lines[8].substr(0, 10), "# https://");
  EXPECT_EQ(lines[19].substr(0, 16), "#          cwd: ");
  // The prefix is 16 characters long, so index 16 is the first character of the example directory,
  // which has to be an absolute path.
  EXPECT_EQ(lines[19][16], '/');
}

TEST(LaunchConfigFileTest, ReadsSequenceFormsAndDefaults) {
  // Records may be written as lists of their fields in order. In the first window the brackets
  // are, from the outside in, the window, its tabs and one tab made of title, layout and colour.
  // The second layout has a cwd, so it is read as a pane, and its unusable split_direction and
  // panes are ignored like any unknown key.
  auto config = read_launch_config(R"(
- Sequences
- - [[[~, {cwd: /a}, red]]]
  - tabs:
      - layout:
          cwd: /b
          split_direction: sideways
          panes: 7
          commands: [[ls], {exec: pwd}]
        title: null
        other: key
)");
  ASSERT_TRUE(config) << config.error().message();
  const LaunchConfig expected{
      "Sequences",
      {WindowTemplate{{TabTemplate{std::nullopt, pane("/a"), AnsiColorIdentifier::Red}}},
       WindowTemplate{{TabTemplate{std::nullopt, pane("/b", {{"ls"}, {"pwd"}}), std::nullopt}}}}};
  EXPECT_EQ(*config, expected);

  // An empty cwd still makes a pane, and an empty panes list still makes a branch.
  auto branchy = read_launch_config(
      "name: b\nwindows:\n  - tabs:\n    - layout:\n        split_direction: vertical\n"
      "        panes:\n          - cwd: ''\n          - {split_direction: horizontal, panes: "
      "[]}\n");
  ASSERT_TRUE(branchy) << branchy.error().message();
  EXPECT_EQ(branchy->windows[0].tabs[0].layout,
            branch(SplitDirection::Vertical, {pane(""), branch(SplitDirection::Horizontal, {})}));
  // An empty list of windows is valid, whereas leaving the key out is an error, as the "only a
  // name" case below shows.
  EXPECT_EQ(read_launch_config("name: x\nwindows: []\n"), (LaunchConfig{"x", {}}));
}

TEST(LaunchConfigFileTest, MalformedFilesAreRejectedWhole) {
  const std::string tab = "name: n\nwindows:\n  - tabs:\n    - ";
  struct Case {
    const char* what;
    std::string text;
    std::string error_part;
  };
  std::string deep = "name: d\nwindows: [{tabs: [{layout: ";
  // Counting from 0 through kMaxPaneDepth + 1 opens kMaxPaneDepth + 2 branches around the
  // innermost pane. The closing loop must run equally often, or the text would fail as broken YAML
  // instead of for its depth.
  for (int i = 0; i <= kMaxPaneDepth + 1; ++i) deep += "{split_direction: vertical, panes: [";
  deep += "{cwd: /}";
  for (int i = 0; i <= kMaxPaneDepth + 1; ++i) deep += "]}";
  deep += "}]}]\n";
  // Ten panes to a branch, six branches deep, through aliases: a million panes in a short text.
  std::string bomb = "name: bomb\nx0: &a0 {cwd: /}\n";
  for (int level = 1; level <= 6; ++level) {
    bomb += fmt::format("x{}: &a{} {{split_direction: vertical, panes: [", level, level);
    // Each level refers ten times to the anchor of the level before, which must already be
    // defined. Level 2 lists *a1 ten times and so stands for 100 panes; level 6 stands for
    // 1,000,000.
    for (int i = 0; i < 10; ++i) bomb += fmt::format("{}*a{}", i ? ", " : "", level - 1);
    bomb += "]}\n";
  }
  bomb += "windows: [{tabs: [{layout: *a6}]}]\n";
  const Case cases[] = {
      {"a million panes by alias", bomb, "aliases expand the document past 65536 bytes"},
      {"only a name", "name: n\n", "missing field `windows`"},
      {"no tabs", "name: n\nwindows: [{}]\n", "missing field `tabs`"},
      {"neither pane nor branch", tab + "layout: {panes: []}\n",
       "data did not match any variant of untagged enum PaneTemplateType at line 4"},
      {"capitalised direction", tab + "layout: {split_direction: Vertical, panes: []}\n",
       "data did not match any variant of untagged enum PaneTemplateType"},
      {"capitalised colour", tab + "layout: {cwd: /}\n      color: Red\n",
       "unknown variant `Red`, expected `black`, `red`, `green`, `yellow`, `blue`, `magenta`, "
       "`cyan` or `white`"},
      {"duplicate key", tab + "layout: {cwd: /}\n      layout: {cwd: /}\n",
       "duplicate field `layout` at line 5"},
      {"command without exec", tab + "layout: {cwd: /, commands: [{run: ls}]}\n",
       "data did not match any variant"},
      {"two documents", "name: a\nwindows: []\n---\nname: b\nwindows: []\n", "more than one"},
      {"tab list too long", "name: n\nwindows: [[[[~, {cwd: /}, red, extra]]]]\n",
       "invalid length 4"},
      {"nested too deep", deep, "data did not match any variant"},
  };
  for (const auto& c : cases) {
    auto config = read_launch_config(c.text);
    // Must come before error() is used, since an accepted text has no error to show; it also ends
    // the test at the first such case.
    ASSERT_FALSE(config) << c.what;
    EXPECT_NE(config.error().message().find(c.error_part), std::string::npos)
        << c.what << ": " << config.error().message();
  }
}

TEST(LaunchConfigFileTest, HostileTextsAreErrors) {
  for (const std::string& text : base::yaml::hostile_yaml_texts()) {
    // A failure quotes no more than the first 40 bytes of the text.
    EXPECT_FALSE(read_launch_config(text)) << text.substr(0, 40);
  }
}

}  // namespace
}  // namespace vorn::launch_config
