/*
 * Routes menu-style commands to a window's views or to the platform windows themselves. An action
 * is matched against view contexts along the responder chain, innermost first, until a dispatch is
 * handled. The App methods that dispatch borrow the store mutably, raise pending_flushes, fetch
 * the chain, dispatch, then call flush_effects, even after a logged error. Commands on whole
 * windows skip the chain and run with no borrow held.
 */
#include <string>
#include <utility>
#include <vector>

#include "base/logging.h"
#include "ui/core/app.h"
#include "ui/core/mutable_app_context.h"

namespace vuvodo {
namespace {

// What standard and custom actions share: from the innermost view outward, `match(context)`
// selects a typed action in that view's context, dispatched to the chain cut after the view.
// Stops at the first one handled.
template <typename Match>
bool dispatch_matched_outward(MutableAppContext& store, WindowId window_id,
                              std::span<const EntityId> chain, std::vector<Context> contexts,
                              Match&& match) {
  // The countdown sits in the test, so a chain of three visits 2, 1, 0 and an empty one returns
  // false. The same index reads both lists, so contexts needs an entry for each view in the chain.
  for (size_t i = chain.size(); i-- > 0;) {
    if (store.platform->is_ime_open()) {
      // Changes only this call's own copy of the contexts; a predicate such as "!IMEOpen" then
      // fails for the view.
      contexts[i].set.insert(std::string(Matcher::kImeOpenIdentifier));
    }
    MatchResult result = match(contexts[i]);
    // A match alone doesn't stop the walk. At i = 1 in a chain of three, the action goes to the
    // first two entries, so the innermost view can't receive it; if it stays unhandled, the walk
    // tries i = 0.
    if (result.kind == MatchResult::Kind::Matched &&
        store.dispatch_typed_action(window_id, chain.first(i + 1), *result.action,
                                    spdlog::level::info)) {
      return true;
    }
  }
  return false;
}

}  // namespace

void App::dispatch_standard_action(WindowId window_id, StandardAction action) const {
  auto log = base::logger("vuvodo::core");
  log->info("Dispatching standard action {}", action);
  auto store = cell_->borrow_mut();
  ++store->pending_flushes;
  std::vector<EntityId> chain = get_responder_chain(window_id, *store);
  auto contexts = store->contexts_from_responder_chain(window_id, chain);
  if (!contexts) {
    log->error("error dispatching standard action: {}", contexts.error().to_string());
  } else {
    const Matcher& matcher = store->keystroke_matcher;
    dispatch_matched_outward(
        *store, window_id, chain, std::move(*contexts),
        [&](const Context& context) { return matcher.match_standard(action, context); });
  }
  store->flush_effects();
}

base::Result<bool> MutableAppContext::dispatch_custom_action(uint64_t tag, WindowId window_id,
                                                             std::span<const EntityId> chain) {
  auto contexts = contexts_from_responder_chain(window_id, chain);
  if (!contexts) {
    // An error means no contexts could be built and nothing was matched; a false value means the
    // walk ran and no view handled the action. Flushing is left to the caller.
    return tl::unexpected(std::move(contexts.error()));
  }
  return dispatch_matched_outward(
      *this, window_id, chain, std::move(*contexts),
      [&](const Context& context) { return keystroke_matcher.match_custom(tag, context); });
}

void App::dispatch_custom_tag(uint64_t tag, const std::string& debug_text,
                              WindowId window_id) const {
  auto log = base::logger("vuvodo::core");
  log->info("Dispatching custom action {}", debug_text);
  auto store = cell_->borrow_mut();
  ++store->pending_flushes;
  std::vector<EntityId> chain = get_responder_chain(window_id, *store);
  auto handled = store->dispatch_custom_action(tag, window_id, chain);
  // Tests for an error, not for the bool inside: a result holding false passes without a log line.
  if (!handled) {
    log->error("error dispatching custom action: {}", handled.error().to_string());
  }
  store->flush_effects();
}

void App::perform_standard_action(WindowId window_id, StandardAction action) const {
  // Gathered first: a window command may call back into the store.
  auto windows_for = [&](bool every_window) {
    // Strong pointers keep the windows alive for the loop in command, after the borrow taken below
    // has ended with this call.
    std::vector<std::shared_ptr<platform::Window>> targets;
    auto store = cell_->borrow();
    for (const auto& [id, window] : store->windows) {
      if (every_window || id == window_id) {
        if (auto platform_window = window.platform_window.lock()) {
          targets.push_back(std::move(platform_window));
        }
      }
    }
    return targets;
  };
  auto command = [&](platform::WindowCommand command, bool every_window) {
    for (const auto& window : windows_for(every_window)) {
      window->perform(command);
    }
  };
  switch (action) {
    case StandardAction::Close:
      dispatch_standard_action(window_id, action);
      break;
    case StandardAction::Quit: {
      // The borrow is a temporary that ends with this statement, so terminate() runs without it;
      // the copied pointer keeps the platform alive meanwhile.
      std::shared_ptr<platform::Platform> platform = cell_->borrow()->platform;
      platform->terminate();
      break;
    }
    case StandardAction::Minimize:
      command(platform::WindowCommand::Minimize, false);
      break;
    case StandardAction::Zoom:
      command(platform::WindowCommand::ToggleMaximized, false);
      break;
    case StandardAction::ToggleFullScreen:
      command(platform::WindowCommand::ToggleFullScreen, false);
      break;
    case StandardAction::Hide:
      command(platform::WindowCommand::Minimize, true);
      break;
    case StandardAction::BringAllToFront:
      command(platform::WindowCommand::Raise, true);
      break;
    case StandardAction::HideOtherApps:
    case StandardAction::ShowAllApps:
      // Other applications are the desktop's business here.
      break;
  }
}

std::optional<std::string> App::description_for_custom_action(
    uint64_t tag, std::string_view description_context) const {
  auto store = cell_->borrow();
  // Context predicates are not consulted: menus word their items the same everywhere.
  std::optional<BindingLens> entry =
      store->keystroke_matcher.keymap().find_binding_fired_by_custom_tag(
          tag, [](const BindingLens&) { return true; });
  // Two cases give no text: no binding is found for the tag, or the one found has no description.
  // In the second, no other binding is tried.
  if (!entry || entry->description == nullptr) {
    return std::nullopt;
  }
  return entry->description->in_context(description_context);
}

}  // namespace vuvodo
