/*
 * Drives a dropdown inside a host view with clicks, keys and settings changes, then checks its
 * state, what was drawn and which actions reached the owner. The fixture opens the window with
 * three choices; tests change the dropdown through update and look at it through read. The label
 * and the menu's selection are checked separately, because the dropdown keeps its own copy of the
 * chosen row and the two can differ.
 */
#include "app/widgets/dropdown/dropdown.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/widgets/menu/menu_bindings.h"
#include "app/widgets/testing/widget_fixture.h"
#include "ui/ui_components/component_test_support.h"

namespace vorn::dropdown {
namespace {

using widget_testing::Host;
using widget_testing::Pick;
using widget_testing::Plain;
using Strings = std::vector<std::string>;
using PickDropdown = Dropdown<Pick>;
using DropdownHost = Host<PickDropdown, Pick>;

// The action of each choice carries its label, so a logged "owner Pick(Two)" tells which label was
// chosen.
std::vector<DropdownItem<Pick>> choices(std::vector<std::string> labels) {
  std::vector<DropdownItem<Pick>> items;
  for (auto& label : labels) items.push_back({label, Pick{label}, std::nullopt});
  return items;
}

TEST(DropdownItemTest, AChoiceBecomesAnEntryThatHandsOnItsActionInItsOwnFont) {
  const auto family = vuvodo::fonts::FamilyId{7};
  const auto row = to_menu_item(DropdownItem<Pick>{"Hack", Pick{"hack"}, family});
  const auto* fields = row.as_item();
  ASSERT_NE(fields, nullptr);
  EXPECT_EQ(*fields->label_text(), "Hack");
  EXPECT_EQ(fields->font_family, family);
  ASSERT_TRUE(fields->on_select_action);
  // The row holds the dropdown's action, with the owner's Pick wrapped inside; handle_action
  // unwraps it before sending it up.
  const auto* chosen =
      std::get_if<DropdownAction<Pick>::SelectActionAndClose>(&fields->on_select_action->value);
  ASSERT_NE(chosen, nullptr);
  EXPECT_EQ(chosen->action, Pick{"hack"});
  EXPECT_FALSE(fields->disabled);
  EXPECT_TRUE(fields->accent_highlight);
}

class DropdownTest : public widget_testing::WidgetTest {
 protected:
  void SetUp() override {
    menu::init(app);
    open_host<PickDropdown, Pick>(
        [&](vuvodo::ViewContext<DropdownHost>& cx) {
          dropdown = cx.add_typed_action_view<PickDropdown>(
              [&](PickDropdown::Cx& dcx) { return PickDropdown::create(settings.receiver, dcx); });
          return *dropdown;
        },
        {300, 260}, {10, 10, 0, 0});
    update([](PickDropdown& d, PickDropdown::Cx& cx) {
      d.set_items(choices({"One", "Two", "Three"}), cx);
    });
    // Entries logged while opening and filling are dropped, so they don't mix with those a test
    // causes.
    log->clear();
  }

  template <typename F>
  void update(F&& f) {
    app.update([&](vuvodo::MutableAppContext& store) { dropdown->update(store, f); });
  }
  // The plain auto return type drops references, so the caller gets a value that doesn't depend on
  // access to the store.
  template <typename F>
  auto read(F&& f) {
    return app.update([&](vuvodo::MutableAppContext& store) { return f(store.view(*dropdown)); });
  }
  std::string label() {
    return read([](const PickDropdown& d) {
      const auto* fields = d.selected_item() ? d.selected_item()->as_item() : nullptr;
      return fields != nullptr ? *fields->label_text() : std::string("<none>");
    });
  }
  bool expanded() {
    return read([](const PickDropdown& d) { return d.is_expanded(); });
  }
  // Asks the menu itself: set_items resets this selection but leaves the dropdown's selected_item
  // as it was.
  std::optional<menu::Selection> menu_selection() {
    return app.update([&](vuvodo::MutableAppContext& store) {
      return store.view(store.view(*dropdown).menu()).selection();
    });
  }
  std::string top_bar_id() {
    return read([](const PickDropdown& d) { return d.top_bar_position_id(); });
  }

