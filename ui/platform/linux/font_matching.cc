/*
 * Ranks faces against the wanted traits, where a lower rank is a closer match. The matcher starts
 * from all indices and narrows them by stretch, then style, then weight, so a later trait only
 * decides between faces that tied on the earlier ones. It keeps no state between calls.
 */
#include "ui/platform/linux/font_matching.h"

#include <algorithm>
#include <array>
#include <vector>

namespace vuvodo::linux_platform {
namespace {

using fonts::Style;

// Lower is better: the rank of a face's stretch for the wanted stretch.
float stretch_rank(float face, float wanted) {
  const float distance = face > wanted ? face - wanted : wanted - face;
  const bool preferred_side = wanted <= 1 ? face <= wanted : face >= wanted;
  // The 100 puts the other side last: for a wanted 0.875, a face of 0.75 ranks 0.125 and one of 1
  // ranks 100.125.
  return preferred_side ? distance : 100 + distance;
}

int style_rank(Style face, Style wanted) {
  // Rows are indexed by the numeric value of the wanted style, so they must follow the enum's
  // order.
  static constexpr std::array<std::array<Style, 3>, 3> kOrder{{
      {Style::Normal, Style::Oblique, Style::Italic},
      {Style::Italic, Style::Oblique, Style::Normal},
      {Style::Oblique, Style::Italic, Style::Normal},
  }};
  const auto& order = kOrder[static_cast<std::size_t>(wanted)];
  return static_cast<int>(std::find(order.begin(), order.end(), face) - order.begin());
}

int weight_rank(int face, int wanted) {
  // For a wanted 400, a face of 500 ranks 100, one of 300 ranks 1100 and one of 700 ranks 2200.
  if (wanted >= 400 && wanted <= 500) {
    if (face >= wanted && face <= 500) return face - wanted;
    if (face < wanted) return 1000 + (wanted - face);
    return 2000 + (face - 500);
  }
  if (wanted < 400) {
    return face <= wanted ? wanted - face : 1000 + (face - wanted);
  }
  return face >= wanted ? face - wanted : 1000 + (wanted - face);
}

}  // namespace

std::optional<std::size_t> best_match(std::span<const FaceTraits> faces, FaceTraits wanted) {
  if (faces.empty()) return std::nullopt;
  std::vector<std::size_t> left(faces.size());
  for (std::size_t i = 0; i < faces.size(); ++i) left[i] = i;
  // Each rule keeps only the faces that rank best under it.
  auto keep_best = [&](auto rank) {
    auto best = rank(faces[left.front()]);
    for (std::size_t i : left) best = std::min(best, rank(faces[i]));
    std::erase_if(left, [&](std::size_t i) { return rank(faces[i]) != best; });
  };
  keep_best([&](const FaceTraits& face) { return stretch_rank(face.stretch, wanted.stretch); });
  keep_best([&](const FaceTraits& face) { return style_rank(face.style, wanted.style); });
  keep_best([&](const FaceTraits& face) { return weight_rank(face.weight, wanted.weight); });
  // Of faces that tie on all three rules, the earliest in the input wins.
  return left.front();
}

}  // namespace vuvodo::linux_platform
