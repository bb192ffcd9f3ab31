#pragma once

#include <cstddef>
#include <variant>

#include "ui/common/alternative_name.h"
#include "ui/common/keystroke.h"

namespace vorn::settings_modal::keybindings {

// What the Keyboard shortcuts page's rows and labels dispatch; each carries a position in the
// page's rows.
namespace keybindings_action {
struct KeybindingRowClicked {
  size_t index = 0;
  friend bool operator==(const KeybindingRowClicked&, const KeybindingRowClicked&) = default;
};
struct KeystrokeDefined {
  size_t index = 0;
  vuvodo::Keystroke keystroke;
  friend bool operator==(const KeystrokeDefined&, const KeystrokeDefined&) = default;
};
struct ResetToDefaultKeyStroke {
  size_t index = 0;
  friend bool operator==(const ResetToDefaultKeyStroke&, const ResetToDefaultKeyStroke&) = default;
};
struct CancelKeyStrokeEditing {
  size_t index = 0;
  friend bool operator==(const CancelKeyStrokeEditing&, const CancelKeyStrokeEditing&) = default;
};
struct ConfirmKeyStroke {
  size_t index = 0;
  friend bool operator==(const ConfirmKeyStroke&, const ConfirmKeyStroke&) = default;
};
}  // namespace keybindings_action

using KeybindingsViewAction =
    std::variant<keybindings_action::KeybindingRowClicked, keybindings_action::KeystrokeDefined,
                 keybindings_action::ResetToDefaultKeyStroke,
                 keybindings_action::CancelKeyStrokeEditing, keybindings_action::ConfirmKeyStroke>;

}  // namespace vorn::settings_modal::keybindings

// Logged by the name of the action it holds.
template <>
struct fmt::formatter<vorn::settings_modal::keybindings::KeybindingsViewAction>
    : vuvodo::AlternativeNameFormatter<vorn::settings_modal::keybindings::KeybindingsViewAction> {};