  std::optional<vuvodo::ViewHandle<PickDropdown>> dropdown;
};

TEST_F(DropdownTest, ANewDropdownIsCollapsedWithAnEmptyThirtyPixelTopBar) {
  EXPECT_FALSE(expanded());
  EXPECT_EQ(label(), "<none>");
  auto bar = saved_position(top_bar_id());
  ASSERT_TRUE(bar);
  // The bar's minimum and maximum height are both kTopBarHeight, so an empty label can't shrink
  // it.
  EXPECT_FLOAT_EQ(bar->size().y, 30);
  EXPECT_FALSE(saved_position("One")) << "the menu is not drawn while collapsed";
}

// Nothing but the dropdown itself may notice the change: its owner need not redraw it.
TEST_F(DropdownTest, ANewThemeRedrawsItInTheThemesColours) {
  // Colours without their alpha: the button draws its icon at an opacity of its own.
  auto chevron_colour = [&] {
    const auto icons = vuvodo::ui_components::testing::all_icons(last_frame());
    // EXPECT_EQ doesn't stop the lambda, so the next line still has to guard back() against an
    // empty list.
    EXPECT_EQ(icons.size(), 1u);
    base::ColorU colour = icons.empty() ? base::ColorU{} : icons.back().color;
    colour.a = 255;
    return colour;
  };
  // Derives the colour as render_top_bar does, from the settings at the time of the call, so it
  // follows a theme change.
  auto theme_text = [&] {
    const ui_builder::UiBuilder& builder = settings.receiver.read()->ui_builder;
    base::ColorU colour = builder.theme.main_text_color(builder.overlay_background()).into_solid();
    colour.a = 255;
    return colour;
  };
  platform->run_until_idle();
  EXPECT_EQ(chevron_colour(), theme_text());
  const base::ColorU dark = theme_text();
  settings.sender.update(
      [](settings::Settings& next) { next.toggle_theme(theme::ThemeKind::Light); });
  // The redraw comes from the settings stream spawned in create, which has to run before the frame
  // is looked at.
  platform->run_until_idle();
  // If both themes gave the same text colour, the last check would pass without a redraw.
  ASSERT_NE(theme_text(), dark);
  EXPECT_EQ(chevron_colour(), theme_text());
}

// The menu opened after a theme change is drawn in the new theme, not in the one it was first
// drawn with.
TEST_F(DropdownTest, ItsMenuIsDrawnInTheThemeOfTheMoment) {
  // The frame colour is worked out anew on each call, so after the change it looks for the new
  // theme's background.
  const auto menu_frame_drawn = [&] {
    const vuvodo::Fill frame =
        theme::to_element_fill(settings.receiver.read()->ui_builder.overlay_background());
    const auto rects = vuvodo::ui_components::testing::all_rects(last_frame());
    return std::any_of(rects.begin(), rects.end(),
                       [&](const vuvodo::scene::Rect& rect) { return rect.background == frame; });
  };
  click_saved(top_bar_id());
  ASSERT_TRUE(menu_frame_drawn());
  press("escape");
  settings.sender.update(
      [](settings::Settings& next) { next.toggle_theme(theme::ThemeKind::Light); });
  platform->run_until_idle();
  click_saved(top_bar_id());
  EXPECT_TRUE(menu_frame_drawn());
}

TEST_F(DropdownTest, ClickingTheTopBarOpensTheMenuRightBelowItAndEscapeClosesIt) {
  click_saved(top_bar_id());
  EXPECT_TRUE(expanded());
  auto bar = saved_position(top_bar_id());
  auto first = saved_position("One");
  ASSERT_TRUE(bar && first);
  // Below the bar by the menu's outline and its top padding, at the bar's left edge.
  EXPECT_FLOAT_EQ(first->min.y, bar->max.y + 1 + 9);
  EXPECT_FLOAT_EQ(first->min.x, bar->min.x + 1);

  // Opening moved the focus to the menu, so the key reaches it without a click inside.
  press("escape");
  EXPECT_FALSE(expanded());
}

TEST_F(DropdownTest, AChoiceReachesTheOwnerOnceAndBecomesTheLabel) {
  click_saved(top_bar_id());
  // The menu records the selection before the owner's action is sent, and closing afterwards sends
  // nothing more to the owner, hence one entry.
  EXPECT_EQ(logged([&] { click_saved("Two"); }), Strings{"owner Pick(Two)"});
  EXPECT_EQ(label(), "Two");
  EXPECT_FALSE(expanded());

  click_saved(top_bar_id());
  // The menu reopens with "Two" selected at row 1, so one step down gives row 2, "Three". Enter
  // uses the action captured when the menu was last drawn.
  press("down");
  EXPECT_EQ(logged([&] { press("enter"); }), Strings{"owner Pick(Three)"});
  EXPECT_EQ(label(), "Three");
  EXPECT_FALSE(expanded());
}

TEST_F(DropdownTest, MovingTheFocusAwayCollapsesIt) {
  click_saved(top_bar_id());
  auto other = app.update([&](vuvodo::MutableAppContext& store) {
    return store.add_view<Plain>(window_id, [&](vuvodo::ViewContext<Plain>&) {
      return Plain{"other", log};
    });
  });
  // The open menu holds the focus, so losing it emits Blurred, which the dropdown treats like a
  // close.
  focus(other);
  EXPECT_FALSE(expanded());
}

TEST_F(DropdownTest, SelectingByIndexOrNameChangesNothingWhenNothingMatches) {
  update([](PickDropdown& d, PickDropdown::Cx& cx) { d.set_selected_by_index(1, cx); });
  EXPECT_EQ(label(), "Two");
  // Three choices have indexes 0 to 2, so 3 is the first one past the end. The menu's select is
  // skipped, and the refresh that follows reads "Two" again.
  update([](PickDropdown& d, PickDropdown::Cx& cx) { d.set_selected_by_index(3, cx); });
  EXPECT_EQ(label(), "Two");
  update([](PickDropdown& d, PickDropdown::Cx& cx) { d.set_selected_by_name("Nine", cx); });
  EXPECT_EQ(label(), "Two");
  EXPECT_EQ(menu_selection(), (menu::Selection{1, 0}));
}

TEST_F(DropdownTest, AddingKeepsTheChoiceAndReplacingKeepsOnlyTheLabel) {
  update([](PickDropdown& d, PickDropdown::Cx& cx) {
    d.set_selected_by_name("Two", cx);
    d.add_items(choices({"Two", "Four"}), cx);
  });
  EXPECT_EQ(label(), "Two");
  EXPECT_EQ(menu_selection(), (menu::Selection{1, 0}));
  // The rows are now One, Two, Three, Two, Four. The search runs from row 0, so it stops at row 1
  // and never gets to the equal label at row 3.
  update([](PickDropdown& d, PickDropdown::Cx& cx) { d.set_selected_by_name("Two", cx); });
  EXPECT_EQ(menu_selection(), (menu::Selection{1, 0})) << "the first of two equal labels";

  update([](PickDropdown& d, PickDropdown::Cx& cx) { d.set_items(choices({"Five"}), cx); });
  EXPECT_EQ(label(), "Two");
  EXPECT_EQ(menu_selection(), std::nullopt);
  click_saved(top_bar_id());
  // With no selection the menu captures no action for Enter, even though its scrolling list draws
  // row 0 as selected.
  EXPECT_EQ(logged([&] { press("enter"); }), Strings{}) << "nothing selected in the menu";
}

}  // namespace
}  // namespace vorn::dropdown
