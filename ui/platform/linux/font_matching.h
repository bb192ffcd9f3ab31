#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "ui/fonts/properties.h"

namespace vuvodo::linux_platform {

// What font matching knows of a face.
struct FaceTraits {
  fonts::Style style = fonts::Style::Normal;
  // 100..900 (any value in between is allowed).
  int weight = 400;
  // Width as a fraction of normal (0.5 ultra-condensed .. 2 ultra-expanded).
  float stretch = 1;
};

// The index of the face that the CSS font-matching rules pick for `wanted`: nearest stretch
// (narrower first when normal or narrower is wanted), then style (italic falls back to
// oblique, oblique to italic, both then to normal), then weight (400..500 look up to 500
// first, lighter weights look lighter first, heavier heavier first). None for no faces.
std::optional<std::size_t> best_match(std::span<const FaceTraits> faces, FaceTraits wanted);

}  // namespace vuvodo::linux_platform
