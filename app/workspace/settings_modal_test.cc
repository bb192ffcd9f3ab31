/*
 * Runs the settings window inside a test host and checks which pages it lists, which one it shows
 * and what its actions change. Each test first calls open, which sets the two feature flags and
 * then builds the view; the other helpers dereference the handles that open fills, so they cannot
 * run before it. Actions go through the view's own handle_action, and results are read back from
 * the view, the settings receiver, the recorded user defaults or the event log.
 */
#include "app/workspace/settings_modal.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/config/scoped_flag.h"
#include "app/widgets/testing/widget_fixture.h"
#include "app/workspace/resources/global_resource_handles_test_support.h"
#include "app/workspace/settings_modal/page_rows/settings_page_test_support.h"

namespace vorn::workspace {
namespace {

using features::FeatureFlag;
using widget_testing::Pick;
namespace sa = settings_modal::settings_action;
namespace fa = settings_modal::features_action;

class SettingsModalTest : public ::testing::Test, public widget_testing::WidgetHarness {
 protected:
  // The flags are set before the view is created because the page list is built from them at that
  // moment. user_defaults is swapped for the recording one ahead of create as well, so that the
  // tests can look at what was written.
  void open(bool keybindings, bool teams) {
    keybindings_flag.set(keybindings);
    teams_flag.set(teams);
    handles.emplace(vorn::testing::global_resource_handles(app, settings));
    handles->user_defaults = defaults;
    open_host<SettingsModal, Pick>(
        [&](vuvodo::ViewContext<widget_testing::Host<SettingsModal, Pick>>& cx) {
          auto view = cx.template add_typed_action_view<SettingsModal>(
              [&](SettingsModal::Cx& mcx) { return SettingsModal::create(*handles, {}, {}, mcx); });
          cx.subscribe_to_view(view, [log = log](auto&, const auto&,
                                                 const SettingsModal::Event& event, auto&) {
            // Anything other than Close is logged as "update check", so a new event type would
            // show up under that name too.
            log->push_back(std::holds_alternative<SettingsModal::Close>(event) ? "closed"
                                                                               : "update check");
          });
          modal = view;
          return view;
        },
        {900, 800});
    platform->run_until_idle();
  }
  template <typename F>
  void update(F&& f) {
    app.update([&](vuvodo::MutableAppContext& store) { modal->update(store, std::forward<F>(f)); });
    // Runs the queued work before returning, so a test can check results right after the call.
    platform->run_until_idle();
  }
  void act(SettingsModal::Action action) {
    update([&](SettingsModal& view, SettingsModal::Cx& cx) { view.handle_action(action, cx); });
  }
  void open_on(std::optional<std::string> title) {
    update([&](SettingsModal& view, SettingsModal::Cx& cx) { view.open(title, cx); });
  }
  std::string shown() {
    return app.update(
        [&](vuvodo::MutableAppContext& store) { return store.view(*modal).current_page(); });
  }
  std::vector<std::string> titles() {
    return app.update([&](vuvodo::MutableAppContext& store) {
      std::vector<std::string> names;
      for (const auto& page : store.view(*modal).pages()) names.push_back(page.title);
      return names;
    });
  }

