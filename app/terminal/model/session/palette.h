#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "app/settings/theme/vorn_theme.h"
#include "app/terminal/model/vt/color.h"

namespace vorn::terminal {

inline constexpr size_t kPaletteSize = 269;

// The terminal colours of a theme.
struct Colors {
  Rgba foreground;
  Rgba background;
  std::array<Rgba, 8> normal;  // black, red, green, yellow, blue, magenta, cyan, white
  std::array<Rgba, 8> bright;

  // The foreground, the background flattened to one colour, and the sixteen terminal colours.
  static Colors from(const theme::VornTheme& theme);
};

// A colour at two thirds of its brightness, as dim text and the dim slots show it.
Rgba dim(Rgba color);

// The 269 palette slots: 256 indexed colours, then the named slots 256-268.
class Palette {
 public:
  explicit Palette(const Colors& colors);

  const Rgba& operator[](size_t slot) const { return slots_[slot]; }
  const Rgba& operator[](NamedColor named) const { return slots_[static_cast<size_t>(named)]; }

 private:
  void fill_named(const Colors& colors);
  void fill_cube();
  void fill_grey_ramp();

  std::array<Rgba, kPaletteSize> slots_;
};

// The colours programs set through OSC 4 and 10-12, kept apart from the palette so that a
// theme change keeps them.
class PaletteOverrides {
 public:
  // Slots beyond the palette are ignored.
  void set(size_t slot, Rgba color) {
    if (slot < kPaletteSize) slots_[slot] = color;
  }
  void reset(size_t slot) {
    if (slot < kPaletteSize) slots_[slot].reset();
  }
  const std::optional<Rgba>& operator[](size_t slot) const { return slots_[slot]; }

  // The override when set, else the palette's colour.
  Rgba effective(const Palette& palette, size_t slot) const {
    return slots_[slot].value_or(palette[slot]);
  }

 private:
  std::array<std::optional<Rgba>, kPaletteSize> slots_{};
};

}  // namespace vorn::terminal
