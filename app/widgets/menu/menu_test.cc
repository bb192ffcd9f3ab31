/*
 * Runs a menu inside a host view, drives it with keys, clicks and direct updates, and compares
 * what the owner and the event subscriber log. Every test calls open first: it registers the
 * bindings, builds the host and fills menu_handle, which menu() dereferences without a check. Log
 * lines are compared as whole lists, so an extra event or a changed order fails a test just as a
 * missing one does.
 */
#include "app/widgets/menu/menu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/settings/theme/element_fill.h"
#include "app/settings/theme/vorn_theme_config.h"
#include "app/widgets/menu/menu_bindings.h"
#include "app/widgets/testing/widget_fixture.h"

namespace vorn::menu {
namespace {

using widget_testing::Host;
using widget_testing::Pick;
using widget_testing::Plain;
using Strings = std::vector<std::string>;
using PickMenu = Menu<Pick>;
using MenuHost = Host<PickMenu, Pick>;

// The label doubles as the Pick's name, so a log line such as "owner Pick(C)" tells which entry
// was chosen.
MenuItem<Pick> entry(std::string label, bool disabled = false) {
  auto fields = MenuItemFields<Pick>::create(label).with_on_select_action(Pick{label});
  fields.disabled = disabled;
  return MenuItem<Pick>::item(std::move(fields));
}

// [A, separator, B (disabled), C], as a context menu is made.
std::vector<MenuItem<Pick>> context_rows() {
  // Separators count as rows, so C is row 3, and a step down from A passes over rows 1 and 2.
  return {entry("A"), MenuItem<Pick>::separator(), entry("B", true), entry("C")};
}

class MenuTest : public widget_testing::WidgetTest {
 protected:
  void open(std::vector<MenuItem<Pick>> rows, std::optional<float> max_height = std::nullopt) {
    // Without these bindings the up, down and escape presses in the tests would have no menu
    // action to trigger.
    init(app);
    host = open_host<PickMenu, Pick>(
        [&](vuvodo::ViewContext<MenuHost>& cx) {
          // The handle is kept as well as returned, so that tests can reach the menu directly and
          // not only through its host.
          menu_handle = cx.add_typed_action_view<PickMenu>([&](vuvodo::ViewContext<PickMenu>& mcx) {
            PickMenu menu = PickMenu(settings.receiver, 186, mcx).with_outline_border();
            if (max_height) menu = std::move(menu).with_max_height(*max_height);
            menu.set_items(std::move(rows));
            return menu;
          });
          return *menu_handle;
        },
        {300, 240}, {20, 20, 0, 0});
    // Key presses are meant for the menu, so it takes the focus first. The log is cleared after
    // that, which leaves out whatever opening and focusing wrote, and a test sees only its own
    // lines.
    focus(menu());
    log->clear();
  }

  const vuvodo::ViewHandle<PickMenu>& menu() const { return *menu_handle; }
  std::optional<Selection> selection() {
    return app.update(
        [&](vuvodo::MutableAppContext& store) { return store.view(menu()).selection(); });
  }
  template <typename F>
  void update_menu(F&& f) {
    app.update([&](vuvodo::MutableAppContext& store) { menu().update(store, f); });
  }
  // The menu's frame: the one rectangle with an outline.
  std::optional<vuvodo::scene::Rect> frame_rect() {
    // Returns the first match, which relies on open giving the menu an outline and on nothing
    // drawn earlier having one.
    for (const auto& layer : last_frame().layers()) {
      for (const auto& rect : layer.rects) {
        if (rect.border.width > 0) return rect;
      }
    }
    return std::nullopt;
  }

