/*
 * Checks the item list on its own, then the chooser in a test window, then the starting theme of
 * each mode. The fixture sends actions and search text to a real view and lets the platform go
 * idle before the result is read. Many checks keep two effects apart: the theme applied to the
 * live settings, and the keys written to the user defaults, which browsing must leave untouched.
 */
#include "app/workspace/theme_chooser/theme_chooser.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/settings/test_user_defaults.h"
#include "app/widgets/testing/widget_fixture.h"
#include "base/test_log_capture.h"
#include "ui/core/action_registry.h"

namespace vorn::workspace {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using theme::ThemeKind;
using widget_testing::Pick;

std::vector<std::string> chooser_names(const std::vector<ThemeChooserItem>& items) {
  std::vector<std::string> names;
  for (const ThemeChooserItem& item : items) names.push_back(item.theme_kind.display_name());
  return names;
}

TEST(ThemeChooserItems, BuiltInsInOrderThenCustomByNameAndPathAndLockedReferralThemesLeftOut) {
  // A new config already holds the built-in themes, as the expected list shows, so the test adds
  // custom ones alone. They go in out of order and share the Dark values, since filter and sort
  // look at the kind.
  theme::VornThemeConfig themes;
  themes.insert(ThemeKind::custom("b", "/t/b.yaml"), theme::built_in_theme(ThemeKind::Dark));
  themes.insert(ThemeKind::custom("a", "/t/z/a.yaml"), theme::built_in_theme(ThemeKind::Dark));
  themes.insert(ThemeKind::custom("a", "/t/a.yaml"), theme::built_in_theme(ThemeKind::Dark));
  themes.insert(ThemeKind::custom("ab", "/t/ab.yaml"), theme::built_in_theme(ThemeKind::Dark));

  // Empty braces leave both flags false, so both referral themes are locked.
  const std::vector<ThemeChooserItem> locked = theme_chooser_items({}, themes);
  std::vector<std::string> expected;
  // This relies on the built-in variants being numbered without gaps from Dark up to Custom. The
  // two referral kinds sort before Dark, so the loop leaves them out.
  for (int v = ThemeKind::Dark; v < ThemeKind::Custom; ++v) {
    expected.push_back(ThemeKind(static_cast<ThemeKind::Variant>(v)).display_name());
  }
  for (const char* name : {"a", "a", "ab", "b"}) expected.push_back(name);
  EXPECT_EQ(chooser_names(locked), expected);
  // The four custom themes come last, so size - 4 is the first of them. The names alone could not
  // show which "a" came first.
  EXPECT_EQ(locked[expected.size() - 4].theme_kind.custom_theme().path, "/t/a.yaml")
      << "equal names go by path";

  const std::vector<ThemeChooserItem> unlocked = theme_chooser_items({true, true}, themes);
  ASSERT_EQ(unlocked.size(), locked.size() + 2);
  EXPECT_EQ(unlocked[0].theme_kind, ThemeKind::SentReferralReward);
  EXPECT_EQ(unlocked[1].theme_kind, ThemeKind::ReceivedReferralReward);
  // With one flag set, the received theme moves up to row 0, which shows that the flags work
  // independently.
  EXPECT_EQ(theme_chooser_items({false, true}, themes)[0].theme_kind,
            ThemeKind::ReceivedReferralReward);
}

// Opens a chooser in a host window and wraps the access to it. The settings, the app and the
// platform come from the harness; the user defaults, the lifecycle channel and the chooser handle
// are kept here.
class ThemeChooserTest : public ::testing::Test, public widget_testing::WidgetHarness {
 protected:
  using View = ThemeChooser;

  // Also called directly by a test that needs a new chooser for each case. It passes on whatever
  // user_defaults points to at that moment and replaces the chooser handle.
  void SetUp() override {
    open_host<View, Pick>(
        [&](vuvodo::ViewContext<widget_testing::Host<View, Pick>>& cx) {
          auto referral = cx.add_model<referral::ReferralThemeStatus>(
              [&](vuvodo::ModelContext<referral::ReferralThemeStatus>&) {
                return referral::ReferralThemeStatus::create(user_defaults);
              });
          auto view = cx.template add_typed_action_view<View>([&](View::Cx& vcx) {
            return View::create(settings, user_defaults, std::make_shared<server::ServerApi>(),
                                lifecycle.receiver, referral, vcx);
          });
          chooser = view;
          return view;
        },
        {320, 600});
  }

