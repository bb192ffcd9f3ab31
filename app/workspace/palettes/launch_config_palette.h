#pragma once

#include <fmt/format.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/settings/launch_config/launch_config.h"
#include "app/settings/settings.h"
#include "app/workspace/palettes/palette_child_event.h"
#include "app/workspace/resources/global_resource_handles.h"
#include "ui/common/accessibility_content.h"
#include "ui/core/view_context.h"
#include "ui/elements/element.h"
#include "ui/elements/mouse_state.h"

namespace vorn::launch_config_palette {

using palette::PaletteChildEvent;

struct FilteredLaunchConfig {
  launch_config::LaunchConfig launch_config;
  // Byte offsets of the name's matched characters; empty for an empty query.
  std::vector<size_t> match_indices;
};

// What the "+" button asks of the workspace around the palette: the save dialog.
struct OpenLaunchConfigSaveModal {
  friend bool operator==(const OpenLaunchConfigSaveModal&,
                         const OpenLaunchConfigSaveModal&) = default;
};

// The palette of the saved launch configurations, which opens the chosen one.
class LaunchConfigPalette {
 public:
  using Event = PaletteChildEvent;
  using Cx = vuvodo::ViewContext<LaunchConfigPalette>;

  static LaunchConfigPalette create(GlobalResourceHandles resources, Cx& cx);

  static std::string_view ui_name() { return "LaunchConfigPalette"; }
  vuvodo::ElementBox render(const vuvodo::AppContext& cx) const;
  void on_focus(Cx& cx);

  void handle_settings_update(const settings::Settings& next, Cx& cx);

  // The child contract of the palette.
  void update_items_from_editor_text(std::string_view query, Cx& cx);
  size_t item_count() const { return filtered_items.size(); }
  void set_selected_index(size_t index, Cx& cx);
  std::optional<vuvodo::AccessibilityContent> a11y_on_selected() const;
  void clicked_on_item(size_t index, Cx& cx);
  std::vector<vuvodo::ElementBox> render_with_range(size_t start, size_t end,
                                                    const vuvodo::AppContext& cx) const;
  vuvodo::ElementBox render_placeholder_element(const vuvodo::AppContext& cx) const;
  std::optional<vuvodo::ElementBox> render_elements_after_editor(
      const vuvodo::AppContext& cx) const;
  std::optional<std::string> placeholder_editor_text() const { return std::nullopt; }

  GlobalResourceHandles resources;
  size_t selected_index = 0;
  std::vector<launch_config::LaunchConfig> launch_configs;
  std::vector<FilteredLaunchConfig> filtered_items;
  vuvodo::MouseStateHandle new_config_button_state;
  std::optional<std::vector<vuvodo::MouseStateHandle>> item_mouse_states;

 private:
  explicit LaunchConfigPalette(GlobalResourceHandles resources) : resources(std::move(resources)) {}
};

}  // namespace vorn::launch_config_palette

template <>
struct fmt::formatter<vorn::launch_config_palette::OpenLaunchConfigSaveModal>
    : fmt::formatter<std::string_view> {
  auto format(const vorn::launch_config_palette::OpenLaunchConfigSaveModal&,
              format_context& ctx) const {
    return fmt::formatter<std::string_view>::format("OpenLaunchConfigSaveModal", ctx);
  }
};
