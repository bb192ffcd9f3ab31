#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <optional>
#include <set>

#include "app/config/channel.h"
#include "app/config/feature_flag.h"

namespace vorn::features {

// The state of every flag, read and written from any thread without a lock: one atomic per
// flag, so a reader sees a flag before or after a concurrent change, never in between.
class FlagStates {
 public:
  // Nothing when the flag has no entry.
  std::optional<bool> get(FeatureFlag flag) const;
  void insert(FeatureFlag flag, bool enabled);
  // Leaves the flag without an entry, as before its first `insert`.
  void erase(FeatureFlag flag);

  // Switches on the build's flags: the additional ones, Autoupdate and Changelog up to the Dev
  // channel, and the flags every channel has. Never switches anything off.
  void init(channel::Channel channel, const std::set<FeatureFlag>& additional_features);

  // The debug menu's action: a flag without an entry becomes on, any other flips.
  void toggle(FeatureFlag flag);

 private:
  enum State : std::uint8_t { kNoEntry, kOff, kOn };
  std::array<std::atomic<std::uint8_t>, kFeatureFlagCount> states_{};
};

// The process-wide table, built empty on first use and never dropped.
FlagStates& FLAG_STATES();

// Fills `FLAG_STATES` from the installed release channel; called once at start-up.
void init_feature_flags();

// A flag without an entry is off.
bool is_enabled(FeatureFlag flag);

}  // namespace vorn::features
