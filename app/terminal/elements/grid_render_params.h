#pragma once

#include "app/settings/settings.h"
#include "app/terminal/elements/pane_size_info.h"
#include "ui/common/geometry.h"
#include "ui/fonts/font_id.h"

namespace vorn::terminal {

// The terminal font and cell geometry every grid painter takes.
struct GridRenderParams {
  vuvodo::fonts::FamilyId font_family{};
  PaneSizeInfo size_info;
  vuvodo::Vector2F cell_size;
  float font_size = 13;
  float line_height_ratio = 1.2f;
  // Correct text colours that are hard to read on their background.
  bool enforce_minimum_contrast = false;

  static GridRenderParams from(const settings::Settings& settings, const PaneSizeInfo& size_info) {
    return {settings.monospace_font_family,
            size_info,
            {size_info.cell_width, size_info.cell_height},
            settings.font_size,
            settings.line_height_ratio,
            false};
  }
};

}  // namespace vorn::terminal