  template <typename F>
  void update(F&& f) {
    app.update(
        [&](vuvodo::MutableAppContext& store) { chooser->update(store, std::forward<F>(f)); });
    // Work queued by the change has to finish before a test looks at the outcome.
    platform->run_until_idle();
  }
  // The callers' lambdas return copies, since a plain lambda return drops the reference that
  // selected_theme() gives, so no result points into the view afterwards.
  template <typename F>
  decltype(auto) read(F&& f) {
    return app.update([&](vuvodo::MutableAppContext& store) -> decltype(auto) {
      return f(store.view(*chooser));
    });
  }
  // Calls the view's action handler directly; key bindings and mouse handling are not part of
  // these tests.
  void act(ThemeChooserAction action) {
    update([&](View& view, View::Cx& cx) { view.handle_action(action, cx); });
  }
  // Types into the real search editor instead of setting a filter, so the way from an editor
  // change to the filtered list is tested as well.
  void search(std::string_view text) {
    update([&](View& view, View::Cx& cx) {
      cx.update_view(view.search_editor(),
                     [&](editor::EditorView& editor, editor::EditorView::Cx& ecx) {
                       editor.set_buffer_text(text, ecx);
                     });
    });
  }
  // Reads the live settings, not the view's selection, so it shows what was really applied.
  ThemeKind applied() { return settings.receiver.read()->theme_kind; }
  std::optional<ThemeKind> selected() {
    return read([](const View& view) { return view.selected_theme(); });
  }
  std::vector<std::string> visible() {
    return read([](const View& view) { return chooser_names(view.visible_items()); });
  }

