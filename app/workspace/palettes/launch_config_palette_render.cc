#include <utility>

#include "app/settings/theme/element_fill.h"
#include "app/workspace/palettes/launch_config_palette.h"
#include "app/workspace/palettes/launch_config_row.h"
#include "app/workspace/palettes/palette_row.h"
#include "ui/elements/align.h"
#include "ui/elements/constrained_box.h"
#include "ui/elements/container.h"
#include "ui/elements/empty.h"
#include "ui/elements/event_context.h"
#include "ui/elements/flex.h"
#include "ui/elements/save_position.h"
#include "ui/elements/text.h"

namespace vorn::launch_config_palette {
namespace {}  // namespace

vuvodo::ElementBox LaunchConfigPalette::render(const vuvodo::AppContext&) const {
  return vuvodo::boxed(vuvodo::Empty());
}

std::vector<vuvodo::ElementBox> LaunchConfigPalette::render_with_range(
    size_t start, size_t end, const vuvodo::AppContext&) const {
  const auto snapshot = resources.settings.receiver.read();
  const settings::Settings& current = *snapshot;
  std::vector<vuvodo::ElementBox> rows;
  for (size_t i = start; i < end && i < filtered_items.size(); ++i) {
    const FilteredLaunchConfig& item = filtered_items[i];
    const vuvodo::MouseStateHandle* mouse =
        item_mouse_states && i < item_mouse_states->size() ? &(*item_mouse_states)[i] : nullptr;
    rows.push_back(palette::palette_row(
        i, selected_index, mouse, [&](palette::PaletteItemSelectionState state) {
          return render_launch_config(item.launch_config, current, state, item.match_indices);
        }));
  }
  return rows;
}

vuvodo::ElementBox LaunchConfigPalette::render_placeholder_element(
    const vuvodo::AppContext&) const {
  const auto snapshot = resources.settings.receiver.read();
  const settings::Settings& current = *snapshot;
  const theme::VornTheme& theme = current.theme;
  vuvodo::Text text = vuvodo::Text("No matching launch configurations", current.ui_font_family,
                                   current.ui_large_font_size)
                          .with_color(theme.sub_text_color(theme.accent).into_solid());
  return vuvodo::boxed(
      vuvodo::Container(vuvodo::ConstrainedBox(
                            {{0, 40}, {vuvodo::kUnbounded, 40}},
                            vuvodo::Flex::row().with_child(vuvodo::Expanded(
                                1.0f, vuvodo::Container(vuvodo::Align(std::move(text), {-1, 0}))
                                          .with_margin({.left = 24})))))
          .with_background(theme::to_element_fill(theme.accent)));
}

std::optional<vuvodo::ElementBox> LaunchConfigPalette::render_elements_after_editor(
    const vuvodo::AppContext&) const {
  const auto snapshot = resources.settings.receiver.read();
  const settings::Settings& current = *snapshot;
  return vuvodo::boxed(
      vuvodo::Container(
          vuvodo::Align(vuvodo::SavePosition(
              current.ui_builder.animated_button(new_config_button_state, "svg/add.svg", 5, 24)
                  .build()
                  .on_click(
                      [](vuvodo::EventContext& cx, const vuvodo::AppContext&, vuvodo::Vector2F) {
                        cx.dispatch_typed_action(OpenLaunchConfigSaveModal{});
                      }),
              "new_config_button")))
          .with_margin({.right = 16}));
}

}  // namespace vorn::launch_config_palette
