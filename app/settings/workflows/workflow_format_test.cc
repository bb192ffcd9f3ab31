/*
 * Checks the workflow readers and the serializer on texts held in memory, without files. Most
 * tests are tables: each row has a text and either the workflow it must give or a part of the
 * expected error, and its label is printed when it fails. The YAML and JSON readers are run on
 * matching rows to keep their rules the same. Strict reading, where a fault rejects the workflow,
 * is tested apart from reading with a list of ignored values, where some faults cost only one
 * value.
 */
#include "app/settings/workflows/workflow_format.h"

#include <gtest/gtest.h>

#include <functional>

#include "base/test_hostile_yaml.h"

namespace vorn::workflows {
namespace {

// Covers more than the known keys. `version`, the capitalised `Name` and the argument's `extra`
// are unknown and must be passed over without an error. `author: ~` and the empty `author_url` are
// both null and read as absent, which is why neither is set in the expected workflow.
TEST(WorkflowFormatTest, ReadsAFullFile) {
  auto workflow = read_workflow_yaml(R"(name: Get the text records for a domain
command: dig +short {{domain}} txt
tags: [dig]
description: Use dig to get the txt records for a domain.
version: 3
Name: ignored
arguments:
  - name: domain
    description: The domain you want to lookup.
    default_value: example.com
    extra: {any: [thing]}
  - name: other
source_url: https://example.com/dig
author: ~
author_url:
shells: [zsh, Bash, fish, Zsh]
)");
  ASSERT_TRUE(workflow) << workflow.error().message();
  Workflow expected;
  expected.name = "Get the text records for a domain";
  expected.command = "dig +short {{domain}} txt";
  expected.tags = {"dig"};
  expected.description = "Use dig to get the txt records for a domain.";
  expected.arguments = {{"domain", "The domain you want to lookup.", "example.com"},
                        {"other", std::nullopt, std::nullopt}};
  expected.source_url = "https://example.com/dig";
  // Order and repeats are kept: zsh and Zsh are the same shell and give two entries.
  expected.shells = {Shell::Zsh, Shell::Bash, Shell::Fish, Shell::Zsh};
  EXPECT_EQ(*workflow, expected);
}

TEST(WorkflowFormatTest, BothReadersAcceptTheSameRecords) {
  struct Case {
    const char* what;
    std::string yaml;
    std::string json;
    Workflow expected;
  };
  // Values follow the order of the struct's fields, so a field added in the middle of Workflow
  // shifts these lists and the ones further down.
  Workflow minimal{"a", "b", {}, {}, {}, {}, {}, {}, {}};
  Workflow multi{"m", "line one\nline \"two\"", {"x", "y"}, {}, {}, {}, "me", {}, {Shell::Fish}};
  const Case cases[] = {
      {"only name and command", "name: a\ncommand: b\n", R"({"name":"a","command":"b"})", minimal},
      {"null optionals are absent", "name: a\ncommand: b\ndescription: null\nauthor: ~\n",
       R"({"command":"b","name":"a","description":null,"author":null})", minimal},
      {"multi-line command",
       "name: m\ncommand: |-\n  line one\n  line \"two\"\ntags: [x, y]\n"
       "author: me\nshells: [Fish]\n",
       R"({"name":"m","command":"line one\nline \"two\"","tags":["x","y"],"author":"me",)"
       R"("shells":["fish"]})",
       multi},
  };
  for (const auto& c : cases) {
    // The result is compared with the workflow directly, so a failed read counts as a mismatch and
    // needs no check of its own.
    EXPECT_EQ(read_workflow_yaml(c.yaml), c.expected) << c.what;
    EXPECT_EQ(read_workflow_json(c.json), c.expected) << c.what;
  }
}

// These scalars look like a number, a boolean and a decimal. Reading them by type and printing
// them again could turn 1.50 into 1.5, so the written text must come through.
TEST(WorkflowFormatTest, YamlScalarsAreTakenAsWritten) {
  auto workflow = read_workflow_yaml("name: 42\ncommand: true\ntags: [1.50, null_ish]\n");
  ASSERT_TRUE(workflow);
  EXPECT_EQ(workflow->name, "42");
  EXPECT_EQ(workflow->command, "true");
  EXPECT_EQ(workflow->tags, (std::vector<std::string>{"1.50", "null_ish"}));
}

TEST(WorkflowFormatTest, AnyFaultRejectsTheRecord) {
  struct Case {
    const char* what;
    std::string yaml;
    std::string error_part;
  };
  const Case cases[] = {
      {"no command", "name: a\n", "missing field `command`"},
      {"no name", "command: a\n", "missing field `name`"},
      {"name twice", "name: a\nname: b\ncommand: c\n", "duplicate field `name` at line 2 column 1"},
      {"upper-case shell", "name: a\ncommand: b\nshells: [ZSH]\n",
       "unknown variant `ZSH`, expected one of `Fish`, `Bash`, `Zsh`"},
      {"sh is no shell", "name: a\ncommand: b\nshells: [sh]\n", "unknown variant `sh`"},
      {"argument without a name", "name: a\ncommand: b\narguments: [{description: d}]\n",
       "Argument: missing field `name`"},
      {"argument name twice", "name: a\ncommand: b\narguments: [{name: x, name: y}]\n",
       "duplicate field `name`"},
      {"tags not a list", "name: a\ncommand: b\ntags: dig\n", "expected a sequence"},
      {"null name", "name: ~\ncommand: b\n", "invalid type: null, expected a string"},
      {"a list, not a mapping", "[a, b]\n", "expected Workflow"},
      {"two documents", "name: a\ncommand: b\n---\nname: c\ncommand: d\n", "more than one"},
  };
  for (const auto& c : cases) {
    auto workflow = read_workflow_yaml(c.yaml);
    ASSERT_FALSE(workflow) << c.what;
    EXPECT_NE(workflow.error().message().find(c.error_part), std::string::npos)
        << c.what << ": " << workflow.error().message();
  }
  // For JSON only the failure is checked, not its message. The number 42 as a name is refused
  // here, although the YAML reader takes the same scalar as the text "42".
  for (const char* json :
       {R"({"name":"a"})", R"({"command":"a"})", R"({"name":"a","name":"b","command":"c"})",
        R"({"name":42,"command":"c"})", R"({"name":"a","command":"c","shells":["ZSH"]})",
        R"({"name":"a","command":"c","arguments":[{"default_value":"x"}]})",
        R"({"name":"a","command":"c","tags":null})", "[]", "not json"}) {
    EXPECT_FALSE(read_workflow_json(json)) << json;
  }
}

// In a user's or a repository's file, a value the workflow can do without costs only itself: the
// workflow loads without it, and the key is noted for the window.
TEST(WorkflowFormatTest, AnUnreadableValueTheWorkflowCanDoWithoutCostsOnlyItself) {
  const struct {
    const char* name;
    const char* text;
    const char* key;
  } cases[] = {
      {"upper-case shell", "name: a\ncommand: b\nshells: [ZSH]\n", "shells"},
      {"tags not a list", "name: a\ncommand: b\ntags: dig\n", "tags"},
      {"argument without a name", "name: a\ncommand: b\narguments: [{description: d}]\n",
       "arguments"},
      {"description a list", "name: a\ncommand: b\ndescription: [x]\n", "description"},
      {"author a mapping", "name: a\ncommand: b\nauthor: {x: 1}\n", "author"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    settings::IgnoredValues ignored;
    // Depth and shared allowance are given their defaults only to reach the last parameter.
    auto workflow = read_workflow_yaml(c.text, base::yaml::kUnboundedDepth, nullptr, &ignored);
    ASSERT_TRUE(workflow) << workflow.error().message();
    Workflow plain;
    plain.name = "a";
    plain.command = "b";
    // Equal to a workflow of just name and command, so the faulty value left nothing behind. For
    // the argument without a name this means an empty list, not an argument with an empty name.
    EXPECT_EQ(*workflow, plain);
    ASSERT_EQ(ignored.size(), 1u);
    EXPECT_EQ(ignored[0].key, c.key);
    EXPECT_TRUE(ignored[0].what.starts_with("was ignored: ")) << ignored[0].what;
  }
  // What a workflow cannot do without still rejects it.
  settings::IgnoredValues ignored;
  // One text lacks the command and the other has a list in its place; both must fail although a
  // list for ignored values is passed.
  EXPECT_FALSE(read_workflow_yaml("name: a\n", base::yaml::kUnboundedDepth, nullptr, &ignored));
  EXPECT_FALSE(read_workflow_yaml("name: a\ncommand: [b]\n", base::yaml::kUnboundedDepth, nullptr,
                                  &ignored));
  // Neither fault may be noted as ignored, because the workflow did not load.
  EXPECT_TRUE(ignored.empty());
}

TEST(WorkflowFormatTest, ReadsAListOfRecords) {
  auto list = read_workflows_yaml(
      "- name: a\n  command: b\n- name: c\n  command: |-\n    d\n    e\n  tags: [t]\n");
  ASSERT_TRUE(list) << list.error().message();
  // The block form "|-" drops the last line break, so the second command is "d\ne" without one at
  // its end.
  EXPECT_EQ(*list, (std::vector<Workflow>{{"a", "b", {}, {}, {}, {}, {}, {}, {}},
                                          {"c", "d\ne", {"t"}, {}, {}, {}, {}, {}, {}}}));
  // An empty sequence is a valid list with no workflows, not an error.
  EXPECT_EQ(read_workflows_yaml("[]\n"), std::vector<Workflow>{});

  struct ListFaultCase {
    const char* what;
    std::string yaml;
    std::string error_part;
  };
  const ListFaultCase cases[] = {
      {"one record, not a list", "name: a\ncommand: b\n", "expected a sequence"},
      {"one bad entry", "- name: a\n  command: b\n- name: c\n", "missing field `command`"},
      {"key twice in the second entry", "- name: a\n  command: b\n- name: c\n  name: d\n",
       "duplicate field `name` at line 4"},
  };
  for (const auto& c : cases) {
    auto read = read_workflows_yaml(c.yaml);
    ASSERT_FALSE(read) << c.what;
    EXPECT_NE(read.error().message().find(c.error_part), std::string::npos)
        << c.what << ": " << read.error().message();
  }
  // The label is cut to 40 characters so that a failure does not print a very long text.
  for (const std::string& text : base::yaml::hostile_yaml_texts()) {
    EXPECT_FALSE(read_workflows_yaml(text)) << text.substr(0, 40);
  }
}

TEST(WorkflowFormatTest, SerializedFormKeepsOnlyNameAndCommand) {
  Workflow workflow{
      "say \"hi\"", "echo \"hi\"\n\tdone \x01 é", {"t"}, "d", {{"x", {}, {}}}, "u", "a", "au",
      {Shell::Bash}};
  const std::string json = serialize_workflow(workflow);
  EXPECT_EQ(json, R"({"name":"say \"hi\"","command":"echo \"hi\"\n\tdone \u0001 é"})");
  auto back = read_workflow_json(json);
  ASSERT_TRUE(back);
  // Reading the JSON back gives the same name and command, control character included, and
  // defaults for everything else.
  EXPECT_EQ(*back, (Workflow{workflow.name, workflow.command, {}, {}, {}, {}, {}, {}, {}}));
}

TEST(WorkflowFormatTest, EqualityIsOrderSensitive) {
  Workflow a{"n", "c", {"x", "y"}, {}, {}, {}, {}, {}, {}};
  Workflow b = a;
  EXPECT_EQ(a, b);
  b.tags = {"y", "x"};
  EXPECT_NE(a, b);
  // Undoes the change to the tags, so that the arguments are the only difference in the next
  // comparison.
  b = a;
  b.arguments = {{"x", "", {}}};
  EXPECT_NE(a, b);
}

// The same texts are given to the list reader above; here each must fail as a single workflow,
// with no depth bound passed.
TEST(WorkflowFormatTest, HostileTextsAreErrors) {
  for (const std::string& text : base::yaml::hostile_yaml_texts()) {
    EXPECT_FALSE(read_workflow_yaml(text)) << text.substr(0, 40);
  }
}

}  // namespace
}  // namespace vorn::workflows
