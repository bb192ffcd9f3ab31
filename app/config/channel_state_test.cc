/*
 * Exercises the process-wide channel record through its static getters: first as it stands before
 * anything is installed, then after one `set` and after a second. The other test installs a record
 * with known credentials and searches several printed forms for them. Both build on
 * `test_stable_record`, and neither puts the earlier record back, so the first test has to run
 * before anything else in the process calls `set`.
 */
#include "app/config/channel_state.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace vorn::channel {
namespace {

// Stand-ins in the shapes of real credentials: they must never show up in a printed form.
constexpr const char* kApiKey = "AIzaTESTKEY0123456789abcdefghijklmnopq";
constexpr const char* kWriteKey = "WRITEKEY0123456789abcdefghijklmn";
constexpr const char* kSentryKey = "0123456789abcdef0123456789abcdef";

// Fields not assigned here keep what `stable_channel_state` gives them, and the exact text
// compared in the first test depends on those too.
ChannelState::Record test_stable_record() {
  auto record = stable_channel_state();
  record.firebase_api_key = base::Secret(kApiKey);
  record.segment_write_key = base::Secret(kWriteKey);
  // The key sits inside a longer URL, so the search for the bare key also catches a form that
  // prints only part of the URL.
  record.sentry_url =
      base::Secret(std::string("https://") + kSentryKey + "@o1.ingest.127.0.0.1/42");
  record.server_root_url = "https://127.0.0.1";
  record.channel_versions_url = "https://127.0.0.1/vorn-releases/channel_versions.json";
  return record;
}

// One test, because the initial record is only visible before the first `set` of the process.
TEST(ChannelStateTest, InitialRecordThenInstalledOnes) {
  EXPECT_EQ(ChannelState::channel(), Channel::Dev);
  EXPECT_TRUE(ChannelState::additional_features().empty());
  EXPECT_TRUE(ChannelState::firebase_api_key().empty());
  EXPECT_EQ(ChannelState::server_root_url(), "");
  EXPECT_EQ(ChannelState::logfile_name(), "");
  EXPECT_TRUE(ChannelState::show_signout_menu_item());
  EXPECT_FALSE(ChannelState::show_autoupdate_menu_items());
  EXPECT_FALSE(ChannelState::skip_login());

  // Declared outside the block so that it outlives the local record: the view has to point into
  // what `set` keeps, not into `record`.
  std::string_view logfile_before;
  {
    auto record = test_stable_record();
    record.channel = Channel::Integration;
    record.additional_features = {features::FeatureFlag::Notebooks};
    ChannelState::set(record);
    logfile_before = ChannelState::logfile_name();
  }
  EXPECT_EQ(ChannelState::channel(), Channel::Integration);
  EXPECT_NE(ChannelState::debug_str().find("channel: Integration,"), std::string::npos);

  // The caller's copy of the set is its own.
  auto features = ChannelState::additional_features();
  features.clear();
  EXPECT_EQ(ChannelState::additional_features(),
            (std::set<features::FeatureFlag>{features::FeatureFlag::Notebooks}));

  // Replaces the record that `logfile_before` was taken from. If `set` released the earlier text,
  // the next comparison would read freed memory.
  ChannelState::set(test_stable_record());
  // A text handed out before stays valid.
  EXPECT_EQ(logfile_before, "vorn.log");
  EXPECT_EQ(ChannelState::firebase_api_key().expose(), kApiKey);
  // Compares the whole text, so a field that is added, renamed or moved has to be changed here as
  // well.
  EXPECT_EQ(ChannelState::debug_str(),
            "ChannelState { channel: Stable, additional_features: {}, firebase_api_key: <masked>, "
            "server_root_url: \"https://127.0.0.1\", segment_write_key: <masked>, segment_url: \"\", "
            "firebase_auth_url: \"\", "
            "channel_versions_url: \"https://127.0.0.1/vorn-releases/channel_versions.json\", "
            "sentry_url: <masked>, logfile_name: \"vorn.log\", show_signout_menu_item: false, "
            "show_autoupdate_menu_items: true, skip_login: false }");
}

TEST(ChannelStateTest, CredentialsNeverPrintInClear) {
  auto record = test_stable_record();
  record.additional_features = {features::FeatureFlag::Notebooks, features::FeatureFlag::OpenAI};
  ChannelState::set(record);
  std::ostringstream streamed;
  streamed << ChannelState::firebase_api_key() << ChannelState::segment_write_key()
           << ChannelState::sentry_url();
  // Each entry takes a different route to text: the debug string, fmt, an output stream, and the
  // test library's printer for one secret and for a whole record.
  const std::string printed[] = {
      ChannelState::debug_str(),
      fmt::format("{} {} {}", record.firebase_api_key, record.segment_write_key, record.sentry_url),
      streamed.str(),
      testing::PrintToString(record.sentry_url),
      testing::PrintToString(record),
  };
  for (const auto& text : printed) {
    SCOPED_TRACE(text);
    for (const char* secret : {kApiKey, kWriteKey, kSentryKey}) {
      EXPECT_EQ(text.find(secret), std::string::npos);
    }
  }
  // The set prints in enum order, not in the order given above: OpenAI has the value 20 and
  // Notebooks 30.
  EXPECT_NE(printed[0].find("additional_features: {OpenAI, Notebooks}"), std::string::npos);
}

}  // namespace
}  // namespace vorn::channel
