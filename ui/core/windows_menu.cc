/*
 * Rebuilds the window rows at the end of a menu from the store's current windows. Rows it adds are
 * marked with lists_windows, by which the next call finds and removes them. Titles are copied out
 * within one update, and the rows are built after it ends. A chosen row enters the store later, in
 * an update of its own.
 */
#include "ui/core/windows_menu.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ui/core/mutable_app_context.h"

namespace vuvodo {
namespace {

struct ListedWindow {
  WindowId id;
  std::string title;
  bool active = false;
};

std::vector<ListedWindow> windows_to_list(const MutableAppContext& store) {
  const std::optional<WindowId> active = store.platform->active_window_id();
  std::vector<ListedWindow> listed;
  for (const auto& [id, window] : store.windows) {
    if (!window.root_view) continue;
    auto root = window.views.find(window.root_view->id());
    // A root view that is lent out is absent from `views`, so its window is left out of this
    // listing.
    if (root == window.views.end()) continue;
    std::optional<std::string> title = root->second->window_title(store);
    if (!title) continue;
    // With no active window the optional is empty and compares unequal to every id, so no row is
    // checked.
    listed.push_back({id, std::move(*title), active == id});
  }
  std::sort(listed.begin(), listed.end(),
            [](const ListedWindow& a, const ListedWindow& b) { return a.id < b.id; });
  return listed;
}

platform::PopupMenuItem window_row(const ListedWindow& window,
                                   std::weak_ptr<AppCell> weak_store) {
  auto item = platform::CustomMenuItem::create(
      window.title,
      [weak_store = std::move(weak_store), id = window.id] {
        // The row does not keep the store alive; choosing it after the store has gone does
        // nothing. A window closed in the meantime is skipped by perform_window_command.
        std::shared_ptr<AppCell> cell = weak_store.lock();
        if (!cell) return;
        // The borrow ends with this statement, before the update borrows the store again.
        const App app = App::from_store(*cell->borrow());
        app.update([&](MutableAppContext& store) {
          store.perform_window_command(id, platform::WindowCommand::ShowAndFocus);
        });
      },
      [](platform::MenuItemProperties&) {}, std::nullopt);
  item.checked = window.active;
  platform::PopupMenuItem row = platform::make_menu_item(platform::MenuItem{std::move(item)});
  row.lists_windows = true;
  return row;
}

}  // namespace

void list_open_windows(const App& app, platform::PopupMenu& menu) {
  std::erase_if(menu.items, [](const platform::PopupMenuItem& item) { return item.lists_windows; });
  auto [listed, weak_store] = app.update([](MutableAppContext& store) {
    return std::pair(windows_to_list(store), store.weak_self);
  });
  // Returning after the erase but before the separator leaves the menu with no stray line at its
  // end.
  if (listed.empty()) return;
  platform::PopupMenuItem separator;
  separator.separator = true;
  separator.lists_windows = true;
  menu.items.push_back(std::move(separator));
  for (const ListedWindow& window : listed) menu.items.push_back(window_row(window, weak_store));
}

}  // namespace vuvodo
