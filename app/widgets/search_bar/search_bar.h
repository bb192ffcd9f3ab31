/*
 * Assembles the search field as a tree of elements around an editor view. create() takes the base
 * style from the settings, with_style() merges the caller's fields over it, and build() turns the
 * result into one box; the last two work on a temporary, so the calls chain in a single
 * expression.
 */
#pragma once

#include <utility>

#include "app/widgets/search_bar/search_bar_style.h"
#include "base/fatal.h"
#include "ui/core/handles.h"
#include "ui/elements/clipped.h"
#include "ui/elements/constrained_box.h"
#include "ui/elements/container.h"
#include "ui/elements/flex.h"
#include "ui/elements/size_constraint.h"
#include "ui/elements/text.h"
#include "ui/ui_components/ui_component_styles.h"

namespace vorn::search_bar {

// The kit's search field: a magnifying glass, then the embedded editor view T taking the rest
// of one line, in a rounded, bordered box. Typing, focus and the query all belong to the editor.
// Made for one render.
template <typename T>
struct SearchBar {
  vuvodo::ViewHandle<T> editor;
  vuvodo::ui_components::UiComponentStyles style;

  static SearchBar create(vuvodo::ViewHandle<T> editor, const settings::Settings& settings) {
    return SearchBar{std::move(editor), search_bar_style(settings)};
  }

  SearchBar with_style(const vuvodo::ui_components::UiComponentStyles& override_style) && {
    style = vuvodo::ui_components::UiComponentStyles::merge(style, override_style);
    return std::move(*this);
  }

  vuvodo::ConstrainedBox build() && {
    constexpr float kGlyphGap = 5;
    // The glyph cannot be drawn without these three. search_bar_style() supplies them, so the
    // checks matter for a SearchBar filled in by hand.
    if (!style.font_family_id) base::fatal("font family id should exist");
    if (!style.font_size) base::fatal("font size should exist");
    if (!style.font_color) base::fatal("font color should exist");

    auto glyph =
        vuvodo::Container(vuvodo::Text("\U0001F50D", *style.font_family_id, *style.font_size)
                              .with_color(*style.font_color)
                              .with_line_height_ratio(1.2f))
            .with_padding({kGlyphGap, 0, 0, kGlyphGap});
    auto row = vuvodo::Flex::row()
                   .with_cross_axis_alignment(vuvodo::CrossAxisAlignment::Center)
                   .with_child(std::move(glyph))
                   .with_child(vuvodo::Expanded(1, editor.child_view()));
    // Clipping lies inside the border and padding, so a long query is cut at the row's edge and
    // not drawn over them.
    auto box = vuvodo::Container(vuvodo::Clipped(std::move(row)));
    if (style.background) box = std::move(box).with_background(*style.background);
    // The colour decides whether there is a border: a width alone adds none, and a colour without
    // a width gives a border of 0.
    if (style.border_color) {
      box = std::move(box).with_border(
          vuvodo::Border::all(style.border_width.value_or(0), *style.border_color));
    }
    if (style.margin) box = std::move(box).with_margin(style.margin->to_insets());
    if (style.padding) box = std::move(box).with_padding(style.padding->to_insets());
    if (style.border_radius) {
      box = std::move(box).with_corner_radius(style.border_radius->to_corner_radius());
    }
    // A set size becomes both minimum and maximum, an unset one leaves that direction free: width
    // 200 with no height gives {200, 0} to {200, unbounded}.
    const vuvodo::Vector2F min{style.width.value_or(0), style.height.value_or(0)};
    const vuvodo::Vector2F max{style.width.value_or(vuvodo::kUnbounded),
                               style.height.value_or(vuvodo::kUnbounded)};
    return vuvodo::ConstrainedBox({min, max}, std::move(box));
  }
};

}  // namespace vorn::search_bar
