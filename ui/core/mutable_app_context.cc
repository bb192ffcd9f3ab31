#include "ui/core/mutable_app_context.h"

#include <algorithm>
#include <chrono>
#include <iterator>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace vuvodo {

MutableAppContext::MutableAppContext(std::shared_ptr<platform::Platform> platform,
                                     std::shared_ptr<Foreground> foreground)
    : AppContext(std::make_shared<fonts::Cache>(platform->font_platform())),
      foreground(std::move(foreground)),
      background(std::make_shared<Background>()),
      platform(std::move(platform)),
      assets(std::make_shared<assets::Cache>()),
      app_focus_info(std::chrono::system_clock::now()),
      event_munger([](Event&) {}) {}

void MutableAppContext::flush_effects() {
  --pending_flushes;
  if (flushing_effects || pending_flushes != 0) {
    return;
  }
  flushing_effects = true;
  remove_dropped_items();
  while (!effects.empty()) {
    Effect effect = std::move(effects.front());
    effects.pop_front();
    handle_effect(std::move(effect));
    remove_dropped_items();
  }
  flushing_effects = false;
  update_windows();
}

void MutableAppContext::handle_effect(Effect effect) {
  std::visit(
      [this](auto& e) {
        using E = std::decay_t<decltype(e)>;
        if constexpr (std::is_same_v<E, effect::Event>) {
          deliver_event(e.emitter, e.value);
        } else if constexpr (std::is_same_v<E, effect::ModelNotification>) {
          deliver_model_notification(e.model_id);
        } else if constexpr (std::is_same_v<E, effect::ViewNotification>) {
          notify_view_observers(e.window_id, e.view_id);
        } else if constexpr (std::is_same_v<E, effect::Focus>) {
          focus(e.window_id, e.view_id);
        } else {
          dispatch_global_action(e.name, e.argument.as_ref());
        }
      },
      effect);
}

namespace {

// Whether a subscription or observation is held by one of the `released` entities.
template <typename Payload>
bool held_by_released_entity(const std::variant<HeldByModel<Payload>, HeldByView<Payload>>& record,
                             const ReleasedEntities& released) {
  return std::visit(
      [&](const auto& held) {
        if constexpr (std::is_same_v<std::decay_t<decltype(held)>, HeldByModel<Payload>>) {
          return released.models.contains(held.model_id);
        } else {
          return released.views.contains(ViewKey{held.window_id, held.view_id});
        }
      },
      record);
}

// Moves every record that a released entity holds, on whichever entity's list, into `dropped`.
// An emitter that lives on (the settings, the theme, a shared service) may never deliver again,
// so leaving them for its next delivery to find would keep their callbacks, and whatever those
// capture, for as long as the program runs.
template <typename Payload>
void take_records_held_by_released_entities(
    std::unordered_map<
        EntityId, std::vector<std::variant<HeldByModel<Payload>, HeldByView<Payload>>>>& records,
    const ReleasedEntities& released,
    std::vector<std::variant<HeldByModel<Payload>, HeldByView<Payload>>>& dropped) {
  for (auto list = records.begin(); list != records.end();) {
    auto& held = list->second;
    const auto kept = std::stable_partition(held.begin(), held.end(), [&](const auto& record) {
      return !held_by_released_entity(record, released);
    });
    std::move(kept, held.end(), std::back_inserter(dropped));
    held.erase(kept, held.end());
    list = held.empty() ? records.erase(list) : std::next(list);
  }
}

}  // namespace

void MutableAppContext::remove_dropped_items() {
  for (;;) {
    ReleasedEntities released = ref_counts->take_released();
    if (released.empty()) {
      return;
    }
    // Destroyed at the end of this round, outside the maps, as the entities are: a callback may
    // hold the last handle of another entity, which the next round then removes.
    std::vector<Subscription> dropped_subscriptions;
    std::vector<Observation> dropped_observations;
    take_records_held_by_released_entities(subscriptions, released, dropped_subscriptions);
    take_records_held_by_released_entities(observations, released, dropped_observations);
    // A stream of a view that went is dropped with its relay: one on a channel that lasts the
    // whole run (the settings, the theme) might never give the item that would end it. A
    // future's record stays, as its work ends anyway and its output needs a record to land in.
    std::vector<TaskCallback> dropped_streams;
    for (auto task = task_callbacks.begin(); task != task_callbacks.end();) {
      const auto* stream = std::get_if<task_callback::OnViewFromStream>(&task->second);
      if (stream == nullptr ||
          !released.views.contains(ViewKey{stream->window_id, stream->view_id})) {
        ++task;
        continue;
      }
      task_done(task->first);
      dropped_streams.push_back(std::move(task->second));
      task = task_callbacks.erase(task);
    }
    for (EntityId model_id : released.models) {
      // Destroyed outside the maps, so that handles released by destructors find them intact.
      auto model = models.extract(model_id);
      auto model_subscriptions = subscriptions.extract(model_id);
      auto model_observations = observations.extract(model_id);
    }
    for (const ViewKey& key : released.views) {
      auto window = windows.find(key.window_id);
      if (window != windows.end() && window->second.focused_view == key.view_id) {
        if (auto root = root_view_id(key.window_id)) {
          focus(key.window_id, *root);
        }
      }
      auto view_subscriptions = subscriptions.extract(key.view_id);
      auto view_observations = observations.extract(key.view_id);
      window = windows.find(key.window_id);
      if (window != windows.end()) {
        window_invalidations[key.window_id].removed.insert(key.view_id);
        auto view = window->second.views.extract(key.view_id);
      }
    }
  }
}

