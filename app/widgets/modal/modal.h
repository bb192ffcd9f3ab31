/*
 * Builds a dialog from a child view and a settings channel: create() subscribes to the settings
 * and fills in the default styles, the with_ calls merge the owner's values over them, and
 * render() assembles body, title bar, frame and backdrop from the result. A settings change
 * reaches handle_settings_update(), which rewrites the followed fields in styles_ and asks for a
 * redraw. Closing is only signalled: the close button and the outside click dispatch
 * ModalAction::Close, and the modal's own state stays as it is.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "app/settings/settings.h"
#include "app/settings/theme/element_fill.h"
#include "app/settings/watch/channel.h"
#include "app/widgets/modal/modal_action.h"
#include "app/widgets/modal/modal_close_button.h"
#include "app/widgets/modal/modal_styles.h"
#include "ui/core/view_context.h"
#include "ui/elements/align.h"
#include "ui/elements/constrained_box.h"
#include "ui/elements/container.h"
#include "ui/elements/dismiss.h"
#include "ui/elements/flex.h"
#include "ui/elements/size_constraint.h"
#include "ui/elements/text.h"

namespace vorn::modal {

// The dialog frame: dims the window, centres a frame with an optional title bar and shows the
// child view T as its body. It never closes itself; ModalAction::Close goes up to the owner.
template <typename T>
class Modal {
 public:
  using Event = std::monostate;
  using Cx = vuvodo::ViewContext<Modal>;

  // The Escape binding made in init() names this same string, so the two must change together.
  static std::string_view ui_name() { return "Modal"; }

  // Follows every later settings change that alters its colours or title font.
  static Modal create(std::optional<std::string> title, vuvodo::ViewHandle<T> child,
                      watch::Receiver<settings::Settings> settings, Cx& cx) {
    cx.spawn_stream_local(
        settings.subscribe(),
        [](Modal& self, watch::ValueChange<settings::Settings> change, Cx& cx) {
          self.handle_settings_update(change, cx);
        },
        [](Modal&, Cx&) {});
    // Read here, while settings is still held: the next line moves the receiver into the modal.
    ModalStyles styles = default_modal_styles(*settings.read());
    return Modal(std::move(title), std::move(child), std::move(settings), std::move(styles));
  }

  // Owner adjustments: every field set in the record replaces the modal's.
  Modal with_modal_style(const vuvodo::ui_components::UiComponentStyles& style) && {
    // The frame's height is not passed on to its parts. An owner that sets it should also set the
    // header and body heights, so that they add up as 70 + 410 = 480 does by default.
    styles_.modal = vuvodo::ui_components::UiComponentStyles::merge(styles_.modal, style);
    return std::move(*this);
  }
  Modal with_header_style(const vuvodo::ui_components::UiComponentStyles& style) && {
    styles_.header = vuvodo::ui_components::UiComponentStyles::merge(styles_.header, style);
    return std::move(*this);
  }
  Modal with_body_style(const vuvodo::ui_components::UiComponentStyles& style) && {
    styles_.body = vuvodo::ui_components::UiComponentStyles::merge(styles_.body, style);
    return std::move(*this);
  }

  // Counts only with a title: the button sits in the title bar, which is not built without one.
  bool show_close_button = true;
  bool dismiss_on_outside_click = false;

  const ModalStyles& styles() const { return styles_; }
  const vuvodo::ViewHandle<T>& child() const { return child_; }

  void handle_settings_update(const watch::ValueChange<settings::Settings>& change, Cx& cx) {
    // Settings that the modal does not follow stop here, without a redraw.
    if (!restyle_needed(*change.next, *change.previous)) return;
    restyle(styles_, *change.next);
    cx.notify();
  }

  // Focus given to the modal passes to the body, so that keys reach the child while Escape still
  // finds the modal around it.
  void on_focus(Cx& cx) {
    cx.focus(child_);
    cx.notify();
  }

  vuvodo::ElementBox render(const vuvodo::AppContext&) const {
    using vuvodo::boxed;
    constexpr float kTopMargin = 35;
    constexpr base::ColorU kBackdrop{0, 0, 0, 179};
    const auto snapshot = settings_.read();
    const settings::Settings& settings = *snapshot;
    const auto& frame_style = styles_.modal;

    vuvodo::ElementBox content = render_body();
    if (title_) {
      content = boxed(vuvodo::Flex::column()
                          .with_child(render_title_bar(settings))
                          .with_child(std::move(content)));
    }
    // Size, border width, border colour and radius are dereferenced unchecked;
    // default_modal_styles() sets them all, and a merge only replaces them. The background comes
    // straight from the settings, so it follows a theme through the redraw and not through
    // styles_.
    vuvodo::ElementBox frame = boxed(vuvodo::ConstrainedBox(
        vuvodo::SizeConstraint::strict({*frame_style.width, *frame_style.height}),
        vuvodo::Container(std::move(content))
            .with_background(theme::to_element_fill(settings.ui_builder.overlay_background()))
            .with_corner_radius(frame_style.border_radius->to_corner_radius())
            .with_border(vuvodo::Border::all(*frame_style.border_width, *frame_style.border_color))
            .with_margin({kTopMargin, 0, 0, 0})));
    // Wrapped around the frame alone, before the backdrop goes on, so that a click on the dimmed
    // area counts as outside.
    if (dismiss_on_outside_click) {
      frame = boxed(vuvodo::Dismiss(std::move(frame)).on_dismiss([](vuvodo::EventContext& cx) {
        cx.dispatch_typed_action(ModalAction::Close);
      }));
    }
    return boxed(
        vuvodo::Container(vuvodo::Align(std::move(frame), {0, 0}).with_start_kept_in_the_window())
            .with_background(vuvodo::Fill::solid(kBackdrop)));
  }

 private:
  Modal(std::optional<std::string> title, vuvodo::ViewHandle<T> child,
        watch::Receiver<settings::Settings> settings, ModalStyles styles)
      : title_(std::move(title)),
        child_(std::move(child)),
        settings_(std::move(settings)),
        styles_(std::move(styles)) {}

  // The frame's corners on the given side of a part.
  vuvodo::CornerRadius corners(vuvodo::CornerRadius::Corners which) const {
    vuvodo::CornerRadius radius = styles_.modal.border_radius->to_corner_radius();
    radius.corners = which;
    return radius;
  }

  vuvodo::ElementBox render_body() const {
    const auto& body = styles_.body;
    // Under a title bar only the bottom corners are rounded, as the body's top edge then lies
    // inside the frame; alone, it meets all four.
    auto box = vuvodo::Container(child_.child_view())
                   .with_corner_radius(corners(title_ ? vuvodo::CornerRadius::Corners::Bottom
                                                      : vuvodo::CornerRadius::Corners::All));
    if (body.padding) box = std::move(box).with_padding(body.padding->to_insets());
    // Minimum and maximum height are equal, so the body keeps its height whatever the child needs:
    // 410 by default.
    return vuvodo::boxed(vuvodo::ConstrainedBox(
        {{0, *body.height}, {vuvodo::kUnbounded, *body.height}}, std::move(box)));
  }

  vuvodo::ElementBox render_title_bar(const settings::Settings& settings) const {
    const auto& header = styles_.header;
    vuvodo::Flex row = vuvodo::Flex::row();
    row.add_child(vuvodo::boxed(vuvodo::Expanded(
        1, vuvodo::Align(vuvodo::Text(*title_, *header.font_family_id, *header.font_size)
                             .with_line_height_ratio(1.2f)
                             .with_color(*header.font_color),
                         {-1, 0}))));
    if (show_close_button) {
      row.add_child(render_close_button(settings, close_button_mouse_state_));
    }
    auto box = vuvodo::Container(std::move(row));
    if (header.background) box = std::move(box).with_background(*header.background);
    if (header.padding) box = std::move(box).with_padding(header.padding->to_insets());
    // The radius here is the header's own, unset by default, and not the frame's, which corners()
    // gives the body.
    if (header.border_radius) {
      vuvodo::CornerRadius radius = header.border_radius->to_corner_radius();
      radius.corners = vuvodo::CornerRadius::Corners::Top;
      box = std::move(box).with_corner_radius(radius);
    }
    return vuvodo::boxed(
        vuvodo::ConstrainedBox({{0, 0}, {vuvodo::kUnbounded, *header.height}}, std::move(box)));
  }

  std::optional<std::string> title_;
  vuvodo::ViewHandle<T> child_;
  watch::Receiver<settings::Settings> settings_;
  ModalStyles styles_;
  vuvodo::MouseStateHandle close_button_mouse_state_;
};

}  // namespace vorn::modal
