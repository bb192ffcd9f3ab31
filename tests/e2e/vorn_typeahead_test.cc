// Keys typed at full speed into the real program under Xvfb, each command's Return followed at
// once by the next command, so that keys land while commands end, in the input and in the
// shell: fifty commands run byte for byte, in order, and nothing is left in the input.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "tests/e2e/shells_under_test.h"
#include "tests/e2e/vorn_process.h"

namespace vorn::e2e {
namespace {

class VornTypeaheadTest : public VornProcessTest,
                          public ::testing::WithParamInterface<ShellUnderTest> {
 protected:
  VornTypeaheadTest() { extra_environment.emplace_back("VORN_SHELL_PATH", GetParam().path); }
};

TEST_P(VornTypeaheadTest, FiftyCommandsTypedAcrossCommandEndsRunByteForByte) {
  ASSERT_NO_FATAL_FAILURE(open_ready("typeahead-ready"));
  const fs::path log = root.path() / "typed.log";
  std::string expected;
  (void)xdotool({"windowfocus", "--sync", xid});
  for (int i = 0; i < 50; ++i) {
    // Words of different lengths, with characters the line editors treat as text.
    const std::string word = "w" + std::to_string(i) + std::string(i % 5, 'x') + "-_.,z";
    (void)xdotool({"type", "--delay", "8", fmt::format("echo {} >> {}", word, log.string())});
    (void)xdotool({"key", "Return"});
    expected += word + "\n";
  }
  const auto written = [&] {
    std::ifstream in(log);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  EXPECT_TRUE(eventually([&] { return written().size() >= expected.size(); }, 60s)) << written();
  EXPECT_EQ(written(), expected);

  // Nothing was left over in the input: the next command runs as typed.
  EXPECT_TRUE(run_command(xid, "echo after-typeahead", "after-typeahead"));
  EXPECT_EQ(outputs_of("after-typeahead").size(), 1u);
  auto ended = quit(vorn, xid);
  ASSERT_TRUE(ended.has_value()) << ended.error().to_string();
  EXPECT_TRUE(ended_cleanly(*ended));
}

INSTANTIATE_TEST_SUITE_P(Shells, VornTypeaheadTest,
                         ::testing::Values(kShellsUnderTest[0], kShellsUnderTest[1]), shell_name);

}  // namespace
}  // namespace vorn::e2e
