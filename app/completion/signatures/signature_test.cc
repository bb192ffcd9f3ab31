/*
 * Checks three things a command signature relies on: matching an option by its name without the
 * dashes, the ordering of optional priorities, and an argument's lookup of generators and filter
 * templates by name. The tests share no state and build their values in place. The lookup test
 * also captures the log, because a failed lookup shows there as well as in its empty result.
 */
#include "app/completion/signatures/signature.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/completion/signatures/command_generators.h"
#include "base/test_log_capture.h"

namespace vorn::completion {
namespace {

TEST(OptTest, HasNameComparesAfterTheDashes) {
  const auto opt = [](std::vector<std::string> names) { return Opt{.names = std::move(names)}; };
  EXPECT_TRUE(opt({"-h", "--help"}).has_name("help"));
  // A long name after a single dash matches just as it does after two.
  EXPECT_TRUE(opt({"-help"}).has_name("help"));
  EXPECT_TRUE(opt({"-h", "--help"}).has_name("h"));
  EXPECT_FALSE(opt({"help"}).has_name("help"));
  EXPECT_FALSE(opt({"-"}).has_name("help"));
  EXPECT_FALSE(opt({"--"}).has_name("help"));
  // One or two leading dashes are accepted, but not three. The name asked for is compared as it
  // stands, so "-help" in the next check does not find "--help".
  EXPECT_FALSE(opt({"---help"}).has_name("help"));
  EXPECT_FALSE(opt({"--help"}).has_name("-help"));
  EXPECT_FALSE(opt({}).has_name(""));
}

TEST(PriorityTest, OrderFromTopOverallToBottomOverall) {
  const Priority top_overall{kScopeOverall, kSideTop, 60};
  const Priority top_group{kScopeInGroup, kSideTop, 90};
  const Priority bottom_group{kScopeInGroup, kSideBottom, 10};
  const Priority bottom_overall{kScopeOverall, kSideBottom, 40};
  // An absent priority takes part in the sort like the others, and belongs between the top side
  // and the bottom side.
  std::vector<std::optional<Priority>> shuffled = {bottom_overall, std::nullopt, bottom_group,
                                                   top_group, top_overall};
  std::stable_sort(shuffled.begin(), shuffled.end(),
                   [](const auto& a, const auto& b) { return std::is_lt(priority_order(a, b)); });
  // Scope counts before the number: the overall top entry with 60 precedes the in-group one with
  // 90. At the bottom the scopes are mirrored, so the overall entry comes last.
  EXPECT_EQ(shuffled, (std::vector<std::optional<Priority>>{top_overall, top_group, std::nullopt,
                                                            bottom_group, bottom_overall}));

  EXPECT_TRUE(std::is_lt(priority_order(Priority::top(100), std::nullopt)));
  EXPECT_TRUE(std::is_lt(priority_order(std::nullopt, Priority{kScopeOverall, kSideBottom, 1})));
  // Numbers outside 1 to 100 count as the nearest bound: 0 ties with 1, and 150 with 100.
  EXPECT_TRUE(std::is_eq(priority_order(Priority::top(0), Priority::top(1))));
  EXPECT_TRUE(std::is_eq(priority_order(Priority::top(150), Priority::top(100))));
  EXPECT_TRUE(std::is_lt(priority_order(Priority::top(80), Priority::top(20))));
  // Any side but 0 is the bottom side.
  EXPECT_TRUE(std::is_gt(priority_order(Priority{kScopeOverall, 7, 100}, std::nullopt)));
}

TEST(ArgumentTest, GeneratorAndFilterLookupsLogWhatIsMissing) {
  // The capture has to exist before the first lookup, since the whole list of lines is compared at
  // the end. That comparison also shows that the successful lookup logged nothing.
  base::LogCapture log("vorn_completion_metadata::signature");
  const Argument argument{.name = "pod"};
  const CommandGenerators table =
      CommandGenerators::make("kubectl")
          .add_generator("first", {GeneratorScript::fixed("a"), nullptr})
          .add_generator("first", {GeneratorScript::fixed("b"), nullptr});
  const Generator* found = argument.generator_by_name(&table.generators, {"first"});
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->script.text_for({}), "b");  // the later one of the same name is kept

  // A null table and a table without the name both give null; only the wording of the log line
  // tells them apart.
  EXPECT_EQ(argument.generator_by_name(nullptr, {"deployments"}), nullptr);
  EXPECT_EQ(argument.generator_by_name(&table.generators, {"deployments"}), nullptr);
  // An argument with no name is logged as None. Here the filled table is tried before the null
  // one, so the two messages come in the opposite order to the generator ones.
  EXPECT_FALSE(Argument{}.filter_template_by_name(&table.filter_templates, {"js"}));
  EXPECT_FALSE(Argument{}.filter_template_by_name(nullptr, {"js"}));
  EXPECT_EQ(log.lines(),
            (std::vector<std::string>{
                "error: Argument Some(\"pod\") specified generator GeneratorName(\"deployments\") "
                "but none are specified",
                "error: Argument Some(\"pod\") specified generator GeneratorName(\"deployments\") "
                "but it wasn't specified",
                "error: Argument None specified filter FilterTemplateSuggestion(\"js\") but it "
                "wasn't specified",
                "error: Argument None specified filter FilterTemplateSuggestion(\"js\") but none "
                "are specified",
            }));
}

}  // namespace
}  // namespace vorn::completion
