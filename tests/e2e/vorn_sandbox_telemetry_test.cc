// Usage events of the real program under Xvfb, in the Local-channel copy whose events go to the
// sandbox, against the loopback test service's analytics endpoint: the queue goes up at the
// start and again every 30 seconds, and what a quit could not send goes up at the next start.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "tests/e2e/vorn_process.h"
#include "tools/test_service/test_service.h"

namespace vorn::e2e {
namespace {

using Clock = std::chrono::steady_clock;

class VornSandboxTelemetryTest : public VornProcessTest {
 protected:
  VornSandboxTelemetryTest() {
    extra_environment.emplace_back("VORN_LOOPBACK_ANALYTICS_URL", service.url());
  }

  // The event names of each analytics batch the service received, in order.
  std::vector<std::vector<std::string>> batches() const {
    std::vector<std::vector<std::string>> out;
    for (const std::string& body : service.analytics_batches()) {
      const auto batch = nlohmann::json::parse(body, nullptr, false);
      std::vector<std::string> names;
      if (batch.is_object() && batch.contains("batch")) {
        for (const auto& message : batch["batch"]) names.push_back(message.value("event", ""));
      }
      out.push_back(std::move(names));
    }
    return out;
  }
  // The index of the first batch from `from` on that holds `event`.
  std::optional<std::size_t> batch_with(const std::string& event, std::size_t from = 0) const {
    const auto all = batches();
    for (std::size_t i = from; i < all.size(); ++i) {
      for (const std::string& name : all[i]) {
        if (name == event) return i;
      }
    }
    return std::nullopt;
  }

  void open_palette() const {
    (void)xdotool({"windowfocus", "--sync", xid});
    (void)xdotool({"key", "ctrl+shift+p"});
    (void)xdotool({"key", "Escape"});
  }

  fs::path leftover_file() const { return root.path() / "data" / "vorn" / "telemetry_events.json"; }

  test_service::TestService service;
};

TEST_F(VornSandboxTelemetryTest, TheQueueGoesUpAtTheStartAndThenEveryThirtySeconds) {
  ASSERT_NO_FATAL_FAILURE(open_ready("sandbox-ready", VORN_SANDBOX_TELEMETRY_EXECUTABLE));
  // The start records that the app is in use; the upload at the start, or the one 30 s after it
  // if the record came second, takes it.
  std::optional<std::size_t> first;
  ASSERT_TRUE(eventually([&] { return (first = batch_with("Active App Usage")).has_value(); }, 45s))
      << batches().size();
  const auto first_seen = Clock::now();
  open_palette();
  std::optional<std::size_t> next;
  ASSERT_TRUE(
      eventually([&] { return (next = batch_with("Open Palette", *first)).has_value(); }, 45s));
  const auto waited = Clock::now() - first_seen;
  EXPECT_GT(*next, *first) << "the palette was opened after that upload";
  // 30 s after the upload ended, less the time the test took to see it, which a loaded machine
  // stretches by seconds: well after the palette, not with it.
  EXPECT_GE(waited, 20s);
  EXPECT_LE(waited, 40s);
  EXPECT_TRUE(quit(vorn, xid).has_value());
}

TEST_F(VornSandboxTelemetryTest, WhatAQuitCouldNotSendGoesUpAtTheNextStart) {
  service.script_path("/v1/batch", test_service::Answer{.status = 503});
  ASSERT_NO_FATAL_FAILURE(open_ready("sandbox-ready", VORN_SANDBOX_TELEMETRY_EXECUTABLE));
  open_palette();
  ASSERT_TRUE(quit(vorn, xid).has_value());
  ASSERT_TRUE(fs::exists(leftover_file()));
  struct stat info {};
  ASSERT_EQ(::stat(leftover_file().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600);
  std::ifstream in(leftover_file());
  const std::string kept((std::istreambuf_iterator<char>(in)), {});
  EXPECT_NE(kept.find("\"Open Palette\""), std::string::npos);

  const std::size_t refused = batches().size();
  service.script_path("/v1/batch", test_service::Answer{});
  ASSERT_NO_FATAL_FAILURE(open_ready("sandbox-ready", VORN_SANDBOX_TELEMETRY_EXECUTABLE));
  EXPECT_TRUE(eventually([&] { return batch_with("Open Palette", refused).has_value(); }));
  EXPECT_TRUE(eventually([&] { return !fs::exists(leftover_file()); }));
  EXPECT_TRUE(quit(vorn, xid).has_value());
}

// A baseline command run in the focused pane counts how long it took until the frame that shows
// its end, with the shell that ran it: sent up with the queue, or kept by the quit.
TEST_F(VornSandboxTelemetryTest, ABaselineCommandCountsItsLatencyWithItsShell) {
  ASSERT_NO_FATAL_FAILURE(open_ready("sandbox-ready", VORN_SANDBOX_TELEMETRY_EXECUTABLE));
  ASSERT_TRUE(run_command(xid, "pwd", "/"));
  ASSERT_TRUE(quit(vorn, xid).has_value());
  std::string sent;
  for (const std::string& body : service.analytics_batches()) sent += body;
  std::ifstream in(leftover_file());
  sent += std::string((std::istreambuf_iterator<char>(in)), {});
  const std::size_t event = sent.find("\"BaselineCommand Latency\"");
  ASSERT_NE(event, std::string::npos) << sent;
  const std::size_t payload = sent.find("\"command\":\"pwd\"", event);
  EXPECT_NE(payload, std::string::npos) << sent;
  EXPECT_NE(sent.find("\"shell\":\"bash\"", event), std::string::npos) << sent;
}

}  // namespace
}  // namespace vorn::e2e
