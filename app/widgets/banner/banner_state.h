#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "app/settings/user_defaults_store.h"
#include "app/widgets/banner/banner_action.h"
#include "base/error.h"
#include "base/strict_json.h"

namespace vorn::banner {

// Whether a dismissible banner is still to be shown.
enum class BannerState : uint8_t { NotDismissed = 0, Open = 1, Dismissed = 2 };

// Where the unsupported-shell banner's state is kept across launches.
inline constexpr std::string_view kShellUnsupportedBannerStateKey =
    "UserDefaultShellUnsupportedBannerState";

// The variant's name as a JSON string, or as the one key of an object holding null.
base::Result<BannerState> read_banner_state(const base::strict_json::Value& value);
// The JSON string of the variant's name.
std::string banner_state_to_json(BannerState state);

// The stored state under `key`; a missing or unreadable value is `NotDismissed`.
BannerState stored_banner_state(const settings::UserDefaultsStore& store, std::string_view key);

// The owner's answer to a dismissal: the banner goes in both cases, and only a permanent
// dismissal is stored under `key`.
BannerState dismiss_banner(DismissalKind kind, settings::UserDefaultsStore& store,
                           std::string_view key);

}  // namespace vorn::banner
