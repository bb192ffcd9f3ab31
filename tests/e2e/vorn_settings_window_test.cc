// The settings window of the real program under Xvfb, opened from the main menu as a user does:
// the font size typed on its Appearance page is stored and applied to the panes, a font family
// chosen there redraws the panes' text, a hotkey recorded and saved on its Features page opens
// the hotkey window, and a key recorded for a command on its Keyboard shortcuts page runs it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "tests/e2e/vorn_under_window_manager.h"
#include "tests/e2e/window_screenshot.h"

namespace vorn::e2e {
namespace {

// The stored hotkey window settings, pinned to the top, with the hotkey `keybinding` (its JSON
// members without the braces).
std::string quake_mode_settings(std::string_view keybinding) {
  return R"({"keybinding":{)" + std::string(keybinding) +
         R"(},"active_pin_position":"Top",)"
         R"("pin_position_to_size_percentages":{"Top":{"width":100,"height":30}},)"
         R"("pin_screen":null,"hide_window_when_unfocused":true})";
}

// In the 1024 x 768 window: the "Vorn" menu at the strip's left end, its "Appearance..." row,
// and the font size field of the settings window centred below the strip.
constexpr int kVornMenuX = 21, kVornMenuY = 8;
constexpr int kAppearanceItemX = 51, kAppearanceItemY = 118;
constexpr int kFontSizeFieldX = 589, kFontSizeFieldY = 460;
constexpr int kCloseButtonX = 822, kCloseButtonY = 100;
// Below the font size field, where it says why a size was refused or changed.
constexpr Box kFontSizeNote{560, 480, 680, 515};
// "Preferences..." in the "Vorn" menu, the Features page's button, and, with the page scrolled
// to its end while the hotkey window is on, the hotkey row's "Click to set global hotkey" and
// its "Save" button once a key is recorded.
constexpr int kPreferencesItemX = 51, kPreferencesItemY = 70;
// "Keyboard Shortcuts..." in the "Vorn" menu, below "Preferences...".
constexpr int kShortcutsItemX = 51, kShortcutsItemY = 94;
constexpr int kFeaturesButtonX = 214, kFeaturesButtonY = 232;
constexpr int kPageX = 560, kPageY = 500;
constexpr int kHotkeyRowX = 720, kHotkeyRowY = 504;
constexpr int kSaveButtonX = 709, kSaveButtonY = 537;
// The sidebar's button of the Keyboard shortcuts page; on Appearance, the terminal font's
// dropdown and, once it is open, where the menu shows its third item: below the default one
// and below the one after it.
constexpr int kShortcutsPageX = 243, kShortcutsPageY = 300;
constexpr int kFontDropdownX = 435, kFontDropdownY = 457;
constexpr Box kLaterFonts{345, 532, 520, 552};
// On Appearance, the "Use thin strokes" dropdown, and where its open menu's right edge runs down
// past its four rows: the page's content, which a clip ends, stops above its last rows.
constexpr int kThinStrokesDropdownX = 545, kThinStrokesDropdownY = 531;
constexpr Box kThinStrokesMenuRightEdge{620, 565, 650, 655};
// On Keyboard shortcuts: the first command row under the header, the line of its edit form that
// holds "Reset to default", "Cancel" and "Save", and the right end of the rows.
constexpr int kFirstShortcutX = 400, kFirstShortcutY = 285;
constexpr int kEditButtonsY = 359;
constexpr int kShortcutRowsRight = 805;
// Where the recorder's answer stands in the hotkey form, left of its buttons.
constexpr Box kHotkeyPrompt{330, 518, 640, 540};
// The border the Keyboard shortcuts page draws around the keys of a row whose keystroke clashes.
constexpr Rgb kConflictColour{194, 128, 0};
// Somewhere the pointer hovers nothing: the empty end of the menu strip.
constexpr int kRestX = 700, kRestY = 8;
// A truecolour background no theme paints, behind a run of blank cells.
constexpr Rgb kCellsColour{10, 200, 30};
constexpr int kCellsShown = 40;

class VornSettingsWindowTest : public VornProcessTest {
 protected:
  // The user-defaults file as it stands now.
  nlohmann::json user_defaults_file() const {
    std::ifstream in(root.path() / "config" / "vorn" / "user_defaults.json");
    return nlohmann::json::parse(in, nullptr, false);
  }
  // Prints a run of `count` blank cells in `kCellsColour` in the first pane, from a script so
  // that no quote or escape is typed into the input.
  bool show_cells(int count = kCellsShown) {
    const fs::path script =
        root.write("cells.sh", "printf '\\033[48;2;10;200;30m%" + std::to_string(count) +
                                   "s\\033[0m\\n' ''\necho cells-shown\n");
    return run_command(xid, "bash " + script.string(), "cells-shown");
  }
  // Starts the program with the hotkey window on and opens the Features page's hotkey recorder,
  // scrolled into view, ready for a key.
  void open_hotkey_recorder(const std::string& marker) {
    write_user_defaults({{"QuakeModeEnabled", "true"}});
    ASSERT_NO_FATAL_FAILURE(open_ready(marker));
    ASSERT_TRUE(show_cells());
    ASSERT_TRUE(open_settings(kPreferencesItemX, kPreferencesItemY));
    click_at(xid, kFeaturesButtonX, kFeaturesButtonY);
    (void)xdotool(
        {"mousemove", "--sync", "--window", xid, std::to_string(kPageX), std::to_string(kPageY)});
    // Forty notches of three lines reach the page's end whatever its rows: the row stands where
    // the end puts it once the page holds still.
    (void)xdotool({"click", "--repeat", "40", "5"});
    ASSERT_TRUE(Screenshot::settled(xvfb.name(), xid));
    click_at(xid, kHotkeyRowX, kHotkeyRowY);
  }
  // Opens the settings window with the "Vorn" menu's item at `item_x`, `item_y`, while the pane
  // shows its coloured cells, and waits until the window is up: the menu hands its choice on
  // after the click, so a click sent at once may land on the pane beneath. The window over the
  // pane dims the cells.
  ::testing::AssertionResult open_settings(int item_x, int item_y) {
    click_at(xid, kVornMenuX, kVornMenuY);
    click_at(xid, item_x, item_y);
    const bool shown = eventually([&] {
      const std::optional<Screenshot> shot = Screenshot::of(xvfb.name(), xid);
      return shot && !shot->find(kCellsColour);
    });
    if (shown) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the settings window did not open";
  }
  // Closes the settings window and gives the window once the pane's coloured cells show again:
  // the window over them dims every colour, and on a loaded machine it may still hold still
  // for a while before the click is handled.
  std::optional<Screenshot> window_after_closing() {
    click_at(xid, kCloseButtonX, kCloseButtonY);
    std::optional<Screenshot> shot;
    const bool closed = eventually([&] {
      shot = still_window();
      return shot && shot->find(kCellsColour).has_value();
    });
    return closed ? shot : std::nullopt;
  }
  // The window once it holds still, with the pointer parked where it hovers nothing.
  std::optional<Screenshot> still_window() const {
    (void)xdotool(
        {"mousemove", "--sync", "--window", xid, std::to_string(kRestX), std::to_string(kRestY)});
    return Screenshot::settled(xvfb.name(), xid);
  }
  // The width of the coloured cells `show_cells` printed, once drawn and still; 0 when none.
  int cells_width() const {
    std::optional<Box> cells;
    if (const std::optional<Screenshot> shot = still_window()) cells = shot->find(kCellsColour);
    return cells ? cells->right - cells->left + 1 : 0;
  }
  // Waits until the coloured cells are drawn wider than `before` by more than 18 to 13, as a
  // font size of 13 brought to 18 or more widens them; says both widths when they are not.
  testing::AssertionResult cells_widen_from(int before) const {
    int after = 0;
    if (eventually([&] {
          after = cells_width();
          return after * 13 > before * 18;
        })) {
      return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << before << " then " << after;
  }
  // Opens the keyboard shortcuts page, finds "Split pane right" and clicks its key to record
  // another. A click is taken against the rows last drawn: it waits until the filtered row is on
  // screen, as a user would see it before clicking it.
  void start_recording_split_pane_right() {
    ASSERT_TRUE(show_cells());
    ASSERT_TRUE(open_settings(kPreferencesItemX, kPreferencesItemY));
    click_at(xid, kShortcutsPageX, kShortcutsPageY);
    // The page focuses its search; the one row left is the command's.
    (void)xdotool({"type", "--delay", "30", "Split pane right"});
    ASSERT_TRUE(still_window());
    click_at(xid, kFirstShortcutX, kFirstShortcutY);
  }
};

// The cases a window manager changes: focus, activation and the window's size come from it.
using VornSettingsWindowUnderWindowManagerTest = UnderWindowManager<VornSettingsWindowTest>;

TEST_F(VornSettingsWindowTest, TheAppearancePageFromTheMenuSetsTheFontSize) {
  ASSERT_NO_FATAL_FAILURE(open_ready("settings-ready"));
  ASSERT_TRUE(show_cells());
  ASSERT_TRUE(open_settings(kAppearanceItemX, kAppearanceItemY));
  click_at(xid, kFontSizeFieldX, kFontSizeFieldY);
  (void)xdotool({"key", "End", "BackSpace", "BackSpace", "BackSpace"});
  (void)xdotool({"type", "--delay", "30", "18"});
  (void)xdotool({"key", "Return"});
  EXPECT_TRUE(eventually([&] { return user_default("FontSize") == "18.0"; }))
      << user_default("FontSize").value_or("none");

  // A size the terminal cannot draw is brought into range, never stored as typed.
  (void)xdotool({"key", "End", "BackSpace", "BackSpace", "BackSpace"});
  (void)xdotool({"type", "--delay", "30", "0"});
  (void)xdotool({"key", "Return"});
  EXPECT_TRUE(eventually([&] { return user_default("FontSize") == "6.0"; }))
      << user_default("FontSize").value_or("none");

  // The panes take typed commands again once the window is closed.
  click_at(xid, kCloseButtonX, kCloseButtonY);
  EXPECT_TRUE(run_command(xid, "echo after-settings", "after-settings"));
  EXPECT_TRUE(quit(vorn, xid).has_value());
}

// Each click into the font size field selects the size shown, so the size typed replaces it.
TEST_F(VornSettingsWindowUnderWindowManagerTest,
       ASizeTypedIntoTheClickedFieldReplacesTheSizeShown) {
  ASSERT_NO_FATAL_FAILURE(open_ready("typed-size-ready"));
  ASSERT_TRUE(show_cells());
  ASSERT_TRUE(open_settings(kAppearanceItemX, kAppearanceItemY));
  click_at(xid, kFontSizeFieldX, kFontSizeFieldY);
  (void)xdotool({"type", "--delay", "30", "16"});
  (void)xdotool({"key", "Return"});
  EXPECT_TRUE(eventually([&] { return user_default("FontSize") == "16.0"; }))
      << user_default("FontSize").value_or("none");
  // A second click into the field, still focused, selects its text as the first did.
  click_at(xid, kFontSizeFieldX, kFontSizeFieldY);
  (void)xdotool({"type", "--delay", "30", "18"});
  (void)xdotool({"key", "Return"});
  EXPECT_TRUE(eventually([&] { return user_default("FontSize") == "18.0"; }))
      << user_default("FontSize").value_or("none");
  EXPECT_TRUE(quit(vorn, xid).has_value());
}

// The settings file edited by hand while the program runs: the panes take the new size, and
// leaving the font size field, open on the old size while the file changed, stores nothing
// over it.
TEST_F(VornSettingsWindowUnderWindowManagerTest,
       AHandEditOfTheSettingsFileIsAppliedAndNeverWrittenOver) {
  write_user_defaults({{"FontSize", "13.0"}});
  ASSERT_NO_FATAL_FAILURE(open_ready("hand-edit-ready"));
  ASSERT_TRUE(show_cells());
  const int before = cells_width();
  ASSERT_GT(before, 0) << "no cells drawn";

  ASSERT_TRUE(open_settings(kAppearanceItemX, kAppearanceItemY));
  click_at(xid, kFontSizeFieldX, kFontSizeFieldY);
  edit_user_default_by_hand("FontSize", "20.0");
  // The edit shows in the panes behind the window: once the window is closed, the cells are
  // wider. Closing it takes the field's focus away.
  std::this_thread::sleep_for(2s);
  ASSERT_TRUE(window_after_closing()) << "the settings window did not close";
  EXPECT_TRUE(cells_widen_from(before));
  EXPECT_EQ(user_default("FontSize"), "20.0");
  // Later changes made in the program still land in the file.
  press(xid, "ctrl+equal");
  EXPECT_TRUE(eventually([&] { return user_default("FontSize") == "21.0"; }))
      << user_default("FontSize").value_or("none");
  EXPECT_TRUE(quit(vorn, xid).has_value());
}

// "Never" draws the glyphs otherwise than the default does at this screen's scale (the default
// uses thin strokes here): the choice stored in the settings file is drawn from the first frame
// of a new start.
TEST_F(VornSettingsWindowUnderWindowManagerTest, TheStoredThinStrokesChoiceIsDrawnAfterARestart) {
  // The ink of a run of glyphs printed over the cells' colour: the pixels of their band that
  // glyphs touch.
  const auto ink = [&]() -> long {
    const fs::path script =
        root.write("glyphs.sh",
                   "printf '\\033[38;2;255;255;255;48;2;10;200;30m%s\\033[0m\\n' "
                   "WMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWMWM\necho glyphs-shown\n");
    if (!run_command(xid, "bash " + script.string(), "glyphs-shown")) return -1;
    std::optional<Screenshot> shot = still_window();
    std::optional<Box> band = shot ? shot->find(kCellsColour) : std::nullopt;
    if (!band) return -1;
    long inked = 0;
    for (const Rgb& pixel : shot->crop(*band)) inked += pixel != kCellsColour;
    return inked;
  };
  struct Run {
    std::vector<std::pair<std::string, std::string>> defaults;
    long ink = 0;
  };
  Run runs[] = {{{}}, {{{"UseThinStrokes", "\"Never\""}}}};
  for (Run& run : runs) {
    write_user_defaults(run.defaults);
    ASSERT_NO_FATAL_FAILURE(open_ready("strokes-ready"));
    run.ink = ink();
    ASSERT_GT(run.ink, 0) << "no glyphs drawn";
    auto ended = quit(vorn, xid);
    ASSERT_TRUE(ended.has_value()) << ended.error().to_string();
  }
  // The glyphs are drawn otherwise than with the default; had the stored choice been dropped at
  // start, both runs would draw them alike.
  EXPECT_GT(std::abs(runs[1].ink - runs[0].ink) * 100, runs[0].ink * 5)
      << runs[0].ink << " then " << runs[1].ink;
}

// The settings window, a view that has landed, takes the keyboard from the pane it opened over;
// closed with Escape, it gives the keyboard back.
TEST_F(VornSettingsWindowTest, PreferencesFromTheMenuTakeTheKeyboardAndEscapeGivesItBack) {
  ASSERT_NO_FATAL_FAILURE(open_ready("focus-ready"));
  ASSERT_TRUE(show_cells());
  ASSERT_TRUE(open_settings(kPreferencesItemX, kPreferencesItemY));
  // Had the pane kept the keyboard, Return would run this as a command.
  (void)xdotool({"type", "--delay", "30", "stolenkeys"});
  (void)xdotool({"key", "Return"});
  (void)xdotool({"key", "Escape"});
  EXPECT_TRUE(run_command(xid, "echo after-escape", "after-escape"))
      << "the pane did not get the keyboard back";
  EXPECT_TRUE(blocks_of("stolenkeys").empty()) << "the keys reached the shell";
  EXPECT_TRUE(quit(vorn, xid).has_value());
}

TEST_F(VornSettingsWindowTest, AHotkeySavedOnTheFeaturesPageOpensTheHotkeyWindow) {
  ASSERT_NO_FATAL_FAILURE(open_hotkey_recorder("hotkey-ready"));
  (void)xdotool({"key", "ctrl+alt+j"});
  click_at(xid, kSaveButtonX, kSaveButtonY);
  EXPECT_TRUE(eventually([&] {
    return user_default("QuakeModeSettings").value_or("").find(R"("keybinding":{"ctrl":true)") !=
           std::string::npos;
  })) << user_default("QuakeModeSettings").value_or("none");
  // The setting reaches the file just before the program grabs the key, and a press that comes
  // in between goes to the focused window instead.
  EXPECT_TRUE(eventually([&] {
    return started_programs.back().progress->output().stdout_bytes.find(
               "global hotkey ctrl-alt-j registered") != std::string::npos;
  })) << "the hotkey was never registered";

  auto visible_windows = [&] { return static_cast<int>(shown_windows().size()); };
  (void)xdotool({"key", "ctrl+alt+j"});
  EXPECT_TRUE(eventually([&] { return visible_windows() == 2; })) << visible_windows();
  auto ended = quit(vorn, xid);
  ASSERT_TRUE(ended.has_value()) << ended.error().to_string();
  if (HasFailure()) ADD_FAILURE() << output_of(*ended);
}

// DejaVu Sans Mono draws its glyphs unlike the default Hack, at the same cell size here: the
// family shows in the text's pixels, the size in the width of the coloured cells.
TEST_F(VornSettingsWindowTest, TheAppearancePageSetsThePanesFontFamilyAndSize) {
  ASSERT_NO_FATAL_FAILURE(open_ready("family-ready"));
  ASSERT_TRUE(show_cells());
  const std::optional<Screenshot> before = still_window();
  ASSERT_TRUE(before);
  const std::optional<Box> cells = before->find(kCellsColour);
  ASSERT_TRUE(cells) << "no coloured cells";
  // The blocks' text left of the window's buttons, down to the coloured cells.
  const Box text{0, 60, cells->right, cells->bottom};

  ASSERT_TRUE(open_settings(kAppearanceItemX, kAppearanceItemY));
  const std::optional<Screenshot> closed = still_window();
  ASSERT_TRUE(closed);
  click_at(xid, kFontDropdownX, kFontDropdownY);
  // The families are listed in the background: the menu grows past the default item once they
  // are.
  const auto listed = [&] {
    const std::optional<Screenshot> open = Screenshot::of(xvfb.name(), xid);
    return open && open->crop(kLaterFonts) != closed->crop(kLaterFonts);
  };
  ASSERT_TRUE(eventually(listed)) << "the dropdown lists no family but the default";
  (void)xdotool({"key", "Down", "Return"});
  EXPECT_TRUE(eventually([&] { return user_default("FontName") == "\"DejaVu Sans Mono\""; }))
      << user_default("FontName").value_or("none");
  const std::optional<Screenshot> redrawn = window_after_closing();
  ASSERT_TRUE(redrawn) << "the settings window did not close";
  EXPECT_TRUE(redrawn->crop(text) != before->crop(text)) << "the panes' text was not redrawn";

  ASSERT_TRUE(open_settings(kAppearanceItemX, kAppearanceItemY));
  click_at(xid, kFontSizeFieldX, kFontSizeFieldY);
  (void)xdotool({"key", "End", "BackSpace", "BackSpace", "BackSpace"});
  (void)xdotool({"type", "--delay", "30", "16"});
  (void)xdotool({"key", "Return"});
  EXPECT_TRUE(eventually([&] { return user_default("FontSize") == "16.0"; }))
      << user_default("FontSize").value_or("none");
  const std::optional<Screenshot> after = window_after_closing();
  ASSERT_TRUE(after) << "the settings window did not close";
  const std::optional<Box> wider = after->find(kCellsColour);
  ASSERT_TRUE(wider) << "no coloured cells";
  EXPECT_GE(wider->right - wider->left + 1, (cells->right - cells->left + 1) + kCellsShown)
      << "the cells did not grow by a pixel each";
  if (HasFailure()) redrawn->save_for_failure("redrawn");
  EXPECT_TRUE(quit(vorn, xid).has_value());
}

// The open menu's frame holds all four of its rows at once, though the page's content ends
// above its last one.
TEST_F(VornSettingsWindowTest, AnOpenDropdownsFrameHoldsAllItsRowsAtOnce) {
  ASSERT_NO_FATAL_FAILURE(open_ready("dropdown-ready"));
  ASSERT_TRUE(open_settings(kAppearanceItemX, kAppearanceItemY));
  const std::optional<Screenshot> closed = still_window();
  ASSERT_TRUE(closed);
  click_at(xid, kThinStrokesDropdownX, kThinStrokesDropdownY);
  std::optional<Screenshot> open;
  ASSERT_TRUE(eventually([&] {
    open = Screenshot::settled(xvfb.name(), xid);
    return open && open->crop(kThinStrokesMenuRightEdge) != closed->crop(kThinStrokesMenuRightEdge);
  })) << "the menu did not open";
  // The frame's right edge: the column whose pixel at the menu's top differs from the page
  // behind it; it must run unbroken to the last row.
  const Box edge = kThinStrokesMenuRightEdge;
  int longest = 0;
  for (int x = edge.left; x <= edge.right; ++x) {
    const Rgb line = open->at(x, edge.top);
    if (line == closed->at(x, edge.top)) continue;
    int run = 0;
    while (edge.top + run <= edge.bottom && open->at(x, edge.top + run) == line) ++run;
    longest = std::max(longest, run);
  }
  if (longest <= edge.bottom - edge.top) open->save_for_failure("dropdown-frame");
  EXPECT_GT(longest, edge.bottom - edge.top) << "the frame ends " << longest << " px down";
  (void)xdotool({"key", "Escape"});
  EXPECT_TRUE(quit(vorn, xid).has_value());
}

// The key is saved to the key-bindings file of the configuration directory, splits the pane at
// once, and again after a restart, which reads it back from the file.
TEST_F(VornSettingsWindowTest, AKeyRecordedOnTheKeyboardShortcutsPageSplitsThePane) {
  const fs::path config = root.path() / "home";
  extra_environment = {{"VORN_CONFIG_DIR", config.string()}};
  ASSERT_NO_FATAL_FAILURE(open_ready("shortcut-ready"));
  ASSERT_EQ(saved_panes_become(1).size(), 1u);

  ASSERT_NO_FATAL_FAILURE(start_recording_split_pane_right());
  (void)xdotool({"key", "ctrl+alt+shift+u"});
  // "Save" is the last label of the edit form's line: its right end is the rightmost pixel there
  // unlike the line's fill.
  const std::optional<Screenshot> form = still_window();
  ASSERT_TRUE(form);
  const Rgb fill = form->at(kFirstShortcutX - 50, kEditButtonsY);
  int save_right = kShortcutRowsRight;
  while (save_right > kFirstShortcutX && form->at(save_right, kEditButtonsY) == fill) --save_right;
  if (save_right <= kFirstShortcutX) {
    form->save_for_failure("form");
    auto ended = quit(vorn, xid);
    FAIL() << "no edit form; " << (ended ? output_of(*ended) : ended.error().to_string());
  }
  click_at(xid, save_right - 8, kEditButtonsY);

  const fs::path file = config / ".vorn" / "keybindings.yaml";
  const auto stored = [&] {
    std::ifstream in(file);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  EXPECT_TRUE(eventually([&] {
    return stored() == "pane_group:add_right: \"ctrl-alt-shift-U\"\n";
  })) << stored();

  click_at(xid, kCloseButtonX, kCloseButtonY);
  press(xid, "ctrl+alt+shift+u");
  EXPECT_EQ(saved_panes_become(2).size(), 2u) << "the new key did not split the pane";
  if (HasFailure()) form->save_for_failure("form");
  ASSERT_TRUE(quit(vorn, xid).has_value());

  // The file is read back at the next start: the key splits the restored panes again.
  vorn = start();
  xid = window();
  ASSERT_FALSE(xid.empty()) << "no window after the restart";
  ASSERT_TRUE(eventually([&] { return shells_ready(); }, kProgramStartWait));
  press(xid, "ctrl+alt+shift+u");
  EXPECT_EQ(saved_panes_become(3).size(), 3u) << "the stored key did not split the pane";
  EXPECT_TRUE(quit(vorn, xid).has_value());
}

// The Keyboard shortcuts page opened from the menu takes the typing in its search at once, as it
// does when its sidebar button is clicked: the rows filter to the typed command.
TEST_F(VornSettingsWindowTest, TheKeyboardShortcutsPageFromTheMenuSearchesWhatIsTyped) {
  ASSERT_NO_FATAL_FAILURE(open_ready("shortcuts-menu-ready"));
  ASSERT_TRUE(show_cells());
  ASSERT_TRUE(open_settings(kShortcutsItemX, kShortcutsItemY));
  const Box rows{kFirstShortcutX - 100, kFirstShortcutY - 60, kShortcutRowsRight, 600};
  const std::optional<Screenshot> before = still_window();
  ASSERT_TRUE(before);
  (void)xdotool({"type", "--delay", "30", "Split pane right"});
  const std::optional<Screenshot> after = still_window();
  ASSERT_TRUE(after);
  EXPECT_NE(after->crop(rows), before->crop(rows)) << "the typing reached no search";
  if (HasFailure()) after->save_for_failure("shortcuts-page");
  EXPECT_TRUE(quit(vorn, xid).has_value());
}

// A global hotkey is grabbed for the whole display: a plain letter would be taken from every
// program. The recorder refuses it, says why, and the letter keeps reaching the shell.
TEST_F(VornSettingsWindowTest, ARecordedLetterIsRefusedAndStaysTyped) {
  ASSERT_NO_FATAL_FAILURE(open_hotkey_recorder("letter-ready"));
  const std::optional<Screenshot> asking = still_window();
  ASSERT_TRUE(asking);
  (void)xdotool({"key", "a"});
  // The prompt gives way to the reason the key was refused.
  const bool answered = eventually([&] {
    const std::optional<Screenshot> shot = still_window();
    return shot && shot->crop(kHotkeyPrompt) != asking->crop(kHotkeyPrompt);
  });
  EXPECT_TRUE(answered) << "the recorder said nothing";
  click_at(xid, kSaveButtonX, kSaveButtonY);
  click_at(xid, kCloseButtonX, kCloseButtonY);

  EXPECT_TRUE(run_command(xid, "echo bab", "bab"));
  EXPECT_EQ(user_default("QuakeModeSettings").value_or("").find(R"("key":"a")"), std::string::npos)
      << user_default("QuakeModeSettings").value_or("none");
  auto ended = quit(vorn, xid);
  ASSERT_TRUE(ended.has_value()) << ended.error().to_string();
  EXPECT_EQ(ended->stdout_bytes.find("global hotkey a registered"), std::string::npos);
  if (HasFailure()) ADD_FAILURE() << output_of(*ended);
}

// A settings file written by hand or by an older version may hold such a hotkey: it is logged
// and left ungrabbed.
TEST_F(VornSettingsWindowTest, AStoredHotkeyWithoutAModifierIsNotGrabbed) {
  write_user_defaults(
      {{"QuakeModeEnabled", "true"},
       {"QuakeModeSettings",
        quake_mode_settings(
            R"("ctrl":false,"alt":false,"shift":false,"cmd":false,"meta":false,"key":"b")")}});
  ASSERT_NO_FATAL_FAILURE(open_ready("stored-ready"));
  EXPECT_TRUE(run_command(xid, "echo bab", "bab"));
  auto ended = quit(vorn, xid);
  ASSERT_TRUE(ended.has_value()) << ended.error().to_string();
  EXPECT_NE(
      ended->stdout_bytes.find("global hotkey b ignored: it needs a modifier other than Shift"),
      std::string::npos)
      << output_of(*ended);
  EXPECT_EQ(ended->stdout_bytes.find("global hotkey b registered"), std::string::npos);
}

// Ctrl+Shift+T belongs to the menu's New Tab, which takes it before any binding: recording it
// for another command shows the clash before anything is saved.
TEST_F(VornSettingsWindowTest, AKeyTheMenuOwnsShowsAsAClashWhileRecording) {
  ASSERT_NO_FATAL_FAILURE(open_ready("clash-ready"));
  ASSERT_NO_FATAL_FAILURE(start_recording_split_pane_right());
  const std::optional<Screenshot> before = still_window();
  ASSERT_TRUE(before);
  EXPECT_FALSE(before->find(kConflictColour)) << "a clash before any key was recorded";
  (void)xdotool({"key", "ctrl+shift+t"});
  std::optional<Screenshot> recorded;
  EXPECT_TRUE(eventually([&] {
    recorded = still_window();
    return recorded && recorded->find(kConflictColour).has_value();
  })) << "no clash shown";
  if (HasFailure() && recorded) recorded->save_for_failure("recorded");
  EXPECT_TRUE(quit(vorn, xid).has_value());
}

// A hand edit of the settings file as users of other terminals write it, while the program runs:
// a number is applied, a value that cannot be read costs that value only and the window tells of
// it, and after a restart every other setting, the hotkey and its grab among them, is still
// there.
TEST_F(VornSettingsWindowTest, AHandEditedNumberIsAppliedAndABadValueCostsOnlyItself) {
  write_user_defaults(
      {{"FontSize", "13.0"},
       {"QuakeModeEnabled", "true"},
       {"QuakeModeSettings",
        quake_mode_settings(
            R"("ctrl":true,"alt":true,"shift":false,"cmd":false,"meta":false,"key":"j")")}});
  ASSERT_NO_FATAL_FAILURE(open_ready("numbers-ready"));
  ASSERT_TRUE(show_cells());
  const int before = cells_width();
  ASSERT_GT(before, 0) << "no cells drawn";

  edit_user_default_by_hand("FontSize", 20);
  EXPECT_TRUE(cells_widen_from(before));

  // A switch written as a word: the window says so, the size stays applied.
  std::optional<Screenshot> shown;
  edit_user_default_by_hand("CopyOnSelect", "maybe");
  EXPECT_TRUE(eventually([&] {
    shown = Screenshot::of(xvfb.name(), xid);
    return shown && shown->error_toast_pixels() > 2000;
  })) << "no toast";
  if (HasFailure() && shown) shown->save_for_failure("no-toast");
  EXPECT_GT(cells_width() * 13, before * 18);
  auto ended = quit(vorn, xid);
  ASSERT_TRUE(ended.has_value()) << ended.error().to_string();
  const std::string told = "CopyOnSelect maybe was ignored (it is not JSON)";
  EXPECT_NE(ended->stdout_bytes.find(told), std::string::npos) << output_of(*ended);

  // The file holds what the user wrote, where they wrote it.
  const nlohmann::json file = user_defaults_file();
  ASSERT_TRUE(file.is_object()) << file;
  EXPECT_EQ(file.value("FontSize", nlohmann::json()), 20) << file;
  EXPECT_EQ(file.value("CopyOnSelect", nlohmann::json()), "maybe") << file;

  // The next start keeps every other setting: the size, and the hotkey, grabbed again.
  ASSERT_NO_FATAL_FAILURE(open_ready("numbers-restarted"));
  // Told with the first frames, for ten seconds.
  EXPECT_TRUE(eventually([&] {
    shown = Screenshot::of(xvfb.name(), xid);
    return shown && shown->error_toast_pixels() > 2000;
  })) << "no toast at the start";
  ASSERT_TRUE(show_cells());
  EXPECT_TRUE(cells_widen_from(before));
  EXPECT_TRUE(eventually([&] {
    return started_programs.back().progress->output().stdout_bytes.find(
               "global hotkey ctrl-alt-j registered") != std::string::npos;
  })) << "the hotkey was not grabbed after the restart";
  ended = quit(vorn, xid);
  ASSERT_TRUE(ended.has_value()) << ended.error().to_string();
  EXPECT_NE(ended->stdout_bytes.find(told), std::string::npos) << output_of(*ended);
}

// The font size field says under it when what was typed is not a number, and when it was brought
// into the sizes the terminal can draw.
TEST_F(VornSettingsWindowTest, TheFontSizeFieldSaysWhenATypedSizeWasRefusedOrBroughtIntoRange) {
  ASSERT_NO_FATAL_FAILURE(open_ready("field-note-ready"));
  ASSERT_TRUE(show_cells());
  ASSERT_TRUE(open_settings(kAppearanceItemX, kAppearanceItemY));
  const auto note_pixels = [&] {
    const std::optional<Screenshot> shot = still_window();
    if (!shot) return -1;
    int count = 0;
    for (const Rgb& p : shot->crop(kFontSizeNote))
      count += p.r > 150 && p.r > p.g + 80 && p.r > p.b + 80;
    return count;
  };
  const int quiet = note_pixels();
  ASSERT_GE(quiet, 0);
  EXPECT_EQ(quiet, 0) << "a note before anything was typed";
  for (const char* typed : {"abc", "700"}) {
    SCOPED_TRACE(typed);
    click_at(xid, kFontSizeFieldX, kFontSizeFieldY);
    (void)xdotool({"key", "End", "BackSpace", "BackSpace", "BackSpace"});
    (void)xdotool({"type", "--delay", "30", typed});
    (void)xdotool({"key", "Return"});
    int shown = 0;
    EXPECT_TRUE(eventually([&] { return (shown = note_pixels()) > 20; })) << shown;
    if (HasFailure()) {
      if (const std::optional<Screenshot> shot = still_window()) shot->save_for_failure("no-note");
    }
  }
  EXPECT_EQ(user_default("FontSize"), "72.0");
  // An accepted size takes the note away.
  click_at(xid, kFontSizeFieldX, kFontSizeFieldY);
  (void)xdotool({"key", "End", "BackSpace", "BackSpace", "BackSpace"});
  (void)xdotool({"type", "--delay", "30", "14"});
  (void)xdotool({"key", "Return"});
  EXPECT_TRUE(eventually([&] { return note_pixels() == 0; }));
  EXPECT_TRUE(quit(vorn, xid).has_value());
}

// Escape closes the settings window wherever the keyboard is in it: a text field with nothing
// to clear, or a dropdown whose menu has just closed.
TEST_F(VornSettingsWindowTest, EscapeClosesTheWindowFromAFieldAndFromADropdown) {
  ASSERT_NO_FATAL_FAILURE(open_ready("escape-ready"));
  ASSERT_TRUE(show_cells());
  const auto closed = [&] {
    return eventually([&] {
      const std::optional<Screenshot> shot = Screenshot::of(xvfb.name(), xid);
      return shot && shot->find(kCellsColour).has_value();
    });
  };
  ASSERT_TRUE(open_settings(kAppearanceItemX, kAppearanceItemY));
  click_at(xid, kFontSizeFieldX, kFontSizeFieldY);
  ASSERT_TRUE(still_window());
  (void)xdotool({"key", "Escape"});
  EXPECT_TRUE(closed()) << "Escape in the font size field left the window open";

  ASSERT_TRUE(open_settings(kAppearanceItemX, kAppearanceItemY));
  click_at(xid, kFontDropdownX, kFontDropdownY);
  ASSERT_TRUE(still_window());
  // The first Escape closes the dropdown's menu, the second the window.
  (void)xdotool({"key", "Escape"});
  ASSERT_TRUE(still_window());
  (void)xdotool({"key", "Escape"});
  EXPECT_TRUE(closed()) << "Escape after the dropdown left the window open";
  EXPECT_TRUE(run_command(xid, "echo after-escape", "after-escape"));
  EXPECT_TRUE(quit(vorn, xid).has_value());
}

// A size of 0 in the settings file hid all text, 700 brought the program down at every start:
// each is brought into the drawable range where the file is read.
TEST_F(VornSettingsWindowTest, SizesOutOfRangeInTheSettingsFileStillDrawText) {
  struct Case {
    const char* key;
    const char* stored;
    const char* warning;
  };
  const Case cases[] = {
      {"FontSize", "0", "FontSize 0 is out of range; using 6"},
      {"FontSize", "700", "FontSize 700 is out of range; using 72"},
      {"LineHeightRatio", "-2", "LineHeightRatio -2 is out of range; using 0.8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + c.stored);
    write_user_defaults({{c.key, c.stored}});
    ASSERT_NO_FATAL_FAILURE(open_ready(std::string("sized-ready-") + c.stored));
    ASSERT_TRUE(show_cells(4));
    // Four cells of a drawable size: each between the smallest and the largest size's width.
    std::optional<Box> cells;
    EXPECT_TRUE(eventually([&] {
      const std::optional<Screenshot> shot = still_window();
      cells = shot ? shot->find(kCellsColour) : std::nullopt;
      return cells.has_value();
    })) << "no cells drawn";
    if (cells) {
      const int width = cells->right - cells->left + 1;
      EXPECT_GE(width, 4 * 3) << width;
      EXPECT_LE(width, 4 * 50) << width;
    }
    // The program stays up past the moment it used to quit.
    std::this_thread::sleep_for(3s);
    EXPECT_TRUE(run_command(xid, "echo still-up", "still-up"));
    auto ended = quit(vorn, xid);
    ASSERT_TRUE(ended.has_value()) << ended.error().to_string();
    EXPECT_TRUE(ended_cleanly(*ended));
    EXPECT_NE(ended->stdout_bytes.find(c.warning), std::string::npos) << output_of(*ended);
  }
}

}  // namespace
}  // namespace vorn::e2e
