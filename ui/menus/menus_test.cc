/*
 * Checks the menu code from the bottom up: the differences sent to a native item, the update
 * cycle, the building of the main menu and the routing of key-downs. The first two use an item
 * that logs its messages as text, so both the messages and their order can be compared. The last
 * two build real popup menus from a `MenuBar`.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/menus/apply_changes.h"
#include "ui/menus/key_equivalent_router.h"
#include "ui/menus/menu_bar.h"
#include "ui/menus/popup_menu.h"

namespace vuvodo::platform {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The text must parse, since the result is dereferenced without a check.
Keystroke key(std::string_view text) { return *Keystroke::parse(text); }

// A native item that records every message it receives.
class RecordingItem final : public NativeMenuItem {
 public:
  void set_title(std::string_view title) override { sent.push_back("title " + std::string(title)); }
  void set_key_equivalent(const std::optional<Keystroke>& keystroke) override {
    // Logs the normalized keystroke, so expected texts must be in that form; a cleared key reads
    // "key none".
    sent.push_back("key " + (keystroke ? keystroke->normalized() : std::string("none")));
  }
  void set_enabled(bool enabled) override { sent.push_back(enabled ? "enabled" : "disabled"); }
  void set_checked(bool checked) override { sent.push_back(checked ? "checked" : "unchecked"); }

  std::vector<std::string> sent;
};

struct ChangeCase {
  const char* name;
  MenuItemProperties old;
  MenuItemProperties next;
  // The expected messages, in the order `apply_changes` sends them.
  std::vector<std::string> sent;
};

TEST(ApplyChanges, SendsOnlyWhatDiffers) {
  const MenuItemProperties plain{"Copy", key("cmd-c"), false, false};
  // A default-constructed `old` is a blank item, enabled and unchecked with no key, so "title only
  // from blank" expects a single message. The "everything" row changes all four properties and so
  // pins their order.
  const ChangeCase cases[] = {
      {"unchanged", plain, plain, {}},
      {"title only from blank", {}, {"Copy", std::nullopt, false, false}, {"title Copy"}},
      {"keystroke removed", plain, {"Copy", std::nullopt, false, false}, {"key none"}},
      {"meta only", plain, {"Copy", key("ctrl-shift-meta-C"), false, false},
       {"key ctrl-shift-meta-C"}},
      {"other key", plain, {"Copy", key("cmd-x"), false, false}, {"key cmd-x"}},
      {"disabled and checked",
       plain,
       {"Copy", key("cmd-c"), true, true},
       {"disabled", "checked"}},
      {"everything",
       {},
       {"Paste", key("up"), true, true},
       {"title Paste", "key up", "disabled", "checked"}},
  };
  for (const ChangeCase& c : cases) {
    // A new item for each row keeps earlier messages out of the comparison.
    RecordingItem item;
    apply_changes(c.old, c.next, item);
    EXPECT_EQ(item.sent, c.sent) << c.name;
  }
}

TEST(UpdateCycle, AppliesTheCallbacksChangesOnceAndKeepsThem) {
  auto data = std::make_shared<MenuItemData>();
  data->properties = {"Bookmark", key("cmd-b"), false, false};
  bool check = false;
  // Captures `check` by reference, so setting the variable changes what the next cycle asks for.
  data->on_update = [&](MenuItemProperties& properties) { properties.checked = check; };

  RecordingItem item;
  run_update_cycle(data, item);
  // Nothing is sent even though this item was never given its title: the cycle compares with
  // `data->properties`, not with the item itself.
  EXPECT_THAT(item.sent, IsEmpty());

  check = true;
  run_update_cycle(data, item);
  // By now the stored properties are already checked, so this second run finds no difference and
  // adds no message.
  run_update_cycle(data, item);
  EXPECT_THAT(item.sent, ElementsAre("checked"));
  EXPECT_TRUE(data->properties.checked);
}

TEST(MainMenu, BuildsStandardCustomAndWindowsMenus) {
  MenuBar bar;
  // This name merely begins with "Window", so `windows_menu` must skip it and give index 1.
  bar.push_back(Menu{"Windows and Tabs", {}});
  bar.push_back(Menu{"Window", {}});
  bar[1].items.push_back({StandardAction::Close});
  bar[1].items.push_back({Separator{}});
  bar[1].items.push_back({CustomMenuItem::create("Split", [] {}, [](MenuItemProperties&) {},
                                                 std::nullopt)});
  MainMenu menu = make_main_menu(std::move(bar));

  ASSERT_EQ(menu.menus.size(), 2u);
  EXPECT_EQ(menu.windows_menu, 1u);
  const auto& items = menu.menus[1].items;
  EXPECT_EQ(items[0].title, "Close Current Session");
  EXPECT_EQ(items[0].key_equivalent, key("cmd-w"));
  EXPECT_EQ(items[0].standard_action, StandardAction::Close);
  EXPECT_TRUE(items[1].separator);
  EXPECT_EQ(items[2].title, "Split");
  EXPECT_EQ(items[2].key_equivalent, std::nullopt);
  EXPECT_TRUE(items[2].enabled);
  ASSERT_NE(items[2].data, nullptr);
}

TEST(KeyEquivalentRouter, UpdatesBeforeMatchingAndReachesSubmenus) {
  std::vector<std::string> fired;
  bool enabled = false;
  MenuBar bar;
  bar.push_back(Menu{"Tab", {}});
  auto parent = CustomMenuItem::create("Move", [] {}, [](MenuItemProperties&) {}, std::nullopt);
  parent.submenu.emplace();
  // The item is built enabled, and only its update callback can disable it.
  parent.submenu->push_back({CustomMenuItem::create(
      "Left", [&] { fired.push_back("left"); },
      [&](MenuItemProperties& properties) { properties.disabled = !enabled; }, key("ctrl-left"))});
  bar[0].items.push_back({std::move(parent)});
  bar[0].items.push_back({StandardAction::Quit});
  MainMenu menu = make_main_menu(std::move(bar));
  std::vector<StandardAction> standard;
  auto on_standard = [&](StandardAction action) { standard.push_back(action); };
  // What a key-down does: the item that takes it fires.
  const auto route = [&](const Keystroke& keystroke) {
    PopupMenuItem* item = find_key_equivalent(menu, keystroke);
    if (item) fire_menu_item(*item, on_standard);
    return item != nullptr;
  };

  // The search updates the Tab menu, enters the enabled "Move" item and updates its submenu. That
  // disables "Left" before it is compared, so no item takes the key.
  EXPECT_FALSE(route(key("ctrl-left")));
  enabled = true;
  EXPECT_TRUE(route(key("ctrl-left")));
  EXPECT_THAT(fired, ElementsAre("left"));

  EXPECT_TRUE(route(key("cmd-q")));
  EXPECT_THAT(standard, ElementsAre(StandardAction::Quit));
  // The Quit item holds cmd-q; a bare q lacks the modifier and does not match.
  EXPECT_FALSE(route(key("q")));
}

}  // namespace
}  // namespace vuvodo::platform
