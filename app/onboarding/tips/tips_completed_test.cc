/*
 * Checks `TipsCompleted` against a real defaults file: which keys a mark writes and in what order,
 * what a reload reads back, and when the tips count as complete. The recording store stands
 * between the model and the file, so a test can inspect the log of writes and then call `load()`
 * to play the part of the next run. Tests that look at a single mark's writes clear the log first.
 * The stored-form and JSON tests need neither the fixture nor a store.
 */
#include "app/onboarding/tips/tips_completed.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "app/config/scoped_flag.h"
#include "app/settings/file_user_defaults.h"
#include "base/test_temp_dir.h"

namespace vorn::tips {
namespace {

using Writes = std::vector<std::pair<std::string, std::string>>;

// The real defaults file, with a log of the writes in order.
class TipsRecordingDefaults : public settings::UserDefaultsStore {
 public:
  explicit TipsRecordingDefaults(const std::filesystem::path& path) : file_(path) {}
  std::optional<std::string> read_from_user_defaults(std::string_view key) const override {
    return file_.read_from_user_defaults(key);
  }
  // The text is copied into the log before it is moved on to the file; the other way round the log
  // would get a moved-from string.
  void write_to_user_defaults(std::string_view key, std::string json) override {
    writes.emplace_back(std::string(key), json);
    file_.write_to_user_defaults(key, std::move(json));
  }
  Writes writes;

 private:
  settings::FileUserDefaults file_;
};

class TipsCompletedTest : public ::testing::Test {
 protected:
  // Builds a model from whatever the file holds now. A flag counts as set only when its stored
  // text is exactly `true`, so a key that was never written reads as false.
  TipsCompleted load() {
    return TipsCompleted::from_stored(
        store->read_from_user_defaults(kWelcomeTipsFeaturesUsedKey),
        store->read_from_user_defaults(kWelcomeTipsShowCompletedModalKey) == "true",
        store->read_from_user_defaults(kWelcomeTipsCompletedKey) == "true", store);
  }
  // Keeps the order of the log and any repeats, so one comparison checks which keys were written,
  // how often and in what sequence.
  std::vector<std::string> written_keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : store->writes) keys.push_back(key);
    return keys;
  }

  base::TempDir dir;
  // Shared because each loaded model holds the store as well. It has to stay declared after `dir`,
  // whose path its initializer uses.
  std::shared_ptr<TipsRecordingDefaults> store =
      std::make_shared<TipsRecordingDefaults>(dir.path() / "defaults.json");
};

const Tip kPalette = Tip::action(TipAction::CommandPalette);
const Tip kTheme = Tip::action(TipAction::ThemePicker);
const Tip kSplit = Tip::action(TipAction::SplitPane);
const Tip kCreateBlock = Tip::hint(TipHint::CreateBlock);
const Tip kBlockSelect = Tip::hint(TipHint::BlockSelect);
const Tip kBlockAction = Tip::hint(TipHint::BlockAction);

TEST_F(TipsCompletedTest, ANewTipIsWrittenAndSurvivesARestartWhileARepeatWritesNothing) {
  TipsCompleted tips = load();
  tips.mark_feature_used_and_write_to_user_defaults(kPalette);
  tips.mark_feature_used_and_write_to_user_defaults(kCreateBlock);
  // One write per new tip. Each write holds the whole set, so the last one alone must contain both
  // tips.
  ASSERT_EQ(store->writes.size(), 2u);
  const nlohmann::json stored = nlohmann::json::parse(store->writes.back().second);
  EXPECT_EQ(stored.size(), 2u);
  // The set is unordered, so the two tips may come out in either order.
  EXPECT_TRUE(stored.dump() == R"([{"Action":"CommandPalette"},{"Hint":"CreateBlock"}])" ||
              stored.dump() == R"([{"Hint":"CreateBlock"},{"Action":"CommandPalette"}])")
      << stored.dump();

  // The palette is already in the set, so the count of writes must stay at 2.
  tips.mark_feature_used_and_write_to_user_defaults(kPalette);
  EXPECT_EQ(store->writes.size(), 2u);

  const TipsCompleted reloaded = load();
  EXPECT_TRUE(reloaded.uses(kPalette));
  EXPECT_TRUE(reloaded.uses(kCreateBlock));
  EXPECT_FALSE(reloaded.uses(kTheme));
  EXPECT_FALSE(reloaded.completed());
}

