/*
 * Keeps the record of which tips the user has tried, decides when a list is complete, and saves
 * each change to the user defaults. The free functions wrap the model: they change it inside
 * update_model and then notify its observers. Code that holds no model handle marks a tip through
 * a global action, which reaches the model by the handler that register_mark_feature_used
 * installs.
 */
#include "app/onboarding/tips/tips_completed.h"

#include <algorithm>
#include <utility>

#include "app/config/flag_states.h"
#include "base/json_text.h"
#include "ui/core/action_registry.h"
#include "ui/core/entity_access.h"
#include "ui/core/model_context.h"

namespace vorn::tips {
namespace {

// All or nothing: one element that is not a known tip makes the whole set come back empty, as do
// broken JSON and a value that is not an array.
std::unordered_set<Tip> read_features_used(const std::optional<std::string>& text) {
  std::unordered_set<Tip> tips;
  if (!text) return tips;
  // The last argument turns exceptions off; bad text yields a discarded value, tested on the next
  // line.
  const nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
  if (json.is_discarded() || !json.is_array()) return {};
  for (const nlohmann::json& element : json) {
    std::optional<Tip> tip = tip_from_json(element);
    if (!tip) return {};
    tips.insert(*tip);
  }
  return tips;
}

}  // namespace

// Takes the flags as stored and does not recompute them from the tips. Nothing is written here.
TipsCompleted TipsCompleted::from_stored(const std::optional<std::string>& features_used,
                                         bool show_completed_modal, bool completed,
                                         std::shared_ptr<settings::UserDefaultsStore> store) {
  TipsCompleted model;
  model.features_used_ = read_features_used(features_used);
  model.show_completed_modal_ = show_completed_modal;
  model.completed_ = completed;
  model.store_ = std::move(store);
  return model;
}

// The tip is inserted before the lists are checked, so the one that fills a list counts towards
// it.
void TipsCompleted::mark_feature_used_and_write_to_user_defaults(const Tip& tip) {
  // A repeated tip ends here with nothing written, so using it again cannot bring back a dismissed
  // modal.
  if (!features_used_.insert(tip).second) return;
  // The tip must itself belong to the list that is now full. Otherwise, with all five
  // getting-started tips used and the modal dismissed, a first SplitPane would open it again
  // although the checklist may still have gaps.
  const auto in_getting_started = std::ranges::find(getting_started_tips(), tip);
  const bool made_getting_started_whole =
      in_getting_started != getting_started_tips().end() &&
      std::ranges::all_of(getting_started_tips(), [&](const Tip& t) { return uses(t); });
  const auto* action = std::get_if<TipAction>(&tip.value);
  const bool made_checklist_whole = action != nullptr &&
                                    std::ranges::find(welcome_checklist_actions(), *action) !=
                                        welcome_checklist_actions().end() &&
                                    welcome_tips_all_used();
  if (made_getting_started_whole || made_checklist_whole) {
    show_completed_modal_ = true;
    completed_ = true;
  }
  // The full set is written each time, in the hash set's order, so the stored array has no fixed
  // order.
  nlohmann::json array = nlohmann::json::array();
  for (const Tip& used : features_used_) array.push_back(tip_to_json(used));
  write(kWelcomeTipsFeaturesUsedKey, base::json_text(array));
  // Only true is written here; dismiss_completed_modal writes the false.
  if (show_completed_modal_) write(kWelcomeTipsShowCompletedModalKey, "true");
  if (completed_) write(kWelcomeTipsCompletedKey, "true");
}

// Leaves the used tips and the modal flag as they were.
void TipsCompleted::skip_tips() {
  completed_ = true;
  write(kWelcomeTipsCompletedKey, "true");
}

void TipsCompleted::dismiss_completed_modal() {
  show_completed_modal_ = false;
  write(kWelcomeTipsShowCompletedModalKey, "false");
}

// Counts only tips now on the checklist: a used AI command search drops out when its flag is off,
// and the total drops from six to five with it.
std::size_t TipsCompleted::welcome_tips_used() const {
  return static_cast<std::size_t>(std::ranges::count_if(
      welcome_checklist_actions(), [&](TipAction action) { return uses(Tip::action(action)); }));
}

std::size_t TipsCompleted::getting_started_used() const {
  return static_cast<std::size_t>(
      std::ranges::count_if(getting_started_tips(), [&](const Tip& tip) { return uses(tip); }));
}

bool TipsCompleted::welcome_tips_all_used() const {
  return welcome_tips_used() == welcome_checklist_actions().size();
}

// Without a store the model still works, but only in memory.
void TipsCompleted::write(std::string_view key, std::string json) const {
  if (store_) store_->write_to_user_defaults(key, std::move(json));
}

bool resource_center_in_use(const settings::Settings& settings) {
  return features::is_enabled(features::FeatureFlag::ResourceCenter) ||
         settings.onboarding_features_enabled;
}

// Observers are notified even when the tip was already marked.
void mark_feature_used(vuvodo::MutableAppContext& app,
                       const vuvodo::ModelHandle<TipsCompleted>& model, const Tip& tip) {
  app.update_model(model, [&](TipsCompleted& tips, vuvodo::ModelContext<TipsCompleted>& cx) {
    tips.mark_feature_used_and_write_to_user_defaults(tip);
    cx.notify();
  });
}

// The handler owns its own copy of the model handle. The action's argument type is Tip, which the
// dispatch below has to match.
void register_mark_feature_used(vuvodo::MutableAppContext& app,
                                vuvodo::ModelHandle<TipsCompleted> model) {
  app.add_global_action<Tip>(
      kMarkFeatureUsedAction,
      [model = std::move(model)](const Tip& tip, vuvodo::MutableAppContext& store) {
        mark_feature_used(store, model, tip);
      });
}

void mark_feature_used(vuvodo::MutableAppContext& app, const Tip& tip) {
  app.dispatch_global_action(kMarkFeatureUsedAction, vuvodo::AnyRef::of(tip));
}

// Does nothing while the resource center is not in use, so block tips are not recorded then.
void mark_block_tip(vuvodo::MutableAppContext& app, const settings::Settings& settings,
                    TipHint hint) {
  if (resource_center_in_use(settings)) mark_feature_used(app, Tip::hint(hint));
}

void skip_tips(vuvodo::MutableAppContext& app, const vuvodo::ModelHandle<TipsCompleted>& model) {
  app.update_model(model, [](TipsCompleted& tips, vuvodo::ModelContext<TipsCompleted>& cx) {
    tips.skip_tips();
    cx.notify();
  });
}

}  // namespace vorn::tips
