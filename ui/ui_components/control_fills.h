#pragma once

#include "ui/scene/styles.h"

// The fixed colours of the graphical controls.
namespace vuvodo::ui_components {

inline const Fill TRACK_COLOR = Fill::solid({0xAA, 0xAA, 0xAA, 0xFF});
inline const Fill HOVER_BACKGROUND_COLOR = Fill::solid({0xAA, 0xAA, 0xAA, 50});
inline const DropShadow DROP_SHADOW{
    .offset = {-0.5f, 2.0f}, .sigma = 20.0f, .spread = 0.0f, .color = {0, 0, 0, 255}};

}  // namespace vuvodo::ui_components
