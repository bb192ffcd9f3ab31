// Opening a window on the platform and the callbacks through which it enters the store.

#include <utility>

#include "base/fatal.h"
#include "base/logging.h"
#include "ui/core/app.h"

namespace vuvodo {
namespace {

// Keeps the modifiers of a remembered mouse move current, so that its replay carries them.
void remember_pointer(RefCell<std::optional<Event>>& last_mouse_moved, const Event& event) {
  if (std::holds_alternative<event::MouseMoved>(event)) {
    *last_mouse_moved.borrow_mut() = event;
  } else if (const auto* change = std::get_if<event::ModifierStateChanged>(&event)) {
    auto remembered = last_mouse_moved.borrow_mut();
    if (*remembered) {
      if (auto* moved = std::get_if<event::MouseMoved>(&**remembered)) {
        moved->cmd = change->modifiers.cmd;
        moved->shift = change->modifiers.shift;
      }
    }
  }
}

}  // namespace

std::shared_ptr<platform::Window> MutableAppContext::open_platform_window(
    WindowId window_id, platform::WindowStyle style, std::optional<RectF> bounds) {
  presenters.insert_or_assign(
      window_id, std::make_shared<RefCell<Presenter>>(window_id, platform->layout_platform(),
                                                      font_cache, assets));
  // Room for the menu strip, the tab bar and a few lines of a pane. The hotkey panel is sized
  // by its settings alone.
  const Vector2F minimum_size =
      style == platform::WindowStyle::Pinned ? Vector2F{0, 0} : Vector2F{320, 200};
  auto opened = platform->open_window(
      window_id,
      platform::WindowOptions{bounds, font_cache, /*hide_title_bar=*/true, style, minimum_size});
  if (!opened) {
    base::logger("vuvodo::core")->error("error opening window: {}", opened.error().to_string());
    // Without a platform window nothing would ever show or close it: forget it now, so none of
    // its views keeps running.
    ++pending_flushes;
    clear_window_state(window_id);
    flush_effects();
    return nullptr;
  }
  std::shared_ptr<platform::Window> window = std::move(*opened);
  if (auto record = windows.find(window_id); record != windows.end()) {
    record->second.platform_window = window;
  }
  window_bounds.insert_or_assign(window_id, std::nullopt);
  auto last_mouse_moved = get_last_mouse_moved_event(window_id);

  window->on_resize([app = App::from_store(*this), window_id](platform::WindowContext& ctx) {
    app.update([&](MutableAppContext& store) {
      Vector2F origin = ctx.origin();
      store.window_bounds.insert_or_assign(window_id, RectF{origin, origin + ctx.size()});
      if (auto presenter = store.presenters.find(window_id); presenter != store.presenters.end()) {
        store.redraw_window(ctx, window_id, presenter->second, std::nullopt);
      }
    });
  });
  window->on_move([app = App::from_store(*this), window_id](RectF frame) {
    app.update(
        [&](MutableAppContext& store) { store.window_bounds.insert_or_assign(window_id, frame); });
  });
  window->on_standard_action([app = App::from_store(*this), window_id](StandardAction action) {
    app.dispatch_standard_action(window_id, action);
  });
  window->on_will_close([app = App::from_store(*this), window_id] {
    app.update([&](MutableAppContext& store) { store.clear_window_state(window_id); });
  });
  window->on_event([app = App::from_store(*this), window_id, last_mouse_moved](Event event) {
    remember_pointer(*last_mouse_moved, event);
    // Menu key equivalents come first, outside the update, since menu callbacks enter the
    // store themselves.
    const auto* key_down = std::get_if<event::KeyDown>(&event);
    if (key_down != nullptr && !key_down->is_composing && !app.captures_keystrokes(window_id) &&
        app.route_key_equivalent(window_id, key_down->keystroke)) {
      App::record_last_active_timestamp();
      return true;
    }
    return app.update([&](MutableAppContext& store) {
      auto presenter = store.presenters.find(window_id);
      if (presenter == store.presenters.end()) {
        return false;
      }
      return store.handle_window_event(std::move(event), window_id, presenter->second);
    });
  });
  window->on_frame_drawn(
      [app = App::from_store(*this), window_id] { app.on_frame_drawn(window_id); });

  invalidation_callbacks.insert_or_assign(
      window_id, [window_id, window, last_mouse_moved](WindowInvalidation invalidation,
                                                       MutableAppContext& store) {
        auto presenter = store.presenters.find(window_id);
        if (presenter == store.presenters.end()) {
          base::fatal("Invalid window id");
        }
        auto presenter_cell = presenter->second;
        store.redraw_window(window->as_ctx(), window_id, presenter_cell, std::move(invalidation));
        // Offer the pointer to the new layout, so hover states follow it without a real move.
        std::optional<Event> replay = *last_mouse_moved->borrow();
        if (replay) {
          store.handle_window_event(std::move(*replay), window_id, presenter_cell);
        }
      });
  return window;
}

std::shared_ptr<RefCell<std::optional<Event>>> MutableAppContext::get_last_mouse_moved_event(
    WindowId window_id) {
  auto& cell = last_mouse_moved_events[window_id];
  if (!cell) {
    cell = std::make_shared<RefCell<std::optional<Event>>>();
  }
  return cell;
}

}  // namespace vuvodo
