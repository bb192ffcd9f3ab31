#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/services/server/server_api.h"
#include "app/settings/keyboard/command_binding.h"
#include "app/settings/settings.h"
#include "app/settings/watch/channel.h"
#include "app/workspace/palettes/binding_source.h"
#include "app/workspace/palettes/palette_child_event.h"
#include "app/workspace/palettes/palette_item_selection_state.h"
#include "ui/common/accessibility_content.h"
#include "ui/core/view_context.h"
#include "ui/elements/element.h"
#include "ui/elements/mouse_state.h"

namespace vorn::command_palette {

using palette::PaletteChildEvent;
using palette::PaletteItemSelectionState;
using palette::PaletteMode;

// One row: a copy of the binding and, for a non-empty query, its matched character positions.
struct FilteredBinding {
  std::optional<std::vector<size_t>> match_indices;
  keyboard::CommandBinding binding;
};

// The mode a palette-toggling action opens; none for every other action. The workspace owns
// those actions, so it supplies the reading.
using PaletteToggleReader = std::function<std::optional<PaletteMode>(const vuvodo::Action&)>;

// What the screen reader hears after "Command palette": how to find, run and leave.
std::string help_text();

// The palette of the described bindings of the view that had the focus when it opened.
class CommandPalette {
 public:
  using Event = PaletteChildEvent;
  using Cx = vuvodo::ViewContext<CommandPalette>;

  static CommandPalette create(watch::Receiver<settings::Settings> settings,
                               std::shared_ptr<server::ServerApi> server_api,
                               PaletteToggleReader toggle_reader, Cx& cx);

  static std::string_view ui_name() { return "CommandPalette"; }
  vuvodo::ElementBox render(const vuvodo::AppContext& cx) const;
  void on_focus(Cx& cx);

  void on_binding_source_change(Cx& cx);

  // The child contract of the palette.
  void update_items_from_editor_text(std::string_view query, Cx& cx);
  size_t item_count() const { return filtered_items.size(); }
  void set_selected_index(size_t index, Cx& cx);
  std::optional<vuvodo::AccessibilityContent> a11y_on_selected() const;
  void clicked_on_item(size_t index, Cx& cx);
  std::vector<vuvodo::ElementBox> render_with_range(size_t start, size_t end,
                                                    const vuvodo::AppContext& cx) const;
  vuvodo::ElementBox render_placeholder_element(const vuvodo::AppContext& cx) const;
  std::optional<vuvodo::ElementBox> render_elements_after_editor(const vuvodo::AppContext&) const {
    return std::nullopt;
  }
  std::optional<std::string> placeholder_editor_text() const;

  // A row, in three steps.
  static vuvodo::Text render_label(std::string_view description, PaletteItemSelectionState state,
                                   const settings::Settings& settings);
  static vuvodo::Text render_with_highlight(std::string_view description,
                                            PaletteItemSelectionState state,
                                            const settings::Settings& settings,
                                            const std::vector<size_t>& positions);
  static vuvodo::ElementBox render_command_binding_internal(const keyboard::CommandBinding& binding,
                                                            PaletteItemSelectionState state,
                                                            vuvodo::Text label,
                                                            const settings::Settings& settings);

  vuvodo::ModelHandle<BindingSource> binding_source;
  std::optional<std::vector<keyboard::CommandBinding>> bindings;
  std::vector<FilteredBinding> filtered_items;
  watch::Receiver<settings::Settings> settings;
  std::shared_ptr<server::ServerApi> server_api;
  size_t selected_index = 0;
  std::optional<std::vector<vuvodo::MouseStateHandle>> item_mouse_states;

 private:
  CommandPalette(vuvodo::ModelHandle<BindingSource> source,
                 watch::Receiver<settings::Settings> settings,
                 std::shared_ptr<server::ServerApi> server_api, PaletteToggleReader toggle_reader);

  PaletteToggleReader toggle_reader_;
};

// The usage text of an action: its name without any argument (paths, commands).
std::string action_name(const vuvodo::Action& action);

}  // namespace vorn::command_palette
