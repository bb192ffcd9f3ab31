/*
 * Tests the features page at three levels: the action list and its debug text, the parsers for
 * typed numbers, and whole pages driven through act(). The page tests send actions as the controls
 * would, then compare the effects: keys written to the defaults, stored settings, registered
 * global shortcuts, opened addresses and the view's own state. Each of them must call open()
 * first, since act() and read() work on the page it creates. Within a test the actions build on
 * each other, so their order is part of the expectation.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/settings/settings_setters.h"
#include "app/workspace/settings_modal/features/features_page_view.h"
#include "app/workspace/settings_modal/page_rows/settings_page_fixture.h"

namespace vorn::settings_modal {
namespace {

using widget_testing::Pick;

// Adds to the shared fixture a way to open this page and two small readers. Both readers look at
// the state of the app after the actions, so they can be called at any point once the page is
// open.
class FeaturesPageTest : public SettingsPageFixture<FeaturesPageView> {
 protected:
  // The page gets Pick{"notifications"} as the action to send to its owner, which lets a test
  // recognise the request in the log. The lookup stands in for checking which editors are
  // installed. It is moved out inside the callback, so that callback is good for one page.
  void open(InstalledEditorLookup installed = {}) {
    open_page([&](const GlobalResourceHandles& resources, View::Cx& vcx) {
      return View::create(resources, vuvodo::share_action(Pick{"notifications"}),
                          std::move(installed), vcx);
    });
  }
  // Tells whether key bindings are off for this test's window, which the tests expect only while a
  // hotkey is being recorded.
  bool dispatch_off() {
    return app.update([&](vuvodo::MutableAppContext& store) {
      return store.key_binding_disabled_windows.contains(window_id);
    });
  }
  std::vector<std::string> menu_labels(const vuvodo::ViewHandle<View::PageDropdown>& dropdown) {
    return dropdown_labels(app, dropdown);
  }
};

// Pins both the number of actions and their order, because each name is found by its index in the
// variant. Inserting, removing or reordering an alternative has to be matched here.
TEST(FeaturesPageActionTest, TheTwentyNineActionsInOrderWithTheirDebugForms) {
  std::vector<std::string> names;
  // The loop index is a runtime value, but variant alternatives are chosen at compile time, so the
  // fold below tries every index and assigns only where it equals i. At i = 3 just the fourth
  // alternative is assigned. With 30 alternatives, i = 29 would match nothing, leave
  // ToggleShortcuts in place and fail the list; with 28, the fold would not compile.
  for (std::size_t i = 0; i < std::variant_size_v<FeaturesPageAction>; ++i) {
    FeaturesPageAction action = fa::ToggleShortcuts{};
    // Each alternative default-constructed, by index.
    [&]<std::size_t... I>(std::index_sequence<I...>) {
      ((i == I ? (action = std::variant_alternative_t<I, FeaturesPageAction>{}, 0) : 0), ...);
    }
    (std::make_index_sequence<29>());
    names.emplace_back(action_name(action));
  }
  EXPECT_THAT(names, ::testing::ElementsAre(
                         "ToggleShortcuts", "ToggleCopyOnSelect", "ToggleNotifications",
                         "ToggleRestoreSession", "ToggleAutocompleteSymbols", "ToggleHonorPS1",
                         "ToggleSshWrapper", "ToggleQuakeModeEditor", "ToggleXRayHover",
                         "ToggleLinkTooltip", "ToggleCompletionsOpenWhileTyping",
                         "QuakeEditorClicked", "KeystrokeDefined", "QuakeEditorCancel",
                         "QuakeEditorSave", "QuakeEditorSetPinPosition", "QuakeEditorSetPinScreen",
                         "QuakeEditorSetWidthPercentage", "QuakeEditorSetHeightPercentage",
                         "QuakeEditorResetWidthHeight", "QuakeEditorTogglePinWindow", "OpenUrl",
                         "SetExtraMetaKeys", "ToggleLeftMetaKey", "ToggleRightMetaKey",
                         "ToggleLongRunningNotifications", "SetLongRunningNotificationThreshold",
                         "TogglePasswordPromptNotifications", "SetEditor"));
  // Optional values print as Some(...) or None and structs with their field names. The same text
  // is expected in the event payloads further down.
  EXPECT_EQ(debug_text(fa::SetEditor{file_links::Editor::VSCode}), "SetEditor(Some(VSCode))");
  EXPECT_EQ(debug_text(fa::QuakeEditorSetPinScreen{std::nullopt}), "QuakeEditorSetPinScreen(None)");
  EXPECT_EQ(debug_text(fa::SetExtraMetaKeys{{true, false}}),
            "SetExtraMetaKeys(ExtraMetaKeys { left_alt: true, right_alt: false })");
}

// Covers the two parsers behind the page's text fields. Both must take the whole text or refuse
// it, so a trailing unit is an error and not ignored.
TEST(FeaturesFieldTest, SizePercentagesAndThresholdsAcceptOnlyPlainNumbers) {
  struct SizeFieldCase {
    std::string_view text;
    std::optional<int> stored;
  };
  // The accepted range is 0 to 255, not 0 to 100: 150 and 255 pass, 256 does not. A plus sign and
  // leading zeros are allowed, while spaces on either side, a percent sign, a fraction or a lone
  // plus refuse the text.
  for (const SizeFieldCase& c : std::vector<SizeFieldCase>{{"150", 150},
                                                           {"+42", 42},
                                                           {"007", 7},
                                                           {"0", 0},
                                                           {"255", 255},
                                                           {"256", std::nullopt},
                                                           {"-5", std::nullopt},
                                                           {"42%", std::nullopt},
                                                           {"4.5", std::nullopt},
                                                           {" 42", std::nullopt},
                                                           {"42 ", std::nullopt},
                                                           {"+", std::nullopt},
                                                           {"", std::nullopt}}) {
    // The parsed value is widened to int so that it compares directly with the table, where an
    // empty optional means refused.
    const auto parsed = parse_size_percentage(c.text);
    EXPECT_EQ(parsed ? std::optional<int>(*parsed) : std::nullopt, c.stored) << c.text;
  }
  using std::chrono::milliseconds;
  using std::chrono::nanoseconds;
  using std::chrono::seconds;
  struct ThresholdCase {
    std::string_view text;
    std::optional<nanoseconds> stored;
  };
  // Unlike the sizes, thresholds may have a fraction or an exponent, but they must be finite and
  // above zero. The upper limit is lower than what the type can hold: 2e9 seconds are 2e18
  // nanoseconds, which fit in 64 signed bits, and they are still refused.
  for (const ThresholdCase& c : std::vector<ThresholdCase>{{"2.5", milliseconds(2500)},
                                                           {"1e1", seconds(10)},
                                                           {"30", seconds(30)},
                                                           {"+3", seconds(3)},
                                                           {"0", std::nullopt},
                                                           {"-3", std::nullopt},
                                                           {"abc", std::nullopt},
                                                           {"", std::nullopt},
                                                           {"inf", std::nullopt},
                                                           {"nan", std::nullopt},
                                                           {"1e40", std::nullopt},
                                                           {"2e9", std::nullopt},
                                                           {"30s", std::nullopt}}) {
    EXPECT_EQ(parse_notification_threshold(c.text), c.stored) << c.text;
  }
  // The reverse direction, for filling the field: no unit and no needless decimals. Both texts are
  // accepted by the parser above and give back the same durations.
  EXPECT_EQ(threshold_seconds_text(seconds(30)), "30");
  EXPECT_EQ(threshold_seconds_text(milliseconds(2500)), "2.5");
}

// Each action in turn on one page, from the default settings: the key it writes and the event
// it records.
TEST_F(FeaturesPageTest, EveryActionWritesItsKeyAndRecordsItsEvent) {
  open();
  // An empty key means that the action must write nothing. The event name and the payload are
  // compared as exact text.
  struct FeaturesActionCase {
    FeaturesPageAction action;
    std::string_view key;
    std::string event;
    std::string payload;
  };
  const std::string feature = "Features Page Action";
  // The doubled braces are how fmt writes literal ones. The value is inserted without JSON
  // escaping, so it must not contain quotes or backslashes.
  auto p = [](std::string_view action, std::string_view value) {
    return fmt::format(R"({{"action":"{}","value":"{}"}})", action, value);
  };
  using P = settings::QuakeModePinPosition;
  // The rows depend on each other. The pin position is set to Left before the size rows, which
  // then report Left's 40 and 100. SetExtraMetaKeys leaves left on and right off, so the next two
  // rows report false for left and true for right. Move or insert a row only with its neighbours
  // in mind. QuakeEditorSave is exercised by the hotkey tests below.
  const std::vector<FeaturesActionCase> cases = {
      {fa::ToggleShortcuts{}, "Shortcuts", feature, p("ToggleShortcuts", "false")},
      {fa::ToggleCopyOnSelect{}, "CopyOnSelect", feature, p("ToggleCopyOnSelect", "false")},
      {fa::ToggleNotifications{}, "", feature, p("ToggleNotifications", "false")},
      {fa::ToggleRestoreSession{}, "RestoreSession", "Toggle Restore Session",
       R"({"enabled":false})"},
      {fa::ToggleAutocompleteSymbols{}, "AutocompleteSymbols", feature,
       p("ToggleAutocompleteSymbols", "false")},
      {fa::ToggleHonorPS1{}, "HonorPS1", feature, p("ToggleHonorPS1", "true")},
      {fa::ToggleSshWrapper{}, "EnableSSHWrapper", feature, p("ToggleSshWrapper", "false")},
      {fa::ToggleQuakeModeEditor{}, "QuakeModeEnabled", feature,
       p("ToggleQuakeModeEditor", "true")},
      {fa::ToggleXRayHover{}, "EnableXRayHover", feature, p("ToggleXRayHover", "false")},
      {fa::ToggleLinkTooltip{}, "LinkTooltip", feature, p("ToggleLinkTooltip", "false")},
      {fa::ToggleCompletionsOpenWhileTyping{}, "CompletionsOpenWhileTyping", feature,
       p("ToggleCompletionsOpenWhileTyping", "true")},
      {fa::QuakeEditorClicked{}, "", feature, p("QuakeEditorClicked", "")},
      {fa::KeystrokeDefined{vuvodo::Keystroke{.alt = true, .key = "f12"}}, "", feature,
       p("KeystrokeDefined", "alt-f12")},
      {fa::QuakeEditorCancel{}, "", feature, p("QuakeEditorCancel", "")},
      {fa::QuakeEditorSetPinPosition{P::Left}, "QuakeModeSettings", feature,
       p("QuakeEditorSetPinPosition", "Left")},
      {fa::QuakeEditorSetPinScreen{std::nullopt}, "QuakeModeSettings", feature,
       p("QuakeEditorSetPinScreen", "Active Screen")},
      {fa::QuakeEditorSetWidthPercentage{}, "QuakeModeSettings", feature,
       p("QuakeEditorSetSizePercentage", "width: 40, height: 100")},
      {fa::QuakeEditorSetHeightPercentage{}, "QuakeModeSettings", feature,
       p("QuakeEditorSetSizePercentage", "width: 40, height: 100")},
      {fa::QuakeEditorResetWidthHeight{}, "QuakeModeSettings", feature,
       p("QuakeEditorResetWidthHeight", "")},
      {fa::QuakeEditorTogglePinWindow{}, "QuakeModeSettings", feature,
       p("QuakeEditorTogglePinWindow", "false")},
      {fa::OpenUrl{"https://docs.vorn.dev/features/hotkey-window"}, "", feature,
       p("OpenUrl", "https://docs.vorn.dev/features/hotkey-window")},
      {fa::SetExtraMetaKeys{{true, false}}, "ExtraMetaKeys", feature,
       p("SetExtraMetaKeys", "ExtraMetaKeys { left_alt: true, right_alt: false }")},
      {fa::ToggleLeftMetaKey{}, "ExtraMetaKeys", feature, p("ToggleLeftMetaKey", "false")},
      {fa::ToggleRightMetaKey{}, "ExtraMetaKeys", feature, p("ToggleRightMetaKey", "true")},
      {fa::ToggleLongRunningNotifications{}, "Notifications", feature,
       p("ToggleLongRunningNotifications", "false")},
      {fa::SetLongRunningNotificationThreshold{}, "Notifications", feature,
       p("SetLongRunningNotificationThreshold", "30s")},
      {fa::TogglePasswordPromptNotifications{}, "Notifications", feature,
       p("TogglePasswordPromptNotifications", "false")},
      {fa::SetEditor{file_links::Editor::VSCode}, "OpenFileEditor", feature,
       p("SetEditor", "Some(VSCode)")},
  };
  for (const FeaturesActionCase& c : cases) {
    // Cleared before each action, so the list afterwards holds only what this one wrote. Comparing
    // the full list also catches a key written twice or a second key nobody expected.
    defaults->written.clear();
    act(c.action);
    const std::vector<std::string> expected_keys =
        c.key.empty() ? std::vector<std::string>{} : std::vector<std::string>{std::string(c.key)};
    EXPECT_EQ(defaults->written, expected_keys) << debug_text(c.action);
    // Built after the action has run, from the settings as they now stand, so a switch reports its
    // new value. ToggleShortcuts starts from on and is expected to record false.
    const telemetry::TelemetryEvent event =
        features_usage_event(c.action, *handles->settings.receiver.read());
    EXPECT_EQ(event.name(), c.event) << debug_text(c.action);
    // An event without a payload turns into the text null here, so it shows up as a plain mismatch
    // with the action's debug text beside it.
    EXPECT_EQ(event.payload().value_or(nullptr).dump(), c.payload) << debug_text(c.action);
  }
  // What the switches changed is in the file, as JSON.
  EXPECT_EQ(defaults->read_from_user_defaults("OpenFileEditor"), "\"VSCode\"");
  EXPECT_EQ(defaults->read_from_user_defaults("Shortcuts"), "false");
  // Notifications are the workspace's to ask for: the page only sends its action up.
  EXPECT_THAT(*log, ::testing::Contains("owner Pick(notifications)"));
  // Exactly one address in the whole run, so none of the other actions may open one.
  EXPECT_THAT(platform->opened_urls(),
              ::testing::ElementsAre("https://docs.vorn.dev/features/hotkey-window"));
}

// Walks the hotkey editor through Off, Summary and Clicked. At each stop the global shortcuts must
// hold the saved keystroke and nothing else, or be empty while the hotkey window is off.
TEST_F(FeaturesPageTest, HotkeyEditorKeepsExactlyTheSavedKeystrokeRegistered) {
  open();
  const auto first = *vuvodo::Keystroke::parse("ctrl-shift-k");
  const auto second = *vuvodo::Keystroke::parse("alt-f12");
  auto state = [&] {
    return read([](const View& view, auto&) { return view.quake_editor_state(); });
  };
  // Off: a click does nothing but count.
  act(fa::QuakeEditorClicked{});
  EXPECT_EQ(state(), QuakeEditorState::Off);
  act(fa::ToggleQuakeModeEditor{});
  EXPECT_EQ(state(), QuakeEditorState::Summary);
  // The window is on but no keystroke has been saved yet, so there is nothing to register.
  EXPECT_THAT(platform->global_shortcuts(), ::testing::IsEmpty());

  // Recording turns key bindings off; saving a new key registers it and turns them back on.
  act(fa::QuakeEditorClicked{});
  EXPECT_EQ(state(), QuakeEditorState::Clicked);
  EXPECT_TRUE(dispatch_off());
  act(fa::KeystrokeDefined{first});
  act(fa::QuakeEditorSave{});
  EXPECT_EQ(state(), QuakeEditorState::Summary);
  EXPECT_FALSE(dispatch_off());
  EXPECT_THAT(platform->global_shortcuts(), ::testing::ElementsAre(first));
  EXPECT_EQ(handles->settings.receiver.read()->quake_mode_settings.keybinding, first);

  // Saving the same key again stores nothing.
  defaults->written.clear();
  act(fa::QuakeEditorClicked{});
  // The saved keystroke is still pending when the editor is opened again, so saving without
  // pressing anything offers the same key. That must end the recording without writing to the
  // defaults.
  act(fa::QuakeEditorSave{});
  EXPECT_THAT(defaults->written, ::testing::IsEmpty());
  EXPECT_FALSE(dispatch_off());

  // A new key replaces the old grab.
  act(fa::QuakeEditorClicked{});
  act(fa::KeystrokeDefined{second});
  act(fa::QuakeEditorSave{});
  // The list has to match exactly: registering the second key without releasing the first would
  // leave two entries and fail.
  EXPECT_THAT(platform->global_shortcuts(), ::testing::ElementsAre(second));

  // Turning the window off while recording cancels the recording and drops the grab.
  act(fa::QuakeEditorClicked{});
  act(fa::KeystrokeDefined{first});
  act(fa::ToggleQuakeModeEditor{});
  EXPECT_EQ(state(), QuakeEditorState::Off);
  EXPECT_FALSE(dispatch_off());
  // The unsaved first key is gone and the pending one is again the saved second key. A cancelled
  // recording must not come back as the hotkey when the window is turned on later.
  EXPECT_EQ(read([](const View& view, auto&) { return view.pending_keystroke(); }), second);
  EXPECT_THAT(platform->global_shortcuts(), ::testing::IsEmpty());

  // Back on, the saved key is grabbed again.
  act(fa::ToggleQuakeModeEditor{});
  EXPECT_THAT(platform->global_shortcuts(), ::testing::ElementsAre(second));
}

// A hotkey is grabbed for the whole display: a plain or shifted key would be taken from every
// program, and Escape or Backspace from every field.
TEST_F(FeaturesPageTest, TheRecorderRefusesAKeyWithoutAModifierOtherThanShift) {
  open();
  act(fa::ToggleQuakeModeEditor{});
  act(fa::QuakeEditorClicked{});
  auto pending = [&] {
    return read([](const View& view, auto&) { return view.pending_keystroke(); });
  };
  // Shift alone does not count as a modifier, not even with a function key. Nothing was pending
  // before, so each refusal has to leave it empty and set the flag that makes the page show its
  // explanation.
  for (const char* refused : {"a", "shift-a", "escape", "backspace", "shift-f5"}) {
    SCOPED_TRACE(refused);
    act(fa::KeystrokeDefined{*vuvodo::Keystroke::parse(refused)});
    EXPECT_EQ(pending(), std::nullopt);
    EXPECT_TRUE(read([](const View& view, auto&) { return view.hotkey_refused(); }));
  }
  // Saving with nothing pending is harmless: no keystroke is stored and none is registered.
  act(fa::QuakeEditorSave{});
  EXPECT_EQ(handles->settings.receiver.read()->quake_mode_settings.keybinding, std::nullopt);
  EXPECT_THAT(platform->global_shortcuts(), ::testing::IsEmpty());

  act(fa::QuakeEditorClicked{});
  // One modifier besides Shift is enough, and Shift may accompany it. Each accepted key replaces
  // the pending one and clears the refusal left by the first loop. Meta stays meta here because
  // the action is sent directly, without the key handler in the page that turns it into Alt.
  for (const char* accepted : {"ctrl-a", "alt-shift-a", "meta-escape"}) {
    SCOPED_TRACE(accepted);
    act(fa::KeystrokeDefined{*vuvodo::Keystroke::parse(accepted)});
    EXPECT_EQ(pending(), vuvodo::Keystroke::parse(accepted).value());
    EXPECT_FALSE(read([](const View& view, auto&) { return view.hotkey_refused(); }));
  }
}

TEST_F(FeaturesPageTest, ScreenAndEditorDropdownsListWhatThisSystemHas) {
  // Set before the page opens, so the first check covers the list built at creation and the later
  // one covers its update.
  settings::set_display_count(settings.sender, 1);
  open([](file_links::Editor editor) {
    return editor == file_links::Editor::Sublime4 || editor == file_links::Editor::VSCode ||
           editor == file_links::Editor::WebStorm;
  });
  const auto screens = read([](const View& view, auto&) { return view.pin_screen_dropdown(); });
  EXPECT_THAT(menu_labels(screens), ::testing::ElementsAre("Active Screen", "Main Screen"));
  settings::set_display_count(settings.sender, 3);
  // Lets the changed display count reach the page before the menu is read. The handle is the one
  // fetched earlier, so the existing dropdown must have been refilled. Main Screen stands for the
  // first display, so 3 displays give 4 entries, counting Active Screen.
  platform->run_until_idle();
  EXPECT_THAT(menu_labels(screens),
              ::testing::ElementsAre("Active Screen", "Main Screen", "Screen 2", "Screen 3"));
  // WebStorm is never offered; the rest keep the fixed order.
  const auto editors = read([](const View& view, auto&) { return view.editor_dropdown(); });
  // The first entry does not depend on the lookup. The other two appear in the menu's own order,
  // not in the order the lookup names them.
  EXPECT_THAT(menu_labels(editors), ::testing::ElementsAre("Default App", "VSCode", "Sublime 4"));
}

// Follows the size fields from a change of position, through a valid edit, to a refused one.
TEST_F(FeaturesPageTest, ChangingThePinPositionShowsItsSizesAndStoresOnlyThePosition) {
  open();
  act(fa::QuakeEditorSetPinPosition{settings::QuakeModePinPosition::Left});
  auto text = [&](auto editor) {
    return app.update(
        [&](vuvodo::MutableAppContext& store) { return store.view(editor).buffer_text(store); });
  };
  const auto [width, height] = read(
      [](const View& view, auto&) { return std::pair(view.width_editor(), view.height_editor()); });
  // The fields were refilled by the action itself; nothing has been typed yet. These are the sizes
  // belonging to the Left position.
  EXPECT_EQ(text(width), "40");
  EXPECT_EQ(text(height), "100");
  // Typing only fills the buffer. The action that follows is the one the field sends when it is
  // left, and it reads the number from there.
  type_into(width, "150");
  act(fa::QuakeEditorSetWidthPercentage{});
  // Only the width changes. The height of 100 is carried over, and the pair is stored under Left,
  // the active position.
  EXPECT_EQ(
      handles->settings.receiver.read()->quake_mode_settings.pin_position_to_size_percentages.at(
          settings::QuakeModePinPosition::Left),
      (settings::SizePercentages{150, 100}));
  // One above the largest size the parser takes. The refusal must write nothing and leave the
  // typed text in the field, so the user can correct it.
  type_into(width, "256");
  defaults->written.clear();
  act(fa::QuakeEditorSetWidthPercentage{});
  EXPECT_THAT(defaults->written, ::testing::IsEmpty());
  EXPECT_EQ(text(width), "256");
}

}  // namespace
}  // namespace vorn::settings_modal

namespace vorn::settings_modal {
namespace {

// Two windows' pages edit one hotkey: whatever either saved last is the one grab left.
TEST_F(FeaturesPageTest, PagesOfTwoWindowsNeverLeaveAStaleGrab) {
  open();
  // Two distinct keys, so the list of registered shortcuts shows which page's save won.
  const auto first = vuvodo::Keystroke{.ctrl = true, .alt = true, .key = "q"};
  const auto second = vuvodo::Keystroke{.alt = true, .key = "f12"};
  act(fa::ToggleQuakeModeEditor{});
  act(fa::QuakeEditorClicked{});
  act(fa::KeystrokeDefined{first});
  act(fa::QuakeEditorSave{});
  // A copy of the handle, because page is about to point at the second window and act() goes to
  // whatever page refers to.
  const vuvodo::ViewHandle<View> first_page = *page;

  // A second window's page, made after the first saved its key.
  open_host<View, Pick>(
      [&](vuvodo::ViewContext<widget_testing::Host<View, Pick>>& cx) {
        // Built on the same handles, so both pages share one set of settings and one platform. It
        // gets no owner action and an empty editor lookup, neither of which this test uses.
        auto view = cx.template add_typed_action_view<View>(
            [&](View::Cx& vcx) { return View::create(*handles, nullptr, {}, vcx); });
        // From here on act() drives the second page.
        page = view;
        return view;
      },
      {900, 900});
  platform->run_until_idle();
  // No ToggleQuakeModeEditor is needed first: the hotkey window is already on in the shared
  // settings, so the new page has to start in the summary, where a click begins recording. From
  // Off the click would do nothing.
  act(fa::QuakeEditorClicked{});
  act(fa::KeystrokeDefined{second});
  act(fa::QuakeEditorSave{});
  // The first key was registered through the other page, yet saving here must release it.
  EXPECT_THAT(platform->global_shortcuts(), ::testing::ElementsAre(second));

  // The first page still holds the old key; turning the window off and on there grabs the
  // stored one.
  page = first_page;
  // Two toggles are needed, as the window is on: the first releases the grab, the second makes it
  // again. The result must come from the stored settings, because this page last saved the first
  // key itself.
  act(fa::ToggleQuakeModeEditor{});
  EXPECT_THAT(platform->global_shortcuts(), ::testing::IsEmpty());
  act(fa::ToggleQuakeModeEditor{});
  EXPECT_THAT(platform->global_shortcuts(), ::testing::ElementsAre(second));
}

}  // namespace
}  // namespace vorn::settings_modal