  std::optional<vuvodo::ViewHandle<MenuHost>> host;
  std::optional<vuvodo::ViewHandle<PickMenu>> menu_handle;
};

TEST_F(MenuTest, TheArrowKeysWrapAndSkipWhatCannotBeChosen) {
  open(context_rows());
  // The first press starts from no selection and takes row 0. The second skips to row 3, the third
  // wraps to 0, and the two ups go back the same way: 0 to 3, then 3 to 0.
  const std::vector<std::pair<const char*, Selection>> steps = {
      {"down", {0, 0}}, {"down", {3, 0}}, {"down", {0, 0}}, {"up", {3, 0}}, {"up", {0, 0}}};
  for (const auto& [key, expected] : steps) {
    EXPECT_EQ(logged([&, key = key] { press(key); }), Strings{"event SelectionChanged"}) << key;
    EXPECT_EQ(selection(), expected) << key;
  }
}

TEST_F(MenuTest, EnterHandsTheOwnerItsActionBetweenTheSelectionAndTheClose) {
  open(context_rows());
  // Down selects A at row 0, then up wraps past the top to C at row 3.
  press("down");
  press("up");
  // The owner's action comes first, so an owner acts on the choice before it hears that the menu
  // closes.
  const Strings chosen = {"owner Pick(C)", "event SelectionChanged", "event Close"};
  EXPECT_EQ(logged([&] { press("enter"); }), chosen);
  // Modifiers are not looked at.
  EXPECT_EQ(logged([&] { press("shift-enter"); }), chosen);
  // Closing does not clear the selection, which is why the second enter could choose C again.
  EXPECT_EQ(selection(), (Selection{3, 0}));
}

TEST_F(MenuTest, AClickChoosesAnEnabledEntryOnly) {
  open(context_rows());
  EXPECT_EQ(logged([&] { click_saved("C"); }),
            (Strings{"owner Pick(C)", "event SelectionChanged", "event Close"}));
  EXPECT_EQ(selection(), (Selection{3, 0}));
  // render_fields attaches no click handler to a disabled entry, so not even a Close is logged.
  EXPECT_EQ(logged([&] { click_saved("B"); }), Strings{}) << "B is disabled";
}

TEST_F(MenuTest, TheCopyButtonOfADisabledEntryStillActsAndLeavesTheSelection) {
  auto copyable = MenuItemFields<Pick>::create("Prompt");
  copyable.disabled = true;
  // The button carries its own action; the entry itself has none.
  copyable.icon = MenuIcon<Pick>{Pick{"copied"}, {}};
  open({entry("A"), MenuItem<Pick>::item(copyable)});
  // Selects A, so that the last check can show that the button, on row 1, did not move the
  // selection.
  press("down");
  auto row = saved_position("Prompt");
  ASSERT_TRUE(row);
  // 16 wide at the row's end, inside its 14 of padding.
  const vuvodo::Vector2F button{row->max.x - 14 - 8, (row->min.y + row->max.y) / 2};
  // Unlike a choice, the button's action logs no SelectionChanged between the owner's line and the
  // Close.
  EXPECT_EQ(logged([&] { click(button); }), (Strings{"owner Pick(copied)", "event Close"}));
  EXPECT_EQ(logged([&] { click({row->min.x + 20, button.y}); }), Strings{}) << "the label";
  EXPECT_EQ(selection(), (Selection{0, 0}));
}

TEST_F(MenuTest, EnterWithoutAChosenActionDoesNothing) {
  // No action is set, so action_at returns none for this row although it is enabled and can be
  // selected.
  auto silent = MenuItem<Pick>::item(MenuItemFields<Pick>::create("Silent"));
  open({silent, MenuItem<Pick>::separator(), entry("A")});
  EXPECT_EQ(logged([&] { press("enter"); }), Strings{}) << "nothing selected";
  press("down");
  EXPECT_EQ(logged([&] { press("enter"); }), Strings{}) << "an entry without an action";
  // The arrow keys skip a separator, but an index is taken as given, so this is the way to put the
  // selection on one.
  update_menu([](PickMenu& m, PickMenu::Cx& cx) { m.select(SelectIndex{1, 0}, cx); });
  EXPECT_EQ(logged([&] { press("enter"); }), Strings{}) << "a separator";
}

TEST_F(MenuTest, EscapeAndAClickOutsideCloseOnceAndKeepTheSelection) {
  open(context_rows());
  press("down");
  EXPECT_EQ(logged([&] { press("escape"); }), Strings{"event Close"});
  // The host is 300 by 240 and the menu 186 wide, so a point near the lower right corner lies
  // outside the menu.
  EXPECT_EQ(logged([&] { click({290, 230}); }), Strings{"event Close"});
  EXPECT_EQ(selection(), (Selection{0, 0}));
}

TEST_F(MenuTest, LosingTheFocusTellsTheOwner) {
  open(context_rows());
  // A second view in the same window gives the focus somewhere to go; it writes to the same log,
  // so the order of the two lines can be checked.
  auto other = app.update([&](vuvodo::MutableAppContext& store) {
    return store.add_view<Plain>(window_id, [&](vuvodo::ViewContext<Plain>&) {
      return Plain{"other", log};
    });
  });
  EXPECT_EQ(logged([&] { focus(other); }), (Strings{"other focused", "event Blurred"}));
}

TEST_F(MenuTest, SelectingByNameTakesTheFirstSingleEntryWithExactlyThatLabel) {
  auto cell = MenuItemFields<Pick>::create("Copy");
  // The cell labelled "Copy" in row 1 must be passed over because it is not a single entry. Rows 3
  // and 4 both match, and the first of them wins.
  open({entry("X"), MenuItem<Pick>::items_row({cell}), entry("Y"), entry("Copy"), entry("Copy")});
  EXPECT_EQ(
      logged([&] {
        update_menu([](PickMenu& m, PickMenu::Cx& cx) { m.set_selected_by_name("Copy", cx); });
      }),
      Strings{"event SelectionChanged"});
  EXPECT_EQ(selection(), (Selection{3, 0}));
  // The comparison is case-sensitive. A name that matches nothing logs no event and leaves row 3
  // selected.
  EXPECT_EQ(
      logged([&] {
        update_menu([](PickMenu& m, PickMenu::Cx& cx) { m.set_selected_by_name("copy", cx); });
      }),
      Strings{});
  EXPECT_EQ(selection(), (Selection{3, 0}));
}

TEST_F(MenuTest, ReplacingTheRowsClearsTheSelection) {
  open(context_rows());
  // Two presses reach row 3, which the single new row does not have, so a selection that survived
  // would point past the rows.
  press("down");
  press("down");
  update_menu([](PickMenu& m, PickMenu::Cx& cx) {
    m.set_items({entry("Only")});
    cx.notify();
  });
  EXPECT_EQ(selection(), std::nullopt);
  EXPECT_EQ(logged([&] { press("enter"); }), Strings{});
  press("down");
  EXPECT_EQ(selection(), (Selection{0, 0}));
}

TEST_F(MenuTest, AMenuWithoutRowsNeverSelectsOne) {
  open({});
  // The event reports that a step ran, so it comes even though there is still nothing to select.
  EXPECT_EQ(logged([&] { press("down"); }), Strings{"event SelectionChanged"});
  EXPECT_EQ(selection(), std::nullopt);
  EXPECT_EQ(logged([&] { press("enter"); }), Strings{});
  update_menu([](PickMenu& m, PickMenu::Cx& cx) {
    // Index 7 lies past zero rows, so next_selection yields none; the action goes straight to the
    // menu, without a key.
    m.handle_action(MenuAction{MenuSelect{SelectIndex{7, 0}}}, cx);
    EXPECT_EQ(m.selected_item(), std::nullopt);
  });
  // The frame alone: 186 wide, 18 of padding and the 1-pixel outline tall.
  const auto frame = frame_rect();
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->bounds.size(), (vuvodo::Vector2F{186, 20}));
}

TEST_F(MenuTest, TheOutlineFollowsTheThemeChosenLater) {
  open(context_rows());
  // The menu was given its outline under the earlier theme, so colours fixed at that time would
  // show up here as a mismatch.
  settings.sender.update([](settings::Settings& s) {
    s.replace_theme(theme::built_in_theme(theme::ThemeKind::Light));
  });
  // Read after the update, so the expected colours come from the light theme.
  const ui_builder::UiBuilder light = settings.receiver.read()->ui_builder;
  // Asks for a redraw, so that frame_rect looks at a frame drawn with the new theme.
  update_menu([](PickMenu&, PickMenu::Cx& cx) { cx.notify(); });
  const auto frame = frame_rect();
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->border.fill, theme::to_element_fill(light.outline_color()));
  EXPECT_EQ(frame->background, theme::to_element_fill(light.overlay_background()));
}

