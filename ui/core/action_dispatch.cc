#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <utility>

#include "base/logging.h"
#include "ui/core/app.h"
#include "ui/core/mutable_app_context.h"

namespace vuvodo {

namespace {

// An action's payload can be what the user typed, which only debug records may hold: above
// debug the line names the action, e.g. "UserInsert" for `UserInsert("c")`.
std::string logged_action_text(const Action& action, spdlog::level::level_enum level) {
  std::string text = action.debug_text();
  if (level > spdlog::level::debug) text.resize(std::min(text.size(), text.find_first_of("({ ")));
  return text;
}

std::shared_ptr<spdlog::logger> core_log() { return base::logger("vuvodo::core"); }

// Puts a handler list or table back into its registry after its dispatch. Registrations made
// for the same key meanwhile found no entry and started a new one; `merge(taken, newer)`
// folds that one into the taken one instead of losing either.
template <typename Map, typename Merge>
void put_back_handlers(Map& registry, typename Map::node_type taken, Merge&& merge) {
  auto result = registry.insert(std::move(taken));
  if (!result.inserted) {
    merge(result.node.mapped(), result.position->second);
    result.position->second = std::move(result.node.mapped());
  }
}

// Handlers registered during the dispatch are newer, so they go after the taken ones.
template <typename Map>
void put_back_handler_list(Map& registry, typename Map::node_type taken) {
  put_back_handlers(registry, std::move(taken), [](auto& taken_list, auto& newer) {
    taken_list.insert(taken_list.end(), std::make_move_iterator(newer.begin()),
                      std::make_move_iterator(newer.end()));
  });
}


// The global handlers of the name, newest first; none is the usual case after a named dispatch.
void run_global_handlers(MutableAppContext& store, std::string_view name, AnyRef argument) {
  auto handlers = store.global_actions.extract(std::string(name));
  if (handlers.empty()) {
    return;
  }
  core_log()->info("dispatching global action for {}", name);
  ++store.pending_flushes;
  auto& list = handlers.mapped();
  for (auto handler = list.rbegin(); handler != list.rend(); ++handler) {
    (*handler)(argument, store);
  }
  put_back_handler_list(store.global_actions, std::move(handlers));
  store.flush_effects();
}

}  // namespace

bool MutableAppContext::dispatch_action(WindowId window_id, std::span<const EntityId> chain,
                                        std::string_view name, AnyRef argument,
                                        spdlog::level::level_enum level) {
  auto log = core_log();
  log->log(level, "dispatching action for {:?}", name);
  ++pending_flushes;
  bool handled = false;
  for (auto id = chain.rbegin(); id != chain.rend(); ++id) {
    std::unique_ptr<AnyView> view = take_view(window_id, *id);
    if (!view) {
      continue;
    }
    ViewType view_type = view->as_any().type();
    auto by_name = actions.find(view_type);
    if (by_name != actions.end()) {
      auto handlers = by_name->second.extract(std::string(name));
      if (!handlers.empty()) {
        if (handled) {
          log->log(level, "not propagating action {:?} to parent view", name);
        } else {
          auto& list = handlers.mapped();
          for (auto handler = list.rbegin(); handler != list.rend(); ++handler) {
            handled |= (*handler)(*view, argument, *this, window_id, *id);
          }
        }
        // Entries of `actions` are never removed, so the view type's entry is still there.
        put_back_handler_list(actions[view_type], std::move(handlers));
      }
    }
    // A view whose window went meanwhile is dropped here.
    put_back_view(window_id, *id, std::move(view));
  }
  if (!handled) {
    log->warn("Action {:?} was dispatched, but no view handled it", name);
  }
  run_global_handlers(*this, name, argument);
  flush_effects();
  return handled;
}

bool MutableAppContext::dispatch_typed_action(WindowId window_id, std::span<const EntityId> chain,
                                              const Action& action,
                                              spdlog::level::level_enum level) {
  auto log = core_log();
  // Keys dispatch at trace level, which is usually off: their text is not even built then.
  if (log->should_log(level)) {
    log->log(level, "dispatching typed action: {}", logged_action_text(action, level));
  }
  auto table = typed_actions.extract(action.type());
  if (table.empty()) {
    return false;
  }
  ++pending_flushes;
  bool handled = false;
  for (auto id = chain.rbegin(); id != chain.rend() && !handled; ++id) {
    std::unique_ptr<AnyView> view = take_view(window_id, *id);
    if (!view) {
      continue;
    }
    auto handler = table.mapped().find(view->as_any().type());
    if (handler != table.mapped().end()) {
      handler->second(*view, action.as_any(), *this, window_id, *id);
      handled = true;
    }
    put_back_view(window_id, *id, std::move(view));
  }
  // A view type keeps its first handler: only view types new to the table are taken over.
  put_back_handlers(typed_actions, std::move(table),
                    [](auto& taken_table, auto& newer) { taken_table.merge(newer); });
  if (!handled) {
    log->warn("Action {} was dispatched, but no view handled it", action.debug_text());
  }
  flush_effects();
  return handled;
}

void MutableAppContext::dispatch_global_action(std::string_view name, AnyRef argument) {
  if (!global_actions.contains(std::string(name))) {
    core_log()->info("no handler for global action {}", name);
    return;
  }
  run_global_handlers(*this, name, argument);
}

namespace {

// The chain of a view as its window's presenter knows it; absent without a presenter.
std::optional<std::vector<EntityId>> presenter_chain(const MutableAppContext& store,
                                                     WindowId window_id, EntityId view_id) {
  auto presenter = store.presenters.find(window_id);
  if (presenter == store.presenters.end()) {
    return std::nullopt;
  }
  return presenter->second->borrow()->ancestors(view_id);
}

}  // namespace

bool MutableAppContext::dispatch_action_for_view(WindowId window_id, EntityId view_id,
                                                 std::string_view name, AnyRef argument) {
  auto chain = presenter_chain(*this, window_id, view_id);
  return chain && dispatch_action(window_id, *chain, name, argument, spdlog::level::info);
}

void MutableAppContext::dispatch_typed_action_for_view(WindowId window_id, EntityId view_id,
                                                       const Action& action) {
  if (auto chain = presenter_chain(*this, window_id, view_id)) {
    dispatch_typed_action(window_id, *chain, action, spdlog::level::info);
  }
}

std::vector<EntityId> App::get_responder_chain(WindowId window_id, const MutableAppContext& store) {
  auto window = store.windows.find(window_id);
  if (window == store.windows.end()) {
    return {};
  }
  if (window->second.focused_view) {
    return presenter_chain(store, window_id, *window->second.focused_view)
        .value_or(std::vector<EntityId>{});
  }
  if (auto root = store.root_view_id(window_id)) {
    return {*root};
  }
  return {};
}

}  // namespace vuvodo
