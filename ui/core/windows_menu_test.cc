/*
 * Builds menus from windows opened in a test store and compares the resulting rows as text. Titled
 * windows come from open_titled, untitled ones from the base fixture, so both kinds of root view
 * are covered. Closing a window or changing the active one has to show at the next listing,
 * without traces of the previous one.
 */
#include "ui/core/windows_menu.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ui/core/test_fixture.h"
#include "ui/elements/empty.h"

namespace vuvodo {
namespace {

// A root view that names its window, as the application's does.
struct TitledRoot {
  using Event = std::monostate;
  static std::string_view ui_name() { return "TitledRoot"; }
  ElementBox render(const AppContext&) const { return std::make_unique<Empty>(); }
  // Having this method is what gets the window listed; TestView roots give no title.
  std::string window_title(const AppContext&) const { return title; }
  std::string title;
};

class WindowsMenuTest : public testing::StoreTest {
 protected:
  AddedWindow<TitledRoot> open_titled(std::string title) {
    auto added = app.add_window<TitledRoot>(
        platform::WindowStyle::Normal,
        [&](ViewContext<TitledRoot>&) { return TitledRoot{std::move(title)}; });
    titled_.push_back(added.platform_window);
    return added;
  }
  // Closes the windows from open_titled before the base fixture is torn down. A test that closes
  // one itself must also take it out of `titled_`, or it would be closed again here.
  void TearDown() override {
    for (auto& window : titled_) headless(*window).close();
    StoreTest::TearDown();
  }

  // The menu's rows as "title", a checked one as "✓ title", a separator as "—".
  static std::vector<std::string> rows(const platform::PopupMenu& menu) {
    std::vector<std::string> shown;
    for (const platform::PopupMenuItem& item : menu.items) {
      shown.push_back(item.separator ? "—" : (item.checked ? "✓ " : "") + item.title);
    }
    return shown;
  }

  std::vector<std::shared_ptr<platform::Window>> titled_;
};

TEST_F(WindowsMenuTest, ListsTheOpenWindowsByTitleAndRaisesTheOneChosen) {
  platform::PopupMenu menu;
  menu.items.push_back(platform::make_menu_item(platform::MenuItem{StandardAction::Zoom}));
  // Read from the item, so the expectations do not depend on how the platform words it.
  const std::string own = menu.items[0].title;

  auto first = open_titled("~/src");
  // A window whose root names no window is not listed.
  open_window("untitled");
  auto second = open_titled("vim notes.txt");
  platform->set_active_window(second.window_id);
  list_open_windows(app, menu);
  EXPECT_EQ(rows(menu), (std::vector<std::string>{own, "—", "~/src", "✓ vim notes.txt"}));

  // Each opening lists the windows afresh: one gone, the other active now.
  headless(*second.platform_window).close();
  // The window just closed was the last one opened through open_titled, hence the last element.
  titled_.pop_back();
  platform->set_active_window(first.window_id);
  list_open_windows(app, menu);
  EXPECT_EQ(rows(menu), (std::vector<std::string>{own, "—", "✓ ~/src"}));

  // The last row is now the one for "~/src". Its callback starts an update, so it is triggered
  // outside any other.
  platform::trigger_menu_item(menu.items.back().data);
  EXPECT_EQ(headless(*first.platform_window).commands(),
            std::vector<platform::WindowCommand>{platform::WindowCommand::ShowAndFocus});
}

TEST_F(WindowsMenuTest, WithoutTitledWindowsTheMenuKeepsOnlyItsOwnItems) {
  platform::PopupMenu menu;
  menu.items.push_back(platform::make_menu_item(platform::MenuItem{StandardAction::Zoom}));
  open_window("untitled");
  list_open_windows(app, menu);
  // Not even a separator is added when there is no window to list.
  EXPECT_EQ(menu.items.size(), 1u);
}

}  // namespace
}  // namespace vuvodo
