/*
 * Holds a new UUID as sixteen raw bytes in a string, not as hexadecimal text.
 */
#include "app/workspace/pane_group/pane_uuid.h"

#include <array>

#include "base/random_bytes.h"

namespace vorn::pane_group {

app_state::PaneUuid new_pane_uuid() {
  const std::array<unsigned char, 16> bytes = base::random_uuid_v4();
  // The explicit length keeps a zero byte from ending the string early.
  return {std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size())};
}

}  // namespace vorn::pane_group
