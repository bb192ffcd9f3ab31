#pragma once

#include <optional>
#include <string>
#include <utility>

#include "app/settings/settings.h"
#include "ui/elements/clipped_scrollable.h"
#include "ui/elements/element.h"
#include "ui/elements/event_context.h"
#include "ui/elements/hoverable.h"
#include "ui/elements/mouse_state.h"
#include "ui/elements/scrollable.h"

namespace vorn::settings_modal {

// The info icon of a preference row: its click runs the page's own action; the note follows it.
template <typename A>
struct AdditionalInfo {
  vuvodo::MouseStateHandle mouse_state;
  A on_click_action;
  std::optional<std::string> secondary_text;
};

// A page's scroll position and its scroll bar's state, kept by the page between frames.
struct PageScrollStates {
  vuvodo::ScrollStateHandle bar = std::make_shared<vuvodo::ScrollState>();
  vuvodo::ClippedScrollStateHandle position = std::make_shared<vuvodo::ClippedScrollState>();
};

// The page's rows in a vertically scrolled area with the pages' scroll bar.
vuvodo::ElementBox render_page_scroll(const settings::Settings& settings,
                                      const PageScrollStates& states, vuvodo::ElementBox content);

// The page text colour: the main text colour over the page background.
base::ColorU page_text_color(const settings::Settings& settings);
base::ColorU page_secondary_text_color(const settings::Settings& settings);

// The page list's button: accent-filled while selected, plain text otherwise.
vuvodo::Hoverable render_page_button(const std::string& title,
                                     const vuvodo::MouseStateHandle& mouse_state,
                                     const settings::Settings& settings, bool selected);
vuvodo::ElementBox render_sub_header(const settings::Settings& settings, std::string title);
vuvodo::ElementBox render_separator(const settings::Settings& settings);

// The row around an already built info icon (none for a row without one).
vuvodo::ElementBox render_body_item_with_icon(std::string title,
                                              std::optional<vuvodo::ElementBox> info_icon,
                                              const std::optional<std::string>& secondary_text,
                                              const settings::Settings& settings,
                                              vuvodo::ElementBox control);
// The info icon with its tooltip, without its click.
vuvodo::Hoverable render_info_icon(const settings::Settings& settings,
                                   const vuvodo::MouseStateHandle& mouse_state);

// The standard preference row: the title, an optional info icon and note, the control at the
// right.
template <typename A>
vuvodo::ElementBox render_body_item(std::string title, std::optional<AdditionalInfo<A>> info,
                                    const settings::Settings& settings,
                                    vuvodo::ElementBox control) {
  if (!info) {
    return render_body_item_with_icon(std::move(title), std::nullopt, std::nullopt, settings,
                                      std::move(control));
  }
  vuvodo::ElementBox icon =
      vuvodo::boxed(render_info_icon(settings, info->mouse_state)
                        .on_click([action = info->on_click_action](
                                      vuvodo::EventContext& cx, const vuvodo::AppContext&,
                                      vuvodo::Vector2F) { cx.dispatch_typed_action(action); }));
  return render_body_item_with_icon(std::move(title), std::move(icon), info->secondary_text,
                                    settings, std::move(control));
}

}  // namespace vorn::settings_modal
