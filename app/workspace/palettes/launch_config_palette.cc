#include "app/workspace/palettes/launch_config_palette.h"

#include <utility>

#include "app/workspace/palettes/palette_filter.h"
#include "app/workspace/resources/open_launch_config_arg.h"
#include "ui/core/entity_access.h"
#include "ui/core/spawn.h"
#include "ui/ui_components/accessibility_announcement.h"

namespace vorn::launch_config_palette {
namespace {

using vuvodo::ui_components::AccessibilityRole;
using vuvodo::ui_components::internal_accessibility_content;

}  // namespace

LaunchConfigPalette LaunchConfigPalette::create(GlobalResourceHandles resources, Cx& cx) {
  cx.spawn_stream_local(
      resources.settings.receiver.subscribe(),
      [](LaunchConfigPalette& self, const watch::ValueChange<settings::Settings>& change, Cx& cx) {
        self.handle_settings_update(*change.next, cx);
      },
      [](LaunchConfigPalette&, Cx&) {});
  LaunchConfigPalette palette(std::move(resources));
  // Configurations saved before this window opened are listed too, not only later changes.
  palette.launch_configs = palette.resources.settings.receiver.read()->vorn_config.launch_configs;
  palette.item_mouse_states.emplace(palette.launch_configs.size());
  palette.update_items_from_editor_text("", cx);
  return palette;
}

void LaunchConfigPalette::on_focus(Cx& cx) {
  cx.notify();
  cx.app().announce_action(internal_accessibility_content(
      "Launch Configuration Palette",
      "Type a name of a saved launch configuration or use arrow up and arrow down keys to "
      "navigate and find a launch configuration. Use enter to open the launch configuration, esc "
      "to quit the launch configuration palette.",
      AccessibilityRole::Menu));
}

void LaunchConfigPalette::handle_settings_update(const settings::Settings& next, Cx& cx) {
  launch_configs = next.vorn_config.launch_configs;
  item_mouse_states.emplace(launch_configs.size());
  update_items_from_editor_text("", cx);
  cx.emit(palette::child_event::ItemsUpdated{});
  cx.notify();
}

void LaunchConfigPalette::update_items_from_editor_text(std::string_view query, Cx&) {
  filtered_items.clear();
  for (palette::FuzzyCandidate& candidate : palette::fuzzy_filter(
           launch_configs.size(),
           [&](size_t i) -> std::string_view { return launch_configs[i].name; }, query)) {
    filtered_items.push_back({launch_configs[candidate.index], std::move(candidate.matched_bytes)});
  }
}

void LaunchConfigPalette::set_selected_index(size_t index, Cx&) { selected_index = index; }

std::optional<vuvodo::AccessibilityContent> LaunchConfigPalette::a11y_on_selected() const {
  if (selected_index >= filtered_items.size()) return std::nullopt;
  return internal_accessibility_content(
      "Selected " + filtered_items[selected_index].launch_config.name + ".",
      "Press enter to use this launch configuration.", AccessibilityRole::MenuItem);
}

void LaunchConfigPalette::clicked_on_item(size_t index, Cx& cx) {
  if (index >= filtered_items.size()) return;
  cx.dispatch_global_action("root_view:open_launch_config",
                            OpenLaunchConfigArg{resources, filtered_items[index].launch_config});
  cx.emit(palette::child_event::Close{});
}

}  // namespace vorn::launch_config_palette