void MutableAppContext::clear_window_state(WindowId window_id) {
  auto window = windows.extract(window_id);
  auto presenter = presenters.extract(window_id);
  auto callback = invalidation_callbacks.extract(window_id);
  window_invalidations.erase(window_id);
  window_bounds.erase(window_id);
  // The other per-window tables go too, so nothing of a closed window lingers.
  auto frame_callbacks = next_frame_callbacks.extract(window_id);
  redraw_counts.erase(window_id);
  frames_drawn.erase(window_id);
  last_mouse_moved_events.erase(window_id);
  key_binding_disabled_windows.erase(window_id);
}

void MutableAppContext::notify_view_observers(WindowId window_id, EntityId view_id) {
  window_invalidations[window_id].updated.insert(view_id);
}

template <typename F>
void MutableAppContext::with_lent_view(WindowId window_id, EntityId view_id, F&& f) {
  std::unique_ptr<AnyView> view = take_view(window_id, view_id);
  if (!view) {
    return;
  }
  f(*view);
  put_back_view(window_id, view_id, std::move(view));
}

void MutableAppContext::focus(WindowId window_id, EntityId view_id) {
  auto window = windows.find(window_id);
  if (window != windows.end() && window->second.focused_view == view_id) {
    return;
  }
  ++pending_flushes;
  if (window != windows.end()) {
    std::optional<EntityId> previous = std::exchange(window->second.focused_view, view_id);
    if (previous) {
      with_lent_view(window_id, *previous,
                     [&](AnyView& view) { view.on_blur(*this, window_id, *previous); });
    }
  }
  platform->close_ime_async();
  with_lent_view(window_id, view_id,
                 [&](AnyView& view) { view.on_focus(*this, window_id, view_id); });
  flush_effects();
}

bool MutableAppContext::check_view_or_child_focused(WindowId window_id, EntityId view_id) {
  auto window = windows.find(window_id);
  if (window == windows.end() || !window->second.focused_view) {
    return false;
  }
  auto presenter = presenters.find(window_id);
  if (presenter == presenters.end()) {
    return false;
  }
  auto chain = presenter->second->borrow()->ancestors(*window->second.focused_view);
  return std::find(chain.begin(), chain.end(), view_id) != chain.end();
}

void MutableAppContext::update_windows() {
  std::unordered_map<WindowId, WindowInvalidation> kept;
  while (!window_invalidations.empty()) {
    auto taken = std::exchange(window_invalidations, {});
    for (auto& [window_id, invalidation] : taken) {
      auto callback = invalidation_callbacks.extract(window_id);
      if (callback.empty()) {
        // A window that never reached the platform keeps its changes; a closed one has none.
        if (windows.contains(window_id)) {
          kept.insert_or_assign(window_id, std::move(invalidation));
        }
        continue;
      }
      callback.mapped()(std::move(invalidation), *this);
      // A window closed by its own redraw keeps no callback (it holds the platform window).
      if (windows.contains(window_id)) {
        invalidation_callbacks.insert(std::move(callback));
      }
    }
  }
  for (auto& [window_id, invalidation] : kept) {
    window_invalidations.insert_or_assign(window_id, std::move(invalidation));
  }
}

std::unique_ptr<AnyView> MutableAppContext::take_view(WindowId window_id, EntityId view_id) {
  auto window = windows.find(window_id);
  if (window == windows.end()) {
    return nullptr;
  }
  auto node = window->second.views.extract(view_id);
  return node.empty() ? nullptr : std::move(node.mapped());
}

std::unique_ptr<AnyView> MutableAppContext::put_back_view(WindowId window_id, EntityId view_id,
                                                          std::unique_ptr<AnyView> view) {
  auto window = windows.find(window_id);
  if (window == windows.end()) {
    return view;
  }
  window->second.views.insert_or_assign(view_id, std::move(view));
  return nullptr;
}

template <typename Payload>
void MutableAppContext::deliver(
    std::unordered_map<
        EntityId, std::vector<std::variant<HeldByModel<Payload>, HeldByView<Payload>>>>& records,
    EntityId key, Payload payload) {
  auto list = records.extract(key);
  if (list.empty()) {
    return;
  }
  for (auto& record : list.mapped()) {
    bool keep = std::visit(
        [&](auto& held) {
          using Held = std::decay_t<decltype(held)>;
          if constexpr (std::is_same_v<Held, HeldByModel<Payload>>) {
            auto holder = models.extract(held.model_id);
            if (holder.empty()) {
              return false;
            }
            held.callback(holder.mapped()->as_any_mut(), payload, *this, held.model_id);
            models.insert_or_assign(held.model_id, std::move(holder.mapped()));
            return true;
          } else {
            std::unique_ptr<AnyView> holder = take_view(held.window_id, held.view_id);
            if (!holder) {
              return false;
            }
            held.callback(holder->as_any_mut(), payload, *this, held.window_id, held.view_id);
            return put_back_view(held.window_id, held.view_id, std::move(holder)) == nullptr;
          }
        },
        record);
    if (keep) {
      records[key].push_back(std::move(record));
    }
  }
}

void MutableAppContext::deliver_event(EntityId emitter, const AnyBox& event) {
  deliver<AnyRef>(subscriptions, emitter, event.as_ref());
}

void MutableAppContext::deliver_model_notification(EntityId model_id) {
  if (!models.contains(model_id)) {
    observations.erase(model_id);
    return;
  }
  deliver<EntityId>(observations, model_id, model_id);
}

}  // namespace vuvodo
