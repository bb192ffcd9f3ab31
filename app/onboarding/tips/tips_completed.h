#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

#include "app/onboarding/tips/tip.h"
#include "app/settings/settings.h"
#include "app/settings/user_defaults_store.h"
#include "ui/common/entity_id.h"
#include "ui/core/handles.h"
#include "ui/core/mutable_app_context.h"

namespace vorn::tips {

inline constexpr std::string_view kWelcomeTipsFeaturesUsedKey = "WelcomeTipsFeaturesUsed";
inline constexpr std::string_view kWelcomeTipsShowCompletedModalKey =
    "WelcomeTipsShowCompletedModal";
inline constexpr std::string_view kWelcomeTipsCompletedKey = "WelcomeTipsCompleted";

// Where tip actions are sent: a window, and the view whose responder chain runs them.
struct TipsActionTarget {
  vuvodo::WindowId window;
  std::optional<vuvodo::EntityId> view;
};

// Which tips the user has tried, kept in user defaults across runs. One per application.
class TipsCompleted {
 public:
  using Event = int;

  // From the stored texts; an unreadable set is empty. A null store keeps nothing.
  static TipsCompleted from_stored(const std::optional<std::string>& features_used,
                                   bool show_completed_modal, bool completed,
                                   std::shared_ptr<settings::UserDefaultsStore> store);

  // Records a tip the user tried. A new tip is written under its key; the insertion that makes
  // the "Getting Started" list or the six welcome tips whole completes the tips. Observers are
  // the caller's to notify.
  void mark_feature_used_and_write_to_user_defaults(const Tip& tip);
  void skip_tips();
  void dismiss_completed_modal();

  bool uses(const Tip& tip) const { return features_used_.contains(tip); }
  const std::unordered_set<Tip>& features_used() const { return features_used_; }
  // How many of the six welcome checklist tips are done.
  std::size_t welcome_tips_used() const;
  bool welcome_tips_all_used() const;
  // How many of the five "Getting Started" items are done.
  std::size_t getting_started_used() const;
  bool show_completed_modal() const { return show_completed_modal_; }
  bool completed() const { return completed_; }

 private:
  void write(std::string_view key, std::string json) const;

  std::unordered_set<Tip> features_used_;
  bool show_completed_modal_ = false;
  bool completed_ = false;
  std::shared_ptr<settings::UserDefaultsStore> store_;
};

// Whether the resource center replaces the welcome tips: its flag or the user's preference.
bool resource_center_in_use(const settings::Settings& settings);

// The global action through which a feature anywhere marks its tip; its argument is the `Tip`.
inline constexpr std::string_view kMarkFeatureUsedAction = "tips:mark_feature_used";

// Marks a tip inside an update of the model and notifies its observers, new tip or not.
void mark_feature_used(vuvodo::MutableAppContext& app,
                       const vuvodo::ModelHandle<TipsCompleted>& model, const Tip& tip);
// Routes the global action to the application's one model.
void register_mark_feature_used(vuvodo::MutableAppContext& app,
                                vuvodo::ModelHandle<TipsCompleted> model);
// Marks a tip through the global action: nothing happens before the model is registered.
void mark_feature_used(vuvodo::MutableAppContext& app, const Tip& tip);
// A block feature's hint, counted only while the resource center is in use.
void mark_block_tip(vuvodo::MutableAppContext& app, const settings::Settings& settings,
                    TipHint hint);
// Gives up the tips for good and notifies the observers.
void skip_tips(vuvodo::MutableAppContext& app, const vuvodo::ModelHandle<TipsCompleted>& model);

}  // namespace vorn::tips
