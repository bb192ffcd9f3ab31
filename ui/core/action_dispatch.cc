// Delivering named and typed actions along a responder chain.

#include <string>

#include "base/logging.h"
#include "ui/core/mutable_app_context.h"

namespace vuvodo {

bool MutableAppContext::dispatch_action(WindowId window_id, const std::vector<EntityId>& chain,
                                        std::string_view name, AnyRef argument,
                                        spdlog::level::level_enum level) {
  auto log = base::logger("vuvodo::core");
  log->log(level, "dispatching action for {:?}", name);
  ++pending_flushes;
  bool handled = false;
  for (auto view_id = chain.rbegin(); view_id != chain.rend(); ++view_id) {
    std::unique_ptr<AnyView> view = take_view(window_id, *view_id);
    if (!view) {
      continue;
    }
    auto& by_name = actions[view->as_any().type()];
    auto handlers = by_name.extract(std::string(name));
    if (!handlers.empty()) {
      if (handled) {
        log->log(level, "not propagating action {:?} to parent view", name);
      } else {
        for (auto handler = handlers.mapped().rbegin(); handler != handlers.mapped().rend();
             ++handler) {
          handled |= (*handler)(*view, argument, *this, window_id, *view_id);
        }
      }
      actions[view->as_any().type()].insert(std::move(handlers));
    }
    put_back_view(window_id, *view_id, std::move(view));
  }
  if (!handled) {
    log->warn("Action {:?} was dispatched, but no view handled it", name);
  }
  dispatch_global_action(name, argument);
  flush_effects();
  return handled;
}

bool MutableAppContext::dispatch_typed_action(WindowId window_id,
                                              const std::vector<EntityId>& chain,
                                              const Action& action,
                                              spdlog::level::level_enum level) {
  auto log = base::logger("vuvodo::core");
  log->log(level, "dispatching typed action: {}", action.debug_text());
  auto table = typed_actions.extract(action.type());
  if (table.empty()) {
    return false;
  }
  ++pending_flushes;
  bool handled = false;
  for (auto view_id = chain.rbegin(); view_id != chain.rend() && !handled; ++view_id) {
    std::unique_ptr<AnyView> view = take_view(window_id, *view_id);
    if (!view) {
      continue;
    }
    if (auto handler = table.mapped().find(view->as_any().type());
        handler != table.mapped().end()) {
      handler->second(*view, action.as_any(), *this, window_id, *view_id);
      handled = true;
    }
    put_back_view(window_id, *view_id, std::move(view));
  }
  typed_actions.insert(std::move(table));
  if (!handled) {
    log->warn("Action {} was dispatched, but no view handled it", action.debug_text());
  }
  flush_effects();
  return handled;
}

base::Result<bool> MutableAppContext::dispatch_keystroke(WindowId /*window_id*/,
                                                         const std::vector<EntityId>& /*chain*/,
                                                         const Keystroke& /*keystroke*/,
                                                         bool /*is_composing*/) {
  // Bindings reach the store with the keymap's matcher; until then none consumes a keystroke.
  return false;
}

}  // namespace vuvodo
