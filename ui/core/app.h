#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/error.h"
#include "base/unique_function.h"
#include "ui/core/entity_access.h"
#include "ui/core/mutable_app_context.h"
#include "ui/core/ref_cell.h"
#include "ui/menus/menu_bar.h"
#include "ui/menus/menu_item_properties.h"
#include "ui/platform/platform.h"

namespace vuvodo {

using AppCell = RefCell<MutableAppContext>;

// The front through which the platform and start-up code reach the store. Every App is one
// reference to the same store; copying one is cheap.
class App {
 public:
  // Fails with kNotOnMainThread off the main thread.
  static base::Result<App> create(std::shared_ptr<platform::Platform> platform);

  // Runs `f(MutableAppContext&)` as one update and returns its result.
  template <typename F>
  decltype(auto) update(F&& f) const {
    auto store = cell_->borrow_mut();
    ++store->pending_flushes;
    return detail::call_then([&]() -> decltype(auto) { return f(*store); },
                             [&] { store->flush_effects(); });
  }

  bool has_window_invalidations(WindowId window_id) const;
  std::shared_ptr<RefCell<Presenter>> presenter(WindowId window_id) const;
  bool is_window_open(WindowId window_id) const;
  std::vector<WindowId> window_ids() const;

  // A model and its first handle; what its builder queued runs before this returns.
  template <typename T, typename Build>
  ModelHandle<T> add_model(Build&& build) const {
    return update([&](MutableAppContext& store) {
      return store.template add_model<T>(std::forward<Build>(build));
    });
  }

  // Opens a window without bounds; see MutableAppContext::add_window.
  template <typename T, typename Build>
  AddedWindow<T> add_window(platform::WindowStyle style, Build&& build) const {
    auto store = cell_->borrow_mut();
    return store->template add_window<T>(style, std::nullopt, std::forward<Build>(build));
  }

  // Every view of the window whose type is T, in ascending id order; absent for an unknown
  // window.
  template <typename T>
  std::optional<std::vector<ViewHandle<T>>> views_of_type(WindowId window_id) const {
    auto store = cell_->borrow();
    auto handles = store->template views_of_type<T>(window_id);
    if (handles) {
      std::sort(handles->begin(), handles->end(),
                [](const auto& a, const auto& b) { return a.id() < b.id(); });
    }
    return handles;
  }

  // Runs at the next drawn frame of any window; replaces a callback set earlier.
  void on_first_frame_drawn(base::UniqueFunction<void()> callback) const;
  // The frame bookkeeping, called when the platform reports the window's frame drawn.
  void on_frame_drawn(WindowId window_id) const;
  // Raises the last-user-action timestamp to now.
  static void record_last_active_timestamp();
  // Replaces the hook that may rewrite every event before dispatch.
  void set_event_munger(base::UniqueFunction<void(Event&)> munger) const;
  // Offers a standard command of the window's platform menu to its responder chain.
  void dispatch_standard_action(WindowId window_id, StandardAction action) const;
  // What a standard menu item does, from the window `window_id`: Close goes to the responder
  // chain, Quit to the application, the window commands to the window manager (Hide minimizes
  // every window, Bring All to Front raises them); the others do nothing here.
  void perform_standard_action(WindowId window_id, StandardAction action) const;
  // Offers an application menu command (an enumeration value whose number is its custom tag,
  // formattable for the log) to the responder chain of the window's focused view.
  template <typename A>
  void dispatch_custom_action(A action, WindowId window_id) const {
    dispatch_custom_tag(static_cast<uint64_t>(action), fmt::format("{}", action), window_id);
  }
  // The description, worded for the context name, of the entry a custom tag fires.
  std::optional<std::string> description_for_custom_action(
      uint64_t tag, std::string_view description_context) const;
  // Refreshes a menu item from the binding its custom tag has in the focused view: disabled
  // without one; otherwise its title and its key equivalent, the menus' key of the trigger
  // (see `set_menu_bar`).
  void update_custom_action_binding(uint64_t tag, platform::MenuItemProperties& item) const;

  // Registration at start-up (templates in action_registry.h); see MutableAppContext.
  template <typename V, typename T, typename F>
  void add_action(std::string_view name, F handler) const;
  template <typename T, typename F>
  void add_global_action(std::string_view name, F handler) const;
  // Each of these drops every view's pending keystroke sequence.
  void register_actions(std::vector<RegisteredAction> actions) const;
  void add_bindings(std::vector<Binding> bindings) const;
  void set_custom_trigger(std::string action_name, Trigger trigger) const;

  // The chain of the window's focused view, root first; the root alone without a focused view.
  static std::vector<EntityId> get_responder_chain(WindowId window_id,
                                                   const MutableAppContext& store);
  template <typename T>
  void dispatch_action(WindowId window_id, std::span<const EntityId> chain, std::string_view name,
                       T argument) const {
    AnyBox box = AnyBox::make(std::move(argument));
    cell_->borrow_mut()->dispatch_action(window_id, chain, name, box.as_ref(), spdlog::level::info);
  }
  template <typename T>
  void dispatch_global_action(std::string_view name, T argument) const {
    AnyBox box = AnyBox::make(std::move(argument));
    cell_->borrow_mut()->dispatch_global_action(name, box.as_ref());
  }
  // Builds the application's menus; their key equivalents are matched before the bindings. An
  // item following its tag's binding shows `key_of_trigger` of the binding's trigger. An item's
  // update may give it no other key than the one it was built with or such a binding's: the
  // keys no item can take pass the menus without updating them.
  void set_menu_bar(platform::MenuBar menu_bar, MenuKeyOfTrigger key_of_trigger) const;
  // Offers a key-down to the menus; whether an enabled item consumed it.
  bool route_key_equivalent(WindowId window_id, const Keystroke& keystroke) const;
  // Whether the window's last frame shows a keystroke recorder, which takes keys before the
  // menus do.
  bool captures_keystrokes(WindowId window_id) const;
  // The platform's entry point for a fired system-wide shortcut.
  void on_global_shortcut_triggered(const Keystroke& keystroke) const;

  // The App of a store that is still alive; the program stops when it is gone.
  static App from_store(const MutableAppContext& store);

 private:
  explicit App(std::shared_ptr<AppCell> cell) : cell_(std::move(cell)) {}

  void dispatch_custom_tag(uint64_t tag, const std::string& debug_text, WindowId window_id) const;

  std::shared_ptr<AppCell> cell_;
};

}  // namespace vuvodo
