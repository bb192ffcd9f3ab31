/*
 * Tests the registry built from finished records, the one built from catalogue entries, and the
 * process-wide one. The fixture turns each lookup into a short string for a table of cases. The
 * catalogue test uses record functions that count their calls, to show when and how often a record
 * is built.
 */
#include "app/completion/registry/command_registry.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace vorn::completion {
namespace {

// Without children `subcommands` stays absent rather than becoming an empty list.
Signature sub(std::string name, std::vector<Signature> subcommands = {}) {
  Signature signature{.name = std::move(name)};
  if (!subcommands.empty()) signature.subcommands = std::move(subcommands);
  return signature;
}

class CommandRegistryTest : public ::testing::Test {
 protected:
  // The records hold two `git` entries, of which only the later has subcommands, and two `add`
  // entries, of which only the second has a child. `docker` has generators but no record, so
  // looking it up finds nothing.
  static CommandRegistry make_registry() {
    Signature git =
        sub("git", {sub("remote", {sub("add"), sub("add", {sub("x")})}), sub("status")});
    git.description = "the later git";
    GeneratorRegistry generators;
    generators["git"] = {};
    generators["docker"] = {};
    return CommandRegistry({sub("git"), git, sub("ls")}, std::move(generators));
  }
  const CommandRegistry registry_ = make_registry();

  // Gives name, depth and `+g` when the program has generator tables: `git status` becomes
  // `status@1+g`.
  std::string lookup(std::string_view line) const {
    const auto found = registry_.signature_from_line(line);
    if (!found) return "none";
    return found->signature->name + "@" + std::to_string(found->depth) +
           (found->generators ? "+g" : "");
  }
};

TEST_F(CommandRegistryTest, DescendsThroughConsecutiveSubcommandWords) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", "none"},
      {" \t ", "none"},
      {"git", "git@0+g"},
      {"git status", "status@1+g"},
      {"git remote add", "add@2+g"},
      {"git remote add x", "add@2+g"},  // the first "add" of the list wins
      {"git remote origin add", "remote@1+g"},
      {"git -C repo status", "git@0+g"},
      {"Git status", "none"},
      {"/usr/bin/git status", "none"},
      {"\"git\" status", "none"},
      {"docker ps", "none"},
      {"ls -la", "ls@0"},
      {"git\tremote\u00a0add", "add@2+g"},
  };
  for (const auto& [line, expected] : cases) EXPECT_EQ(lookup(line), expected) << line;
  EXPECT_EQ(registry_.signature_from_line("git")->signature->description, "the later git");
}

// Catalogue records that count how often they are built.
std::atomic<int> builds_of_tool{0};
std::atomic<int> builds_of_other{0};
Signature tool() {
  ++builds_of_tool;
  return sub("tool", {sub("run")});
}
// Calling `tool` counts a second time, so one count is taken back: from 0 the counter goes to 1, 2
// and ends at 1.
Signature later_tool() {
  ++builds_of_tool;
  Signature later = tool();
  later.description = "the later tool";
  --builds_of_tool;
  return later;
}
Signature other() {
  ++builds_of_other;
  return sub("other");
}

TEST(CatalogueRegistryTest, BuildsARecordOnceWhenALineFirstNamesItsProgram) {
  // The counters are globals and would keep their values if the test ran again in the same
  // process.
  builds_of_tool = 0;
  builds_of_other = 0;
  const CommandRegistry registry(
      std::vector<CatalogueEntry>{{"tool", tool}, {"other", other}, {"tool", later_tool}}, {});
  EXPECT_EQ(builds_of_tool, 0);
  EXPECT_FALSE(registry.signature_from_line("missing"));
  EXPECT_EQ(builds_of_tool + builds_of_other, 0);

  // Lines from many threads at once: one build, one record for all of them.
  std::vector<const Signature*> found(8);
  std::vector<std::thread> readers;
  for (size_t i = 0; i < found.size(); ++i) {
    // Each thread writes only its own element of a vector that is already full size, so no lock is
    // needed. `i` is captured by value because the loop goes on changing it.
    readers.emplace_back(
        [&, i] { found[i] = registry.signature_from_line("tool run")->signature; });
  }
  // All writes to `found` have to be finished before it is read below.
  for (std::thread& reader : readers) reader.join();
  EXPECT_EQ(builds_of_tool, 1);
  // Equal addresses show one shared record, not merely equal ones.
  for (const Signature* signature : found) EXPECT_EQ(signature, found.front());
  EXPECT_EQ(found.front()->name, "run");
  EXPECT_EQ(registry.signature_from_line("tool")->signature->description, "the later tool");
  EXPECT_EQ(builds_of_tool, 1);
  EXPECT_EQ(builds_of_other, 0);
}

TEST(GlobalRegistryTest, BuiltOnceFromTheCatalogue) {
  const auto& registry = GLOBAL_REGISTRY();
  EXPECT_EQ(registry.get(), GLOBAL_REGISTRY().get());
  const auto cd = registry->signature_from_line("cd ");
  ASSERT_TRUE(cd);
  EXPECT_EQ(cd->signature->description, "Change the shell working directory");
  const auto kill = registry->signature_from_line("kill -s");
  // `-s` is not a subcommand, so the lookup stays at `kill` itself and still carries its tables.
  ASSERT_TRUE(kill && kill->generators);
  EXPECT_FALSE(registry->signature_from_line("while")->signature->arguments);
}

}  // namespace
}  // namespace vorn::completion
