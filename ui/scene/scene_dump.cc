/*
 * Prints a scene by walking its layers in index order and appending to one string. Within a layer
 * the output goes by kind: rectangles, images, icons, glyphs, then the areas recorded as covering.
 * How draws of different kinds alternated can therefore not be read from it. The small `text`
 * overloads format points, colours and fills, and the line builders combine them.
 */
#include "ui/scene/scene_dump.h"

#include <fmt/format.h>

#include <iterator>

namespace vuvodo {

namespace {

// `{:g}` drops trailing zeros and keeps six significant digits, so 10.0f prints as "10", and
// floats that differ only beyond the sixth digit print alike.
std::string text(Vector2F v) { return fmt::format("({:g}, {:g})", v.x, v.y); }
std::string text(const RectF& r) { return text(r.min) + "-" + text(r.max); }
std::string text(base::ColorU c) {
  return fmt::format("#{:02x}{:02x}{:02x}{:02x}", c.r, c.g, c.b, c.a);
}

std::string text(const Fill& fill) {
  if (const auto* color = std::get_if<base::ColorU>(&fill.value)) {
    return text(*color);
  }
  if (const auto* gradient = std::get_if<Gradient>(&fill.value)) {
    return fmt::format("gradient {} {} -> {} {}", text(gradient->start_color),
                       text(gradient->start), text(gradient->end_color), text(gradient->end));
  }
  return "none";
}

void append_rect(std::string& out, const scene::Rect& rect) {
  fmt::format_to(std::back_inserter(out), "  rect {} background {}", text(rect.bounds),
                 text(rect.background));
  const Border& border = rect.border;
  // A border needs both a width and a flagged side to show, so otherwise it is left out. A border
  // on only the top and right prints its sides as "tr".
  if (border.width != 0 && (border.top || border.left || border.bottom || border.right)) {
    fmt::format_to(std::back_inserter(out), " border {:g} {}{}{}{} {}", border.width,
                   border.top ? "t" : "", border.left ? "l" : "", border.bottom ? "b" : "",
                   border.right ? "r" : "", text(border.fill));
  }
  if (rect.corner_radius.radius != 0) {
    // Indexed by the value of `CornerRadius::Corners`, so the names must stay in the enumerators'
    // order, and a new enumerator needs an entry here or the lookup runs past the end.
    static constexpr const char* kCorners[] = {"all", "top", "bottom"};
    fmt::format_to(std::back_inserter(out), " radius {:g}{} {}", rect.corner_radius.radius,
                   rect.corner_radius.unit == CornerRadius::Unit::Percentage ? "%" : "px",
                   kCorners[static_cast<int>(rect.corner_radius.corners)]);
  }
  if (const auto& shadow = rect.drop_shadow) {
    fmt::format_to(std::back_inserter(out), " shadow {} sigma {:g} spread {:g} {}",
                   text(shadow->offset), shadow->sigma, shadow->spread, text(shadow->color));
  }
  out += '\n';
}

}  // namespace

std::string dump_scene(const Scene& scene) {
  std::string out;
  const auto& layers = scene.layers();
  for (size_t i = 0; i < layers.size(); ++i) {
    const Layer& layer = layers[i];
    fmt::format_to(std::back_inserter(out), "layer {} clip {}{}\n", i,
                   layer.clip_bounds ? text(*layer.clip_bounds) : "none",
                   layer.is_overlay ? " overlay" : "");
    for (const auto& rect : layer.rects) {
      append_rect(out, rect);
    }
    for (const auto& image : layer.images) {
      fmt::format_to(std::back_inserter(out), "  image {} opacity {:g}\n", text(image.bounds),
                     image.opacity);
    }
    for (const auto& icon : layer.icons) {
      fmt::format_to(std::back_inserter(out), "  icon {} opacity {:g} color {}\n",
                     text(icon.bounds), icon.opacity, text(icon.color));
    }
    for (const auto& glyph : layer.glyphs) {
      fmt::format_to(std::back_inserter(out), "  glyph {} font {} size {:g} at {} color {}",
                     glyph.glyph_key.glyph_id, static_cast<size_t>(glyph.glyph_key.font_id),
                     glyph.glyph_key.font_size, text(glyph.position), text(glyph.color));
      if (glyph.fade) {
        fmt::format_to(std::back_inserter(out), " fade {:g}..{:g}", glyph.fade->start,
                       glyph.fade->end);
      }
      out += '\n';
    }
    // These are the recorded areas, not the drawn bounds: a rectangle partly outside its layer's
    // clip shows a smaller area here than on its own line, or none at all.
    for (const RectF& covered : layer.hit_test_tree.rects()) {
      fmt::format_to(std::back_inserter(out), "  covers {}\n", text(covered));
    }
  }
  return out;
}

}  // namespace vuvodo
