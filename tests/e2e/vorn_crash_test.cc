// A crash of the real `vorn` program leaves its report on disk before the process ends, for the
// next start to send; a build without a crash-report endpoint sends it nowhere and keeps it.

#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/e2e/vorn_process.h"

namespace vorn::e2e {
namespace {

class VornCrashTest : public VornProcessTest {
 protected:
  std::vector<std::string> report_texts() const {
    std::vector<std::string> texts;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(crash_reports(), error)) {
      std::ifstream in(entry.path());
      texts.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return texts;
  }
};

TEST_F(VornCrashTest, AFatalSignalLeavesAReportThatOutlivesTheNextStart) {
  ASSERT_TRUE(xvfb.ok()) << xvfb.error();
  auto vorn = start();
  std::string xid = window();
  ASSERT_FALSE(xid.empty()) << "no window";
  ASSERT_TRUE(run_command(xid, "echo crash-ready", "crash-ready"));
  const pid_t pid = pid_of(xid);
  ASSERT_GT(pid, 0);
  ::kill(pid, SIGSEGV);
  ASSERT_EQ(vorn.wait_for(30s), std::future_status::ready);
  auto ended = vorn.get();
  ASSERT_TRUE(ended.has_value()) << ended.error().to_string();
  EXPECT_FALSE(ended->exit_code.has_value()) << "it ended of the signal, as without a handler";

  std::vector<std::string> texts = report_texts();
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].rfind("fatal signal SIGSEGV (11)", 0), 0u) << texts[0];
  EXPECT_NE(texts[0].find("backtrace:\n"), std::string::npos) << texts[0];

  // No endpoint is configured here: the next start sends nothing, and the report stays.
  vorn = start();
  xid = window();
  ASSERT_FALSE(xid.empty()) << "no window";
  ASSERT_TRUE(run_command(xid, "echo restarted", "restarted"));
  EXPECT_EQ(report_texts(), texts);
  EXPECT_TRUE(quit(vorn, xid).has_value());
}

}  // namespace
}  // namespace vorn::e2e
