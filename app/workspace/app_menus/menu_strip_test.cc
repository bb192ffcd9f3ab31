/*
 * Drives a strip in a headless window with clicks and key presses, then checks the open menu, its
 * rows, the focus and a log. The fixture installs two menus, hosts the strip and adds a second
 * view, `body`, whose log entries show when the focus comes back to it. Menus open and items run
 * from queued tasks, so the click helpers run the platform until idle, and a test that clicks or
 * presses directly must do so itself before it looks at the state.
 */
#include "app/workspace/app_menus/menu_strip.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/settings/keyboard/custom_action.h"
#include "app/widgets/menu/menu_bindings.h"
#include "app/widgets/testing/widget_fixture.h"
#include "ui/menus/menu_bar.h"

namespace vorn::app_menus {
namespace {

using vuvodo::Keystroke;
using vuvodo::platform::CustomMenuItem;
using vuvodo::platform::MenuItem;
using vuvodo::platform::MenuItemProperties;
using widget_testing::Pick;
using widget_testing::Plain;
using StripHost = widget_testing::Host<MenuStrip, Pick>;

class MenuStripTest : public widget_testing::WidgetTest {
 protected:
  void SetUp() override {
    menu::init(app);
    // Has to come before the strip is created: the strip takes the App's main menu and counts its
    // titles once, in its constructor.
    app.set_menu_bar(menus(), keyboard::trigger_to_keystroke);
    open_host<MenuStrip, Pick>(
        [&](vuvodo::ViewContext<StripHost>& cx) {
          strip = cx.add_typed_action_view<MenuStrip>([&](MenuStrip::Cx& strip_cx) {
            return MenuStrip::create(settings.receiver, strip_cx);
          });
          return *strip;
        },
        {600, 400});
    body = app.update([&](vuvodo::MutableAppContext& store) {
      return std::optional(store.add_view<Plain>(window_id, [&](vuvodo::ViewContext<Plain>&) {
        return Plain{"body", log};
      }));
    });
    // Gives the strip a view to return the focus to. The log is cleared afterwards so that this
    // first focus does not show up in a test's entries.
    focus(*body);
    platform->run_until_idle();
    log->clear();
  }

  // "File": a plain item, a disabled one, one checked by its updater, a separator, a submenu,
  // and a standard item. "Edit": one item.
  vuvodo::platform::MenuBar menus() {
    auto record = [this](std::string what) {
      // The open state is read when the item runs, not when it is recorded. An item run too early
      // would log "new tab while open" and fail the comparison.
      return [this, what] {
        // Items run once the menu is closed and the focus is back.
        log->push_back(what + (open_menu() ? " while open" : ""));
      };
    };
    auto none = [](MenuItemProperties&) {};
    vuvodo::platform::MenuBar bar;
    bar.push_back({"File", {}});
    // This reference points into `bar`, and adding the "Edit" menu may move the elements, so it
    // must not be used after that.
    auto& file = bar.back().items;
    file.push_back({CustomMenuItem::create("New Tab", record("new tab"), none,
                                           Keystroke::parse("cmd-t").value())});
    file.push_back({CustomMenuItem::create(
        "Greyed", record("greyed"), [](MenuItemProperties& p) { p.disabled = true; },
        std::nullopt)});
    // The updater reads the fixture's `compact` each time it runs, so a test can change the flag
    // and see whether opening the menu refreshed the item.
    file.push_back({CustomMenuItem::create(
        "Compact", record("compact"), [this](MenuItemProperties& p) { p.checked = compact; },
        std::nullopt)});
    file.push_back({vuvodo::platform::Separator{}});
    auto more = CustomMenuItem::create(
        "More", [] {}, none, std::nullopt);
    more.submenu.emplace();
    more.submenu->push_back({CustomMenuItem::create("Deep", record("deep"), none, std::nullopt)});
    file.push_back({std::move(more)});
    file.push_back({vuvodo::StandardAction::Minimize});
    bar.push_back({"Edit", {}});
    bar.back().items.push_back(
        {CustomMenuItem::create("Copy", record("copy"), none, std::nullopt)});
    return bar;
  }