TEST_F(TipsCompletedTest, TheLastGettingStartedTipCompletesAndWritesEveryKeyInOrder) {
  TipsCompleted tips = load();
  // Four of the five items: three hints and the palette. The theme picker is the fifth, and it is
  // marked after the log is cleared, so the keys compared below come from that one mark.
  for (const Tip& tip : {kCreateBlock, kBlockSelect, kBlockAction, kPalette}) {
    tips.mark_feature_used_and_write_to_user_defaults(tip);
  }
  EXPECT_FALSE(tips.completed());
  store->writes.clear();
  tips.mark_feature_used_and_write_to_user_defaults(kTheme);
  EXPECT_TRUE(tips.completed());
  EXPECT_TRUE(tips.show_completed_modal());
  EXPECT_EQ(written_keys(),
            (std::vector<std::string>{std::string(kWelcomeTipsFeaturesUsedKey),
                                      std::string(kWelcomeTipsShowCompletedModalKey),
                                      std::string(kWelcomeTipsCompletedKey)}));
  // The set is written with the completing tip already in it: 4 + 1 = 5.
  EXPECT_EQ(nlohmann::json::parse(store->writes[0].second).size(), 5u);

  // After the message is dismissed a new tip writes the set and the completed flag only.
  tips.dismiss_completed_modal();
  // Cleared after the dismissal, so that nothing it wrote enters the comparison.
  store->writes.clear();
  tips.mark_feature_used_and_write_to_user_defaults(kSplit);
  EXPECT_EQ(written_keys(), (std::vector<std::string>{std::string(kWelcomeTipsFeaturesUsedKey),
                                                      std::string(kWelcomeTipsCompletedKey)}));
  EXPECT_FALSE(tips.show_completed_modal());
}

// The checklist is done with its last row, whether it holds six rows or, in a build without the
// AI command search, five.
TEST_F(TipsCompletedTest, AllButOneChecklistTipDoNotCompleteThemButTheLastDoes) {
  for (const bool ai_search : {true, false}) {
    SCOPED_TRACE(ai_search ? "with the AI command search" : "without it");
    // Set before the checklist is asked for, because the flag decides how many rows it has. It
    // lasts for one pass of the loop.
    const features::testing::ScopedFlag flag(features::FeatureFlag::OpenAI, ai_search);
    // Each pass has a file of its own; with a shared one the second pass would load the tips
    // finished in the first.
    store = std::make_shared<TipsRecordingDefaults>(dir.path() /
                                                    (ai_search ? "with.json" : "without.json"));
    TipsCompleted tips = load();
    const auto checklist = welcome_checklist_actions();
    const std::size_t rows = ai_search ? 6u : 5u;
    ASSERT_EQ(checklist.size(), rows);
    EXPECT_EQ(std::ranges::find(checklist, TipAction::AICommandSearch) != checklist.end(),
              ai_search);
    // A hint on top of all but one checklist tip, yet the checklist is not done.
    tips.mark_feature_used_and_write_to_user_defaults(kCreateBlock);
    // The condition leaves out the last row. With six rows the loop marks five, so with the hint
    // the set holds 6 tips while the checklist counts 5: size of the set and progress are
    // different numbers.
    for (std::size_t i = 0; i + 1 < checklist.size(); ++i) {
      tips.mark_feature_used_and_write_to_user_defaults(Tip::action(checklist[i]));
    }
    EXPECT_EQ(tips.features_used().size(), rows);
    EXPECT_EQ(tips.welcome_tips_used(), rows - 1);
    EXPECT_FALSE(tips.welcome_tips_all_used());
    EXPECT_FALSE(tips.completed());

    tips.mark_feature_used_and_write_to_user_defaults(Tip::action(checklist.back()));
    EXPECT_EQ(tips.welcome_tips_used(), rows);
    EXPECT_TRUE(tips.welcome_tips_all_used());
    EXPECT_TRUE(tips.completed());
    EXPECT_TRUE(tips.show_completed_modal());

    // Tips beyond the checklist never count past it.
    tips.mark_feature_used_and_write_to_user_defaults(Tip::action(TipAction::SaveNewLaunchConfig));
    EXPECT_EQ(tips.welcome_tips_used(), rows);
  }
}

