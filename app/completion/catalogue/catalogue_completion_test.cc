// What the real catalogue completes on this machine, through the completer and the programs
// its generators run.

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "app/completion/engine/completer.h"
#include "app/completion/engine/local_test_session.h"
#include "app/completion/registry/command_registry.h"
#include "app/config/scoped_flag.h"
#include "base/subprocess.h"
#include "base/test_temp_dir.h"

namespace vorn::completion {
namespace {

using ::testing::IsSupersetOf;

std::vector<std::string> offered(const SessionContext& context, std::string_view line) {
  std::vector<std::string> out;
  const auto results =
      suggestions_with_generators(line, context, base::Matcher::CaseInsensitivePrefix);
  if (!results) return out;
  for (const MatchedSuggestion& matched : results->results) {
    out.emplace_back(matched.suggestion.display_text());
  }
  return out;
}

// A tmux server of this test's own: its socket lies where tmux looks under TMUX_TMPDIR, which
// this process (and so every generator it runs) points at the test's folder.
class PrivateTmuxServer {
 public:
  PrivateTmuxServer() {
    unsetenv("TMUX");
    setenv("TMUX_TMPDIR", dir_.path().c_str(), 1);
    for (const char* session : {"work", "notes"}) {
      auto started = base::run_process({"tmux", "new-session", "-d", "-s", session});
      EXPECT_TRUE(started && started->succeeded()) << "tmux new-session " << session;
    }
  }
  ~PrivateTmuxServer() {
    base::run_process({"tmux", "kill-server"});
    unsetenv("TMUX_TMPDIR");
  }

 private:
  base::TempDir dir_;
};

TEST(CatalogueCompletionTest, TmuxShortCommandNamesOfferTheServersSessions) {
  const PrivateTmuxServer server;
  base::TempDir folder;
  folder.write("notes.txt", "");
  const SessionContext context = local_test_context(folder.path(), GLOBAL_REGISTRY());
  for (const char* line : {"tmux attach-session -t ", "tmux attach -t ", "tmux a -t ",
                           "tmux at -t ", "tmux has -t ", "tmux lsw -t ", "tmux switchc -t "}) {
    const std::vector<std::string> values = offered(context, line);
    EXPECT_THAT(values, IsSupersetOf({"work", "notes"})) << line;
    EXPECT_THAT(values, ::testing::Not(::testing::Contains("notes.txt"))) << line;
  }
  EXPECT_THAT(offered(context, "tmux lsp -t "), ::testing::Contains("0")) << "window 0";
  EXPECT_THAT(offered(context, "tmux l"), IsSupersetOf({"ls", "lsw", "list-sessions"}));
}

// The process numbers as numbers, smallest first, as the menu lists them with the ordering the
// program always has on.
TEST(CatalogueCompletionTest, KillOffersProcessNumbersInNumericOrder) {
  const features::testing::ScopedFlag ordering(features::FeatureFlag::OrderingCompletions, true);
  base::TempDir folder;
  const SessionContext context = local_test_context(folder.path(), GLOBAL_REGISTRY());
  std::vector<uint64_t> pids;
  for (const std::string& value : offered(context, "kill ")) {
    if (value.starts_with('-')) continue;
    pids.push_back(std::stoull(value));
  }
  ASSERT_THAT(pids, ::testing::Contains(static_cast<uint64_t>(getpid())));
  EXPECT_LT(std::to_string(pids.front()).size(), std::to_string(pids.back()).size());
  EXPECT_TRUE(std::is_sorted(pids.begin(), pids.end()));
}

}  // namespace
}  // namespace vorn::completion