TEST_F(MenuTest, ARowOfCellsIsWalkedCellByCell) {
  auto swatch = [](const char* name) {
    auto cell = MenuItemFields<Pick>::create_with_icon("svg/ellipse.svg",
                                                       theme::Fill::solid({200, 40, 40, 255}))
                    .with_on_select_action(Pick{name});
    cell.accent_highlight = false;
    return cell;
  };
  open(
      {entry("P"), MenuItem<Pick>::items_row({swatch("x"), swatch("y"), swatch("z")}), entry("Q")});
  // Five presses cover the whole menu: P, the three cells from left to right, then Q.
  for (Selection expected :
       {Selection{0, 0}, Selection{1, 0}, Selection{1, 1}, Selection{1, 2}, Selection{2, 0}}) {
    press("down");
    EXPECT_EQ(selection(), expected);
  }
  // From Q the first up enters the row at its last cell, z, and the second moves to y, whose own
  // action enter then hands over.
  press("up");
  press("up");
  EXPECT_EQ(logged([&] { press("enter"); }),
            (Strings{"owner Pick(y)", "event SelectionChanged", "event Close"}));
}

TEST_F(MenuTest, AHeightLimitScrollsTheSelectedRowIntoView) {
  std::vector<MenuItem<Pick>> rows;
  for (int i = 0; i < 30; ++i) rows.push_back(entry("Row " + std::to_string(i)));
  open(std::move(rows), 140);
  // A saved position stands for a row that was drawn: row 25 of 30 lies beyond the 140 limit until
  // selecting it scrolls it into view.
  EXPECT_FALSE(saved_position("Row 25"));
  update_menu([](PickMenu& m, PickMenu::Cx& cx) { m.select(SelectIndex{25, 0}, cx); });
  EXPECT_TRUE(saved_position("Row 25"));
  EXPECT_EQ(logged([&] { press("enter"); }),
            (Strings{"owner Pick(Row 25)", "event SelectionChanged", "event Close"}));
}

}  // namespace
}  // namespace vorn::menu