TEST_F(TipsCompletedTest, FlagsClearedByHandStayClearedWhenMoreTipsArrive) {
  // All five "Getting Started" tips are stored but neither flag is. The split pane is not one of
  // the five, so its insertion is not the one that makes the list whole, and the flags stay false.
  store->write_to_user_defaults(
      kWelcomeTipsFeaturesUsedKey,
      R"([{"Hint":"CreateBlock"},{"Hint":"BlockSelect"},{"Hint":"BlockAction"},)"
      R"({"Action":"CommandPalette"},{"Action":"ThemePicker"}])");
  TipsCompleted tips = load();
  tips.mark_feature_used_and_write_to_user_defaults(kSplit);
  EXPECT_FALSE(tips.completed());
  EXPECT_FALSE(tips.show_completed_modal());
}

TEST_F(TipsCompletedTest, SkippingCompletesAndIsKeptForTheNextRun) {
  TipsCompleted tips = load();
  tips.skip_tips();
  EXPECT_TRUE(tips.completed());
  EXPECT_FALSE(tips.show_completed_modal());
  // A second model built from the same file sees only what skipping wrote, not the state of
  // `tips`.
  EXPECT_TRUE(load().completed());
}

// A stored text and the number of distinct tips that must come out of it.
struct StoredTipsCase {
  std::string_view stored;
  std::size_t expected_size;
};

TEST(TipsCompletedStoredForm, UnreadableSetsLoadEmptyAndWhitespaceOrDuplicatesAreFine) {
  // One bad entry voids the whole set: the third text pairs a valid hint with an unknown action
  // and yields 0 tips, not 1. A repeated hint, as in the second text, is no error and counts once.
  const StoredTipsCase cases[] = {
      {R"([{"Hint":"CreateBlock"}, {"Action":"SplitPane"}])", 2},
      {R"([ {"Hint" : "CreateBlock"} , {"Hint":"CreateBlock"} ])", 1},
      {R"([{"Hint":"CreateBlock"},{"Action":"Teleport"}])", 0},
      {R"([{"Gadget":"CreateBlock"}])", 0},
      {R"(["CreateBlock"])", 0},
      {R"([{"Hint":"CreateBlock","Action":"SplitPane"}])", 0},
      {R"({"Hint":"CreateBlock"})", 0},
      {R"([{"Hint":"CreateBlock")", 0},
      {"", 0},
  };
  for (const StoredTipsCase& c : cases) {
    const TipsCompleted tips =
        TipsCompleted::from_stored(std::string(c.stored), false, false, nullptr);
    EXPECT_EQ(tips.features_used().size(), c.expected_size) << c.stored;
  }
  // No stored text at all is a separate input from an unreadable one, with the same result.
  EXPECT_TRUE(
      TipsCompleted::from_stored(std::nullopt, false, false, nullptr).features_used().empty());
}

TEST(TipJson, EveryTipRoundTripsUnderItsTag) {
  // The loop bounds are literal, here and for the actions below: a new hint numbered 3 or a new
  // action numbered 7 is covered only once they are raised.
  for (std::size_t i = 0; i < 3; ++i) {
    const Tip tip = Tip::hint(static_cast<TipHint>(i));
    EXPECT_EQ(tip_from_json(tip_to_json(tip)), tip);
    EXPECT_TRUE(tip_to_json(tip).contains("Hint"));
  }
  for (std::size_t i = 0; i < 7; ++i) {
    const Tip tip = Tip::action(static_cast<TipAction>(i));
    EXPECT_EQ(tip_from_json(tip_to_json(tip)), tip);
  }
  EXPECT_EQ(tip_to_json(Tip::action(TipAction::SaveNewLaunchConfig)).dump(),
            R"({"Action":"SaveNewLaunchConfig"})");
  // The stored name and the action name are separate texts: `SplitPane` goes into the defaults,
  // `pane_group:add_right` names the action to run.
  EXPECT_EQ(action_name(TipAction::SplitPane), "pane_group:add_right");
  EXPECT_EQ(action_name(TipAction::AICommandSearch),
            "input:toggle_natural_language_command_search");
}

}  // namespace
}  // namespace vorn::tips
