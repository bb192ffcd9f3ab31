/*
 * Turns a cell's colour into RGB. Palette colours are looked up through the overrides, and direct
 * RGB values bypass them. For dim text, compute_fg_rgb darkens direct RGB but moves palette
 * colours to another slot before the lookup, so an override of that slot still applies.
 */
#include "app/terminal/elements/cell_colors.h"

#include <algorithm>

#include "app/terminal/model/grid/cell.h"

namespace vorn::terminal::grid_renderer {
namespace {

constexpr float kDimFactor = 0.66f;
constexpr size_t kDimBlack = static_cast<size_t>(NamedColor::DimBlack);

uint8_t dim_channel(uint8_t value) {
  // The cast drops the fraction: 255 becomes 168.3, then 168.
  return static_cast<uint8_t>(std::clamp(static_cast<float>(value) * kDimFactor, 0.0f, 255.0f));
}

// The slot a dim colour of slot `slot` moves to: the normal eight to their dim variants, the
// bright eight to the normal ones.
size_t dim_slot(size_t slot) {
  // Slot 1 becomes kDimBlack + 1, slot 9 becomes 1, and slot 200 stays. This relies on the dim
  // colours following DimBlack in the same order as the normal eight.
  if (slot < 8) return kDimBlack + slot;
  if (slot < 16) return slot - 8;
  return slot;
}

}  // namespace

Rgba resolve_color(const Palette& colors, const PaletteOverrides& overrides, const Color& color) {
  switch (color.kind()) {
    case Color::Kind::Spec:
      return color.rgb();
    case Color::Kind::Indexed:
      return overrides.effective(colors, color.index());
    case Color::Kind::Named:
      break;
  }
  return overrides.effective(colors, static_cast<size_t>(color.named()));
}

Rgba compute_fg_rgb(const Palette& colors, const PaletteOverrides& overrides, const Color& fg,
                    uint16_t flags) {
  const bool dim = (flags & cell_flags::kDim) != 0;
  const bool bold = (flags & cell_flags::kBold) != 0;
  if (!dim) return resolve_color(colors, overrides, fg);
  switch (fg.kind()) {
    case Color::Kind::Spec: {
      Rgba rgb = fg.rgb();
      return {dim_channel(rgb.r), dim_channel(rgb.g), dim_channel(rgb.b), rgb.a};
    }
    case Color::Kind::Indexed: {
      // Bold together with dim keeps the original slot.
      size_t slot = bold ? fg.index() : dim_slot(fg.index());
      return overrides.effective(colors, slot);
    }
    case Color::Kind::Named:
      break;
  }
  NamedColor named = fg.named();
  size_t slot = static_cast<size_t>(named);
  // The default foreground dims even when bold, unlike the other named colours.
  if (named == NamedColor::Foreground) {
    slot = static_cast<size_t>(NamedColor::DimForeground);
  } else if (!bold) {
    slot = named == NamedColor::BrightForeground ? static_cast<size_t>(NamedColor::Foreground)
                                                 : dim_slot(slot);
  }
  return overrides.effective(colors, slot);
}

}  // namespace vorn::terminal::grid_renderer