  std::shared_ptr<settings_modal::RecordingUserDefaults> defaults =
      std::make_shared<settings_modal::RecordingUserDefaults>();
  std::optional<GlobalResourceHandles> handles;
  std::optional<vuvodo::ViewHandle<SettingsModal>> modal;
  // Members rather than locals of open, so a test can flip a flag after the view exists, as the
  // first test does.
  features::testing::ScopedFlag keybindings_flag{FeatureFlag::KeybindingsSettings};
  features::testing::ScopedFlag teams_flag{FeatureFlag::TeamWorkflows};
};

TEST_F(SettingsModalTest, PagesFollowTheFlagsReadAtCreation) {
  open(false, false);
  EXPECT_THAT(titles(), ::testing::ElementsAre("Account", "Appearance", "Features", "Shared blocks",
                                               "About"));
  // The list is fixed once made.
  keybindings_flag.set(true);
  EXPECT_EQ(titles().size(), 5u);
}

TEST_F(SettingsModalTest, WithBothFlagsShortcutsComeBeforeTeams) {
  open(true, true);
  EXPECT_THAT(titles(), ::testing::ElementsAre("Account", "Appearance", "Features", "Shared blocks",
                                               "Keyboard shortcuts", "Teams", "About"));
}

TEST_F(SettingsModalTest, OpensByTitleAndClosingStartsOverOnTheFirstPage) {
  open(false, false);
  // A page that is not listed opens the first one.
  open_on("Keyboard shortcuts");
  EXPECT_EQ(shown(), "Account");
  open_on("Features");
  EXPECT_EQ(shown(), "Features");
  // No title keeps the page on show.
  open_on(std::nullopt);
  EXPECT_EQ(shown(), "Features");
  // Pages are picked by zero-based position: Account is 0, so 1 is Appearance.
  act(sa::SelectAndRefresh{1});
  EXPECT_EQ(shown(), "Appearance");
  EXPECT_THAT(logged([&] { act(sa::Close{}); }), ::testing::Contains("closed"));
  // Appearance was on show before the close, so getting Account without a title proves that
  // closing reset the page.
  open_on(std::nullopt);
  EXPECT_EQ(shown(), "Account");
}

TEST_F(SettingsModalTest, PageTogglesWorkWhileTheWindowIsClosedAndSelectionClearsTheSshNote) {
  open(false, false);
  // The toggle flips the current value, so the check after it means something only if the setting
  // starts out on.
  ASSERT_TRUE(handles->settings.receiver.read()->copy_on_select);
  // open_on has not been called yet: the pages take these actions without the window having been
  // shown.
  act(sa::FeaturesPageToggle{fa::ToggleCopyOnSelect{}});
  EXPECT_FALSE(handles->settings.receiver.read()->copy_on_select);
  EXPECT_THAT(defaults->written, ::testing::Contains("CopyOnSelect"));
  act(sa::AppearancePageToggle{settings_modal::appearance_action::ToggleCompactMode{}});
  EXPECT_EQ(handles->settings.receiver.read()->spacing_mode, settings::SpacingMode::Compact);

  act(sa::FeaturesPageToggle{fa::ToggleSshWrapper{}});
  auto note_shown = [&] {
    return app.update([&](vuvodo::MutableAppContext& store) {
      const auto features =
          store.view(*modal).page_view<settings_modal::FeaturesPageView>("Features");
      return store.view(*features).ssh_wrapper_toggled();
    });
  };
  EXPECT_TRUE(note_shown());
  // Toggling the wrapper sets the note, and it stays set until the page is opened here.
  open_on("Features");
  EXPECT_FALSE(note_shown());
}

TEST_F(SettingsModalTest, TogglePairsOfferEnableWhileOffAndDisableWhileOn) {
  open(false, false);
  SettingsModal::init_actions_from_parent_view<Pick>(
      app, "Workspace", [](const settings_modal::SettingsAction& action) {
        return Pick{settings_modal::debug_text(action)};
      });
  // Lists the copy-on-select and compact-mode commands offered in a context made of "Workspace"
  // plus the given flags, each as its text and the action it would send.
  auto commands = [&](std::vector<std::string> flags) {
    vuvodo::Context context;
    context.set.insert("Workspace");
    for (auto& flag : flags) context.set.insert(std::move(flag));
    return app.update([&](vuvodo::MutableAppContext& store) {
      std::vector<std::string> described;
      for (const auto& binding : store.keystroke_matcher.bindings_for_context(context)) {
        if (binding.description == nullptr) continue;
        const std::string& text = binding.description->text;
        if (text.find("Copy on Select") != std::string::npos ||
            text.find("Compact Mode") != std::string::npos) {
          described.push_back(text + " -> " + binding.action->debug_text());
        }
      }
      return described;
    });
  };
  EXPECT_THAT(commands({}),
              ::testing::UnorderedElementsAre(
                  "Enable Copy on Select -> Pick(FeaturesPageToggle(ToggleCopyOnSelect))",
                  "Enable Compact Mode -> Pick(AppearancePageToggle(ToggleCompactMode))"));
  // Only the pair whose flag is in the context changes its wording. The action is the same toggle
  // either way, so Enable and Disable must not be offered together.
  EXPECT_THAT(commands({"Copy_On_Select"}),
              ::testing::UnorderedElementsAre(
                  "Disable Copy on Select -> Pick(FeaturesPageToggle(ToggleCopyOnSelect))",
                  "Enable Compact Mode -> Pick(AppearancePageToggle(ToggleCompactMode))"));
}

}  // namespace
}  // namespace vorn::workspace
