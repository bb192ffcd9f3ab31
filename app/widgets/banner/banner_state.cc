/*
 * Keeps a banner's dismissal in user defaults as JSON text. One name table serves both reading and
 * writing, so a stored state reads back as the same state.
 */
#include "app/widgets/banner/banner_state.h"

#include <array>

#include "base/enum_names.h"

namespace vorn::banner {
namespace {

// These names are the stored form: changing one makes values already stored under it unreadable,
// and the banner shows again.
constexpr std::array<base::EnumName<BannerState>, 3> kBannerStateNames = {{
    {BannerState::NotDismissed, "NotDismissed"},
    {BannerState::Open, "Open"},
    {BannerState::Dismissed, "Dismissed"},
}};

}  // namespace

base::Result<BannerState> read_banner_state(const base::strict_json::Value& value) {
  return base::strict_json::read_enum(value, kBannerStateNames);
}

std::string banner_state_to_json(BannerState state) {
  // The names are plain letters, so they need no JSON escaping.
  return "\"" + std::string(base::name_of(state, kBannerStateNames)) + "\"";
}

BannerState stored_banner_state(const settings::UserDefaultsStore& store, std::string_view key) {
  const auto text = store.read_from_user_defaults(key);
  if (!text) return BannerState::NotDismissed;
  const auto state = base::strict_json::read_text(*text, read_banner_state);
  return state ? *state : BannerState::NotDismissed;
}

BannerState dismiss_banner(DismissalKind kind, settings::UserDefaultsStore& store,
                           std::string_view key) {
  // A temporary dismissal leaves whatever is stored under the key as it was.
  if (kind == DismissalKind::Permanent) {
    store.write_to_user_defaults(key, banner_state_to_json(BannerState::Dismissed));
  }
  return BannerState::Dismissed;
}

}  // namespace vorn::banner
