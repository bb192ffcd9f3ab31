/*
 * Draws a foldable section of articles and handles the clicks made in it. render builds the
 * elements from the stored items and the current settings, and its click callbacks change nothing
 * themselves: they dispatch a ContentSectionAction. handle_action receives that action and either
 * opens an address or flips expanded_ and asks for a redraw. Settings changes cause redraws too,
 * through the registration made in create.
 */
#include "app/onboarding/resource_center/content_section_view.h"

#include <utility>

#include "app/onboarding/resource_center/section_chrome.h"
#include "base/logging.h"
#include "ui/elements/container.h"
#include "ui/elements/event_context.h"
#include "ui/elements/flex.h"
#include "ui/elements/hoverable.h"

namespace vorn::resource_center {
namespace {

// Takes one alternative, such as OpenUrl, and wraps it in the full variant when the click happens,
// since the view's handler accepts the variant type. The captured action is copied there, not
// moved, so the callback can run repeatedly.
template <typename A>
vuvodo::Hoverable::ClickCallback content_section_dispatch(A action) {
  return [action = std::move(action)](vuvodo::EventContext& cx, const vuvodo::AppContext&,
                                      vuvodo::Vector2F) {
    cx.dispatch_typed_action(ContentSectionAction{action});
  };
}

}  // namespace

// The handle count comes from the member data_, because the parameter has already been moved from
// by then. Three articles give three handles.
ContentSectionView::ContentSectionView(ContentSectionData data,
                                       watch::Receiver<settings::Settings> settings, bool expanded)
    : data_(std::move(data)),
      settings_(std::move(settings)),
      item_mouse_states_(data_.items.size()),
      expanded_(expanded) {}

ContentSectionView ContentSectionView::create(ContentSectionData data,
                                              watch::Receiver<settings::Settings> settings,
                                              bool expanded, Cx& cx) {
  // Has to come before the return, which moves the receiver into the view.
  settings.notify_view_on_change(cx);
  return ContentSectionView(std::move(data), std::move(settings), expanded);
}

void ContentSectionView::handle_action(const ContentSectionAction& action, Cx& cx) {
  if (const auto* open = std::get_if<content_section_action::OpenUrl>(&action)) {
    // A failed open leaves the view as it was and is reported in the log by its error alone.
    if (auto opened = cx.app().platform->open_url(open->url); !opened) {
      base::logger("vorn::resource_center")
          ->info("Could not open the article: {}", opened.error().to_string());
    }
    return;
  }
  // OpenUrl has returned above, so what remains is ToggleExpanded. An alternative added to the
  // variant would also end up here unless it gets its own branch.
  expanded_ = !expanded_;
  cx.notify();
}

vuvodo::ElementBox ContentSectionView::render(const vuvodo::AppContext&) const {
  // Kept in a local for the whole call, because settings, builder and theme are references reached
  // through it.
  const auto snapshot = settings_.read();
  const settings::Settings& settings = *snapshot;
  const ui_builder::UiBuilder& builder = settings.ui_builder;
  const theme::VornTheme& theme = builder.theme;
  vuvodo::Flex column = vuvodo::Flex::column();
  column.add_child(
      render_section_header(settings, data_.title, std::nullopt, expanded_, header_mouse_state_,
                            content_section_dispatch(content_section_action::ToggleExpanded{})));
  column.add_child(render_section_divider(settings));
  if (expanded_) {
    const theme::Fill item_background = resource_center_item_background(theme);
    // The index serves both the item and its mouse state; the two vectors get the same length in
    // the constructor.
    for (std::size_t index = 0; index < data_.items.size(); ++index) {
      const ContentItem& item = data_.items[index];
      vuvodo::Flex entry = vuvodo::Flex::column();
      entry.add_child(vuvodo::boxed(
          vuvodo::Container(
              builder.wrappable_text(item.title, true).with_style({.font_size = 14}).build())
              .with_padding({.bottom = 6})));
      entry.add_child(vuvodo::boxed(
          vuvodo::Container(
              builder.wrappable_text(item.description, true)
                  .with_style({.font_size = 11,
                               .font_color = theme.sub_text_color(theme.background).into_solid()})
                  .build())
              .with_padding({.bottom = 6})));
      vuvodo::ui_components::Button link =
          builder.button(ui_builder::ButtonVariant::Text, item_mouse_states_[index]);
      link.content = {vuvodo::ui_components::ButtonContent::Text{item.button_label}};
      vuvodo::Hoverable button =
          std::move(link)
              .with_style({.font_size = 11,
                           .font_color = theme.accent.on_background(item_background).into_solid()})
              .build();
      // The callback owns a copy of the address, so a click does not look the item up again.
      std::move(button).on_click(
          content_section_dispatch(content_section_action::OpenUrl{item.url}));
      entry.add_child(vuvodo::boxed(std::move(button)));
      column.add_child(
          vuvodo::boxed(vuvodo::Container(std::move(entry)).with_padding({.bottom = 16})));
    }
  }
  return render_section_box(vuvodo::boxed(std::move(column)), std::nullopt);
}

}  // namespace vorn::resource_center
