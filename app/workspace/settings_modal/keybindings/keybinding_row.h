#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "app/settings/keyboard/command_binding.h"
#include "app/settings/settings.h"
#include "base/color.h"
#include "ui/elements/element.h"
#include "ui/elements/mouse_state.h"
#include "ui/scene/styles.h"

namespace vorn::settings_modal::keybindings {

// The hover and press states of one row and of the three labels of its edit form.
struct RowMouseStates {
  vuvodo::MouseStateHandle row;
  vuvodo::MouseStateHandle reset_to_default;
  vuvodo::MouseStateHandle cancel;
  vuvodo::MouseStateHandle save;
};

// One command of the Keyboard shortcuts page. Its binding is its own copy: while the row is
// edited it shows the keystroke just recorded.
struct KeybindingRow {
  explicit KeybindingRow(keyboard::CommandBinding binding) : binding(std::move(binding)) {}

  // The plain row, the dimmed row (another row is being edited) or the edit form.
  vuvodo::ElementBox render(size_t index, bool dimmed, bool conflict,
                            const settings::Settings& settings) const;
  // Description on the left, key caps on the right; editing, every key-down is recorded.
  vuvodo::ElementBox render_summary(bool editing, size_t index,
                                    std::optional<vuvodo::Fill> background, bool conflict,
                                    const settings::Settings& settings) const;
  vuvodo::ElementBox render_clicked(size_t index, bool conflict,
                                    const settings::Settings& settings) const;

  keyboard::CommandBinding binding;
  RowMouseStates mouse_states;
  bool is_editing = false;
};

// The two columns of a row or of the header row: left 0.7 of the width, right `right_flex`.
vuvodo::ElementBox render_columns(vuvodo::ElementBox left, vuvodo::ElementBox right,
                                  std::optional<vuvodo::Fill> background, bool header,
                                  float right_flex);
// A span at the UI font size (2 larger for headers); the given characters are bold.
vuvodo::ElementBox render_text(std::string text, const settings::Settings& settings, bool header,
                               std::optional<std::vector<size_t>> highlights = std::nullopt);
// One label of the edit form.
vuvodo::ElementBox render_buttons(std::string label, const settings::Settings& settings,
                                  base::ColorU color);

}  // namespace vorn::settings_modal::keybindings
