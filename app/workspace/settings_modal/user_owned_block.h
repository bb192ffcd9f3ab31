#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "app/services/server/offset_date_time.h"
#include "app/services/server/shared_block.h"
#include "app/settings/settings.h"
#include "ui/elements/element.h"
#include "ui/elements/mouse_state.h"

namespace vorn::settings_modal {

// Where the withdrawal of one shared block stands.
enum class UnshareStatus : std::uint8_t {
  Shared = 0,
  Unsharing = 1,
  UnshareFailed = 2,
  Unshared = 3
};

// One row of the Shared blocks page. Copies share the mouse states, so hover and press states
// survive the copies each render takes.
struct UserOwnedBlock {
  std::string id;
  std::string command;
  // None when the id cannot make a link (see `shared_block_link`).
  std::optional<std::string> link;
  vuvodo::MouseStateHandle link_mouse_state{};
  vuvodo::MouseStateHandle copy_link_mouse_state{};
  vuvodo::MouseStateHandle overflow_icon_mouse_state{};
  server::OffsetDateTime time_started_term;
  UnshareStatus unshare_status = UnshareStatus::Shared;

  static UserOwnedBlock from(server::block::Block block);
  bool is_listed() const { return unshare_status != UnshareStatus::Unshared; }

  // One row: the command and the overflow icon, the link ("Deleting..." while it is withdrawn)
  // with "Copy link", and when it ran. `position` counts the rows built for the visible range,
  // `index` the row in the page's whole list.
  static vuvodo::ElementBox render(std::size_t position, std::size_t index,
                                   const UserOwnedBlock& block, const settings::Settings& settings);
};

// The block's web link: the service root, then "/block/" for a 22-byte id and "/" otherwise,
// then the id. An id that is not a plain path segment (letters, digits, "_" and "-") gives no
// link, so text from the service cannot point the link elsewhere.
std::optional<std::string> shared_block_link(const std::string& id);

// "Tue, Mar 5 2024 at 9:07 PM": the time in the machine's local time zone.
std::string executed_on_text(const server::OffsetDateTime& time);

}  // namespace vorn::settings_modal
