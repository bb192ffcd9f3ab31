#pragma once

#include <optional>
#include <string>

#include "app/settings/settings.h"
#include "ui/elements/element.h"
#include "ui/elements/hoverable.h"
#include "ui/elements/mouse_state.h"

namespace vorn::resource_center {

// A section's header row: title, an optional counter such as "3/5", and the chevron. Without a
// click callback the header does not react to clicks.
vuvodo::ElementBox render_section_header(const settings::Settings& settings,
                                         const std::string& title,
                                         const std::optional<std::string>& counter, bool expanded,
                                         const vuvodo::MouseStateHandle& state,
                                         std::optional<vuvodo::Hoverable::ClickCallback> on_click);

// The 1 px rule under a header, with 12 px above and below.
vuvodo::ElementBox render_section_divider(const settings::Settings& settings);

// The rounded box every section sits in.
vuvodo::ElementBox render_section_box(vuvodo::ElementBox column,
                                      std::optional<vuvodo::Fill> background);

// The background the panel's items stand on.
theme::Fill resource_center_item_background(const theme::VornTheme& theme);

}  // namespace vorn::resource_center
