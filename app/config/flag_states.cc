/*
 * Keeps one atomic state per flag and fills the process-wide table from the installed release
 * channel. `init_feature_flags` needs the channel record to be installed first; after that,
 * `is_enabled` answers from the table and the debug menu changes it through `toggle`. A flag
 * without an entry stays distinct from one switched off, though `is_enabled` and `toggle` treat
 * both as off.
 */
#include "app/config/flag_states.h"

#include "app/config/channel_state.h"
#include "app/config/service_endpoints.h"

namespace vorn::features {
namespace {

// On for every release channel.
constexpr std::array kAlwaysOn = {
    FeatureFlag::CocoaSentry,
    FeatureFlag::UninitCocoaSentryBeforeSpawn,
    FeatureFlag::CrashReporting,
    FeatureFlag::PerformanceMetrics,
    FeatureFlag::UserNotifications,
    FeatureFlag::VoltronCtrlR,
    FeatureFlag::TabRename,
    FeatureFlag::Workflows,
    FeatureFlag::NewMacMenus,
    FeatureFlag::OpenAI,
    FeatureFlag::KeybindingsSettings,
    FeatureFlag::AutocompleteQuotes,
    FeatureFlag::MultiCursorKeyBindings,
    FeatureFlag::MultiBlockSelections,
    FeatureFlag::QuakeMode,
    FeatureFlag::FasterBlocks,
    FeatureFlag::CommandXRay,
    FeatureFlag::Bookmark,
    FeatureFlag::SupportFileLink,
    FeatureFlag::TabColors,
    FeatureFlag::ThinStrokes,
    FeatureFlag::LineHeightEditor,
    FeatureFlag::LaunchConfigs,
    FeatureFlag::NavigationPalette,
    FeatureFlag::OrderingCompletions,
    FeatureFlag::CompletionsOpenWhileTyping,
    FeatureFlag::FuzzyCompletions,
};

// Relies on the enum counting from 0 without gaps below `kFeatureFlagCount`; the array access is
// not range-checked.
std::size_t index(FeatureFlag flag) { return static_cast<std::size_t>(flag); }

}  // namespace

// Loads the state once, so the answer comes from a single moment even while another thread writes.
std::optional<bool> FlagStates::get(FeatureFlag flag) const {
  switch (states_[index(flag)].load()) {
    case kOff:
      return false;
    case kOn:
      return true;
    default:
      return std::nullopt;
  }
}

void FlagStates::insert(FeatureFlag flag, bool enabled) {
  states_[index(flag)].store(enabled ? kOn : kOff);
}

void FlagStates::erase(FeatureFlag flag) { states_[index(flag)].store(kNoEntry); }

// Only writes "on", so a flag outside these three groups keeps the entry it had, or none. A flag
// named in two groups is simply stored twice.
void FlagStates::init(channel::Channel channel, const std::set<FeatureFlag>& additional_features) {
  for (FeatureFlag flag : additional_features) {
    insert(flag, true);
  }
  // Depends on the declaration order of `Channel`: Integration, for one, compares greater than Dev
  // and gets neither flag.
  if (channel <= channel::Channel::Dev) {
    insert(FeatureFlag::Autoupdate, true);
    insert(FeatureFlag::Changelog, true);
  }
  for (FeatureFlag flag : kAlwaysOn) {
    insert(flag, true);
  }
}

void FlagStates::toggle(FeatureFlag flag) { insert(flag, !get(flag).value_or(false)); }

FlagStates& FLAG_STATES() {
  static FlagStates* states = new FlagStates();  // never dropped: read until the process ends
  return *states;
}

// The OpenAI override has to come after `init`, whose always-on list would otherwise switch the
// flag back on.
void init_feature_flags() {
  FLAG_STATES().init(channel::ChannelState::channel(),
                     channel::ChannelState::additional_features());
  // The natural-language command search is the service's: without one it is not offered.
  if (!channel::service_configured()) FLAG_STATES().insert(FeatureFlag::OpenAI, false);
}

bool is_enabled(FeatureFlag flag) { return FLAG_STATES().get(flag).value_or(false); }

}  // namespace vorn::features
