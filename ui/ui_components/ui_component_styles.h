#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>

#include "base/color.h"
#include "ui/elements/container.h"
#include "ui/fonts/font_id.h"
#include "ui/fonts/properties.h"
#include "ui/scene/styles.h"

namespace vuvodo::ui_components {

// Four lengths in the kit's order: top, bottom, left, right.
struct Coords {
  float top = 0;
  float bottom = 0;
  float left = 0;
  float right = 0;
  friend bool operator==(const Coords&, const Coords&) = default;

  static Coords uniform(float value) { return {value, value, value, value}; }
  // A container orders its insets differently, so the values are copied across by name.
  Insets to_insets() const { return {.top = top, .left = left, .bottom = bottom, .right = right}; }
};

// One radius for all four corners.
struct BorderRadius {
  enum class Unit : uint8_t { Pixels = 0, Percentage = 1 };
  Unit unit = Unit::Pixels;
  float value = 0;
  friend bool operator==(const BorderRadius&, const BorderRadius&) = default;

  static BorderRadius pixels(float value) { return {Unit::Pixels, value}; }
  static BorderRadius percentage(float value) { return {Unit::Percentage, value}; }
  CornerRadius to_corner_radius() const {
    return unit == Unit::Pixels ? CornerRadius::pixels(value) : CornerRadius::percentage(value);
  }
};

// Carried for the application's style factories; the kit itself never reads it.
enum class StyleVariant : uint8_t { First = 0, Second = 1, Third = 2, Fourth = 3 };

// How a component looks; every field is optional and an absent one means the component's own
// default.
struct UiComponentStyles {
  std::optional<Fill> background{};
  std::optional<Fill> foreground{};
  std::optional<Fill> border_color{};
  std::optional<fonts::FamilyId> font_family_id{};
  std::optional<float> width{};
  std::optional<float> height{};
  std::optional<Coords> coords{};
  std::optional<float> border_width{};
  std::optional<BorderRadius> border_radius{};
  std::optional<float> font_size{};
  std::optional<Coords> padding{};
  std::optional<Coords> margin{};
  std::optional<StyleVariant> variant{};
  std::optional<base::ColorU> font_color{};
  std::optional<fonts::Weight> font_weight{};
  friend bool operator==(const UiComponentStyles&, const UiComponentStyles&) = default;

  // Each field of `override_style` that is set replaces the whole field of `base`.
  static UiComponentStyles merge(const UiComponentStyles& base,
                                 const UiComponentStyles& override_style);
};

// The style of a pointer or checked state when the component has one, else its default.
inline const UiComponentStyles& style_or_default(const std::optional<UiComponentStyles>& state,
                                                 const UiComponentStyles& default_style) {
  return state ? *state : default_style;
}

// A component's `with_style`: the override is merged into the default and into every state's
// style, a missing one starting from the default; afterwards every state has a style.
void merge_into_every_state(UiComponentStyles& default_style,
                            std::initializer_list<std::optional<UiComponentStyles>*> states,
                            const UiComponentStyles& override_style);

}  // namespace vuvodo::ui_components