  std::optional<std::size_t> open_menu() {
    return app.update(
        [&](vuvodo::MutableAppContext& store) { return store.view(*strip).open_menu(); });
  }
  std::string title_id(std::size_t menu) {
    return app.update([&](vuvodo::MutableAppContext& store) {
      return store.view(*strip).title_position_id(menu);
    });
  }
  // The rows of the open menu as "label [shortcut] (disabled)".
  std::vector<std::string> rows() {
    return app.update([&](vuvodo::MutableAppContext& store) {
      std::vector<std::string> out;
      for (const auto& row : store.view(store.view(*strip).menu_view()).items()) {
        const auto* fields = row.as_item();
        // Rows without item fields are written as a dash; in these menus those are the separators.
        if (fields == nullptr) {
          out.push_back("—");
          continue;
        }
        std::string text = *fields->label_text();
        if (fields->key_shortcut) text += " [" + *fields->key_shortcut + "]";
        if (fields->disabled) text += " (disabled)";
        out.push_back(text);
      }
      return out;
    });
  }
  bool body_focused() {
    return app.update([&](vuvodo::MutableAppContext& store) {
      return store.windows.at(window_id).focused_view == body->id();
    });
  }
  void click_title(std::size_t menu) {
    click_saved(title_id(menu));
    platform->run_until_idle();
  }
  // Rows are found by their label as drawn, marks included, so the submenu is chosen as "More ›"
  // and not "More".
  void choose(std::string_view label) {
    click_saved(label);
    platform->run_until_idle();
  }

  bool compact = false;
  // Both are filled in by SetUp; the helpers dereference them without a check.
  std::optional<vuvodo::ViewHandle<MenuStrip>> strip;
  std::optional<vuvodo::ViewHandle<Plain>> body;
};

TEST_F(MenuStripTest, AClickOnATitleOpensItsMenuBroughtUpToDate) {
  EXPECT_EQ(open_menu(), std::nullopt);
  // Set without telling the strip, so the check mark can appear only if opening the menu runs the
  // updater.
  compact = true;
  click_title(0);
  EXPECT_EQ(open_menu(), 0u);
  EXPECT_THAT(rows(),
              ::testing::ElementsAre("New Tab [" + Keystroke::parse("cmd-t")->displayed() + "]",
                                     "Greyed (disabled)", "✓ Compact", "—", "More ›",
                                     "Minimize [" + Keystroke::parse("cmd-m")->displayed() + "]"));
  // The open menu hangs from its title.
  auto title = saved_position(title_id(0));
  auto first = saved_position("New Tab");
  ASSERT_TRUE(title && first);
  EXPECT_GT(first->min.y, title->max.y);
  EXPECT_NEAR(first->min.x, title->min.x, 2);

  compact = false;
  click_title(1);
  EXPECT_EQ(open_menu(), 1u);
  EXPECT_THAT(rows(), ::testing::ElementsAre("Copy"));
  click_title(0);
  // Contains compares whole rows, so a leftover "✓ Compact" would not match.
  EXPECT_THAT(rows(), ::testing::Contains("Compact"));
}

TEST_F(MenuStripTest, EscapeClosesTheMenuAndGivesTheFocusBack) {
  click_title(1);
  EXPECT_FALSE(body_focused());
  press("escape");
  platform->run_until_idle();
  EXPECT_EQ(open_menu(), std::nullopt);
  EXPECT_TRUE(body_focused());

  // So does a click outside the menu.
  click_title(1);
  // This point is inside the 600 by 400 window but clear of the popup, which hangs from a title
  // near the left edge.
  click({500, 300});
  platform->run_until_idle();
  EXPECT_EQ(open_menu(), std::nullopt);
  EXPECT_TRUE(body_focused());
}

TEST_F(MenuStripTest, AClickRunsTheItemOnceTheMenuHasClosed) {
  click_title(0);
  // The body has the focus back before the item runs.
  EXPECT_EQ(logged([&] { choose("New Tab"); }),
            (std::vector<std::string>{"body focused", "new tab"}));
  EXPECT_EQ(open_menu(), std::nullopt);
  EXPECT_TRUE(body_focused());

  click_title(0);
  // Choosing a disabled item logs nothing and leaves the menu open, which the next choice relies
  // on, as no title is clicked in between.
  EXPECT_EQ(logged([&] { choose("Greyed"); }), std::vector<std::string>{});

  // A submenu opens in place of its menu; its items run as the others do.
  choose("More ›");
  // open_menu names the strip's menu and not the depth, so it is still 0 inside the submenu; the
  // rows show that the submenu has replaced its parent.
  EXPECT_EQ(open_menu(), 0u);
  EXPECT_THAT(rows(), ::testing::ElementsAre("Deep"));
  EXPECT_EQ(logged([&] { choose("Deep"); }), (std::vector<std::string>{"body focused", "deep"}));
  EXPECT_EQ(open_menu(), std::nullopt);

  // A standard item reaches the window manager.
  click_title(0);
  choose("Minimize");
  // The command is sent from a queued task, which `choose` has already run by now; exactly one is
  // expected.
  EXPECT_THAT(headless(*window).commands(),
              ::testing::ElementsAre(vuvodo::platform::WindowCommand::Minimize));
}

}  // namespace
}  // namespace vorn::app_menus
