#pragma once

#include <optional>
#include <string>

#include "app/settings/settings.h"
#include "ui/elements/hoverable.h"
#include "ui/fonts/font_id.h"

namespace vorn::dropdown {

inline constexpr float kTopBarHeight = 30;
inline constexpr float kTopBarMaxWidth = 190;

// The dropdown's outlined button: the chosen label, in its own family when it has one, and a
// down chevron. The caller attaches the click.
vuvodo::Hoverable render_top_bar(const settings::Settings& settings,
                                 const vuvodo::MouseStateHandle& mouse_state, std::string label,
                                 std::optional<vuvodo::fonts::FamilyId> font_family);

}  // namespace vorn::dropdown