  std::shared_ptr<settings::TestUserDefaults> user_defaults =
      std::make_shared<settings::TestUserDefaults>();
  watch::Channel<settings::Lifecycle> lifecycle = watch::channel(settings::Lifecycle{});
  std::optional<vuvodo::ViewHandle<View>> chooser;
};

namespace tca = theme_chooser_action;

TEST_F(ThemeChooserTest, ArrowsMoveThroughTheVisibleListAndApplyWithoutStoring) {
  act(tca::Up{});
  EXPECT_EQ(applied(), ThemeKind::Dark) << "up with nothing selected applies the first row";
  act(tca::Up{});
  EXPECT_EQ(applied(), ThemeKind::Dark);
  act(tca::Down{});
  EXPECT_EQ(applied(), ThemeKind::Light);

  // Dracula is applied first because the search for "city" then hides it, leaving an applied theme
  // that has no visible row.
  act(tca::Click{ThemeKind::Dracula});
  search("city");
  EXPECT_THAT(visible(), ElementsAre("Pink City", "Dark City"));
  EXPECT_EQ(applied(), ThemeKind::Dracula) << "filtering changes nothing applied";
  // theme_position gives 0 for a hidden theme, the same as for the first row. Stepping on from
  // that would land on Dark City in row 1, while Pink City in row 0 is expected.
  act(tca::Down{});
  EXPECT_EQ(applied(), ThemeKind::PinkCity) << "from a theme not in the list, down starts at 0";
  act(tca::Down{});
  EXPECT_EQ(applied(), ThemeKind::DarkCity);
  act(tca::Down{});
  EXPECT_EQ(applied(), ThemeKind::DarkCity) << "no wrap at the end";

  // With no rows there is nowhere to move, so both arrows must leave Dark City applied.
  search("no such theme");
  EXPECT_THAT(visible(), ElementsAre());
  act(tca::Down{});
  act(tca::Up{});
  EXPECT_EQ(applied(), ThemeKind::DarkCity);
  search("");
  // kBuiltInCount includes the two referral themes, which are locked here.
  EXPECT_EQ(visible().size(), ThemeKind::kBuiltInCount - 2);
  EXPECT_EQ(user_defaults->read_from_user_defaults("Theme"), std::nullopt)
      << "browsing stores nothing";
}

TEST_F(ThemeChooserTest, SaveStoresTheSelectionForTheMode) {
  // following is the light and dark pair in the settings before the save; theme_key and
  // stored_pair are what the two stored keys must hold afterwards, with nullopt for a key that
  // must not be written.
  struct ModeSaveCase {
    ThemeChooserMode mode;
    std::optional<theme::SelectedSystemThemes> following;
    std::optional<std::string> theme_key;
    std::optional<theme::SelectedSystemThemes> stored_pair;
  };
  // Without an earlier pair, the half that is not being picked is filled with Light or Dark:
  // picking Koi for light mode stores Koi and Dark. With SolarizedLight and Dracula already set,
  // picking Koi for dark mode keeps SolarizedLight and replaces Dracula.
  const ModeSaveCase cases[] = {
      {ThemeChooserMode::SystemAgnostic, std::nullopt, theme::theme_kind_to_json(ThemeKind::Koi),
       std::nullopt},
      {ThemeChooserMode::SystemLight, std::nullopt, std::nullopt,
       theme::SelectedSystemThemes{ThemeKind::Koi, ThemeKind::Dark}},
      {ThemeChooserMode::SystemDark, std::nullopt, std::nullopt,
       theme::SelectedSystemThemes{ThemeKind::Light, ThemeKind::Koi}},
      {ThemeChooserMode::SystemDark,
       theme::SelectedSystemThemes{ThemeKind::SolarizedLight, ThemeKind::Dracula}, std::nullopt,
       theme::SelectedSystemThemes{ThemeKind::SolarizedLight, ThemeKind::Koi}},
  };
  for (const ModeSaveCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    // The store has to be new before SetUp hands it to the chooser. Otherwise the "Theme" key
    // written by the first case would still be there in the second, which expects none.
    user_defaults = std::make_shared<settings::TestUserDefaults>();
    settings.sender.update([&](settings::Settings& s) { s.selected_system_themes = c.following; });
    SetUp();
    // SetUp creates the view in its default mode, so the mode is set afterwards and before the
    // save.
    update([&](View& view, View::Cx&) { view.mode = c.mode; });
    act(tca::Click{ThemeKind::Koi});
    act(tca::Save{});
    EXPECT_EQ(selected(), std::nullopt);
    EXPECT_EQ(user_defaults->read_from_user_defaults("Theme"), c.theme_key);
    const std::optional<std::string> pair =
        user_defaults->read_from_user_defaults("SelectedSystemThemes");
    EXPECT_EQ(pair, c.stored_pair
                        ? std::optional(theme::selected_system_themes_to_json(*c.stored_pair))
                        : std::nullopt);
  }
}

TEST_F(ThemeChooserTest, SaveWithNothingSelectedOnlyWarns) {
  // The capture has to exist before the action that logs the warning.
  base::LogCapture log("vorn::theme_chooser");
  act(tca::Save{});
  EXPECT_THAT(log.text(), HasSubstr("warning: Handled save event in theme chooser, but no index "
                                    "was selected. This shouldn't happen."));
  EXPECT_EQ(user_defaults->read_from_user_defaults("Theme"), std::nullopt);
}

TEST_F(ThemeChooserTest, CloseForgetsTheSelectionAndTheSearchAndReloadListsNewThemes) {
  act(tca::Click{ThemeKind::Snowy});
  search("snow");
  act(tca::Close{});
  EXPECT_EQ(selected(), std::nullopt);
  // The full count shows that the filter is gone; the editor's text is checked separately because
  // the two are held in different places.
  EXPECT_EQ(visible().size(), ThemeKind::kBuiltInCount - 2);
  // The handle is fetched first because read enters app.update itself, and the check below does so
  // again.
  const auto editor = read([](const View& view) { return view.search_editor(); });
  EXPECT_EQ(app.update([&](vuvodo::MutableAppContext& store) {
    return store.view(editor).buffer_text(store);
  }),
            "");

  theme::VornThemeConfig themes;
  themes.insert(ThemeKind::custom("Mine", "/t/mine.yaml"), theme::built_in_theme(ThemeKind::Koi));
  update([&](View& view, View::Cx& cx) { view.handle_vorn_config_update(themes, cx); });
  // Custom themes sort after the built-in ones, so the only custom theme has to be the last row.
  EXPECT_EQ(visible().back(), "Mine");
}

TEST_F(ThemeChooserTest, FocusIsAnnouncedAndTheSearchFieldTakesTheKeys) {
  focus(*chooser);
  platform->run_until_idle();
  // Calling back() on an empty list is undefined, so the test stops here if nothing was announced.
  ASSERT_FALSE(platform->accessibility_contents().empty());
  const vuvodo::AccessibilityContent& said = platform->accessibility_contents().back();
  EXPECT_EQ(said.text,
            "Theme chooser. Unfortunately, theme chooser window isn't compatible with screen "
            "readers yet.");
  EXPECT_EQ(said.help, "Press escape to close.");
  EXPECT_EQ(said.role, "Window");
  // Focus was given to the chooser, yet the editor must end up with it, so that typing searches at
  // once.
  const auto editor = read([](const View& view) { return view.search_editor(); });
  EXPECT_TRUE(app.update(
      [&](vuvodo::MutableAppContext& store) { return store.view(editor).is_focused(); }));
}

TEST(ThemeChooserMode, StartsFromTheThemeOfTheMode) {
  settings::Settings settings;
  settings.theme_kind = ThemeKind::Koi;
  EXPECT_EQ(ThemeChooser::into_theme_kind(ThemeChooserMode::SystemAgnostic, settings),
            ThemeKind::Koi);
  EXPECT_EQ(ThemeChooser::into_theme_kind(ThemeChooserMode::SystemLight, settings),
            ThemeKind::Dark);
  // The first theme of the pair is for light mode and the second for dark mode; once it is set,
  // Koi plays no part in either.
  settings.selected_system_themes = {ThemeKind::Snowy, ThemeKind::Dracula};
  EXPECT_EQ(ThemeChooser::into_theme_kind(ThemeChooserMode::SystemLight, settings),
            ThemeKind::Snowy);
  EXPECT_EQ(ThemeChooser::into_theme_kind(ThemeChooserMode::SystemDark, settings),
            ThemeKind::Dracula);
}

}  // namespace
}  // namespace vorn::workspace
