/*
 * Lays a round thumb over a track at one end, with sizes that follow from a single height. Two
 * hover areas are nested: the outer one covers the whole switch and is returned to the caller, the
 * inner one covers the thumb and decides on its halo.
 */
#include "ui/ui_components/switch.h"

#include <utility>

#include "ui/elements/constrained_box.h"
#include "ui/elements/container.h"
#include "ui/elements/empty.h"
#include "ui/elements/rect.h"
#include "ui/ui_components/control_fills.h"

namespace vuvodo::ui_components {
namespace {

// A corner radius of 50 percent turns the square into a circle.
ElementBox disc(float diameter, Rect rect) {
  return boxed(ConstrainedBox(SizeConstraint::strict({diameter, diameter}),
                              std::move(rect).with_corner_radius(CornerRadius::percentage(50))));
}

}  // namespace

Stack Switch::render_switch(const UiComponentStyles& style) const {
  float height = style.height.value_or(18.0f);
  Stack stack;
  stack.add_child(
      boxed(Container(ConstrainedBox(SizeConstraint::strict({2 * height, height}), Empty()))
                .with_background(style.background.value_or(TRACK_COLOR))
                .with_corner_radius(CornerRadius::percentage(50))));

  // The callback borrows `height` and this switch by reference, so it must not run after this
  // function has returned.
  Hoverable thumb(mouse_state, [&](const MouseState& state) {
    Stack thumb_stack;
    if (hover_halo && state.is_hovered) {
      float halo = height + *hover_halo;
      // Needs TRACK_COLOR to be a plain colour; std::get throws for any other kind of fill.
      base::ColorU track = std::get<base::ColorU>(TRACK_COLOR.value);
      OffsetPositioning halo_position;
      // Moves the halo up and left by half of what it is larger, so both circles share a centre: a
      // height of 18 and a halo of 8 give a diameter of 26 and an offset of -4.
      halo_position.x.offset = halo_position.y.offset = (halo - height) * -0.5f;
      thumb_stack.add_positioned_child(
          boxed(Container(
              disc(halo, Rect().with_background(Fill::solid({track.r, track.g, track.b, 100}))))),
          halo_position);
    }
    thumb_stack.add_child(boxed(Container(disc(
        height,
        Rect().with_background(Fill::solid({255, 255, 255, 255})).with_drop_shadow(DROP_SHADOW)))));
    return thumb_stack;
  });
  XAxisAnchor end = checked ? XAxisAnchor::Right : XAxisAnchor::Left;
  OffsetPositioning thumb_position;
  // The same edge of thumb and track is joined. At a height of 18 a checked thumb ends with the
  // track at 36 and so starts at 18.
  thumb_position.x.anchor = thumb_position.x.child_anchor = end;
  stack.add_positioned_child(boxed(std::move(thumb)), thumb_position);
  return stack;
}

Hoverable Switch::build() && {
  const UiComponentStyles& style =
      checked ? style_or_default(checked_style, default_style) : default_style;
  return Hoverable(switch_mouse_state, [&](const MouseState&) { return render_switch(style); });
}

}  // namespace vuvodo::ui_components
