/*
 * Assembles the panel: a header with a close button, a scrollable list of section views and a
 * footer of web links. create builds the child views and ties them together with one ActionTarget
 * model. Closing is a request and not an act: the close button, the escape key and a section's
 * event all end in a ResourceCenterEvent, which the owner of the view has to act on.
 */
#include "app/onboarding/resource_center/resource_center_view.h"

#include <cmath>
#include <utility>

#include "app/config/web_pages.h"
#include "app/onboarding/resource_center/sections.h"
#include "app/settings/theme/element_fill.h"
#include "base/logging.h"
#include "ui/core/action_registry.h"
#include "ui/core/entity_access.h"
#include "ui/elements/align.h"
#include "ui/elements/child_view.h"
#include "ui/elements/container.h"
#include "ui/elements/empty.h"
#include "ui/elements/event_context.h"
#include "ui/elements/flex.h"
#include "ui/elements/hoverable.h"
#include "ui/keymap/binding.h"

namespace vorn::resource_center {
namespace {

namespace rca = resource_center_action;
using theme::to_element_fill;

constexpr float kResourceCenterScrollbarWidth = 6;

// Turns a footer or close click into a ResourceCenterAction, so that clicks and the key binding
// meet in handle_action.
template <typename A>
vuvodo::Hoverable::ClickCallback resource_center_dispatch(A action) {
  return [action](vuvodo::EventContext& cx, const vuvodo::AppContext&, vuvodo::Vector2F) {
    cx.dispatch_typed_action(ResourceCenterAction{action});
  };
}

// Docs and Discord have fixed addresses, while the feedback address depends on the user and is
// therefore worked out after the switch.
std::string footer_url(FooterItem item, const server::ServerApi& server_api) {
  switch (item) {
    case FooterItem::Docs:
      return std::string(web_pages::kDocumentationUrl);
    case FooterItem::Discord:
      return std::string(web_pages::kCommunityChatUrl);
    case FooterItem::Feedback:
      break;
  }
  std::optional<std::string> email;
  // A missing user and a user with an empty e-mail are treated alike: `email` stays nullopt, so no
  // empty string is handed to the form address.
  if (std::optional<server::User> user = server_api.user(); user && !user->metadata.email.empty()) {
    email = user->metadata.email;
  }
  return web_pages::feedback_form_url(email);
}

}  // namespace

// Escape sends the same Close action as the header button. The binding takes its name from
// ui_name(), so renaming the view there carries over to it.
void init(const vuvodo::App& app) {
  app.add_bindings({vuvodo::Binding::make("escape", ResourceCenterAction{rca::Close{}},
                                          ResourceCenterView::ui_name())});
}

// The scroll states are created once here and handed to the elements by each render; creating them
// in render would lose the scroll position on a redraw.
ResourceCenterView::ResourceCenterView(watch::Receiver<settings::Settings> settings,
                                       std::shared_ptr<const server::ServerApi> server_api,
                                       std::vector<SectionViewHandle> sections)
    : settings_(std::move(settings)),
      server_api_(std::move(server_api)),
      section_views_(std::move(sections)),
      list_scroll_state_(std::make_shared<vuvodo::ClippedScrollState>()),
      scrollbar_state_(std::make_shared<vuvodo::ScrollState>()) {}

// Builds the children in the order given by sections(), which is also their order on screen.
ResourceCenterView ResourceCenterView::create(watch::Receiver<settings::Settings> settings,
                                              std::shared_ptr<const server::ServerApi> server_api,
                                              vuvodo::ModelHandle<tips::TipsCompleted> tips_model,
                                              Cx& cx) {
  settings.notify_view_on_change(cx);
  // Created before the loop so that all feature sections receive the same handle. It starts
  // without a target.
  auto action_target = cx.add_model<ActionTarget>(
      [](vuvodo::ModelContext<ActionTarget>&) { return ActionTarget{}; });
  // Read once, because it decides just the initial expansion; later progress is followed by the
  // sections themselves.
  const bool completed = cx.model(tips_model).completed();
  std::vector<SectionViewHandle> views;
  // Iterates by mutable reference, as the data is moved out of each section into its view.
  for (Section& section : sections(cx.app())) {
    if (auto* feature = std::get_if<FeatureSectionData>(&section)) {
      // Evaluated before the lambda below moves *feature away. A checklist section starts open if
      // the tips are unfinished; with completed tips, or without the flag, it starts folded.
      const bool expanded = feature->checklist && !completed;
      auto view = cx.add_typed_action_view<FeatureSectionView>([&](FeatureSectionView::Cx& fcx) {
        return FeatureSectionView::create(std::move(*feature), action_target, settings, tips_model,
                                          expanded, fcx);
      });
      // Passes a section's wish to close on as the panel's own event. It is done before the handle
      // is moved into `views`.
      cx.subscribe_to_view(
          view, [](ResourceCenterView&, const auto&, const FeatureSectionEvent&, Cx& cx) {
            cx.emit(ResourceCenterEvent{});
            cx.notify();
          });
      views.emplace_back(std::move(view));
    } else {
      // Assumes that whatever is not a feature section holds content; with a third kind of section
      // std::get would throw here.
      auto& content = std::get<ContentSectionData>(section);
      views.emplace_back(
          cx.add_typed_action_view<ContentSectionView>([&](ContentSectionView::Cx& ccx) {
            // Article sections start folded regardless of the tips.
            return ContentSectionView::create(std::move(content), settings, false, ccx);
          }));
    }
  }
  // The receiver can be moved only now, since the loop copied it into each child.
  return ResourceCenterView(std::move(settings), std::move(server_api), std::move(views));
}

// Goes through the feature sections because the panel keeps no handle to the target model itself.
// They share that model, so with two sections the same value is written twice; with none, the
// target is not stored.
void ResourceCenterView::set_action_target(tips::TipsActionTarget target, Cx& cx) {
  for (const SectionViewHandle& section : section_views_) {
    if (const auto* feature = std::get_if<vuvodo::ViewHandle<FeatureSectionView>>(&section)) {
      cx.update_view(*feature, [&](FeatureSectionView& view, FeatureSectionView::Cx& fcx) {
        view.set_action_target(target, fcx);
      });
    }
  }
}

void ResourceCenterView::handle_action(const ResourceCenterAction& action, Cx& cx) {
  if (const auto* click = std::get_if<rca::FooterItemClick>(&action)) {
    // The error only: the feedback address carries the user's e-mail.
    if (auto opened = cx.app().platform->open_url(footer_url(click->item, *server_api_)); !opened) {
      base::logger("vorn::resource_center")
          ->info("Failed to open webpage with error {}", opened.error().to_string());
    }
    return;
  }
  // What is left is Close. The view does not hide itself but emits, leaving the closing to its
  // owner.
  cx.notify();
  cx.emit(ResourceCenterEvent{});
}

// Draws one link of the footer; the kinds differ in icon, label and mouse state and share the
// rest.
vuvodo::ElementBox ResourceCenterView::render_footer_button(const settings::Settings& settings,
                                                            FooterItem item) const {
  const ui_builder::UiBuilder& builder = settings.ui_builder;
  const theme::VornTheme& theme = builder.theme;
  struct FooterRow {
    const char* icon;
    const char* label;
    // Points at a member of the view, so the hover state outlives this short-lived row.
    const vuvodo::MouseStateHandle* state;
  };
  // Feedback is the fallback, so an item added to FooterItem would appear as feedback until it
  // gets its own case here.
  const FooterRow row =
      item == FooterItem::Docs ? FooterRow{"svg/gitbook-logo.svg", "Read docs", &docs_mouse_state_}
      : item == FooterItem::Discord
          ? FooterRow{"svg/discord-logo.svg", "Join Discord", &discord_mouse_state_}
          : FooterRow{"svg/feedback.svg", "Share feedback", &feedback_mouse_state_};
  // Computed so that the icon colour is picked against the blended fill; the button itself is not
  // given this background.
  const theme::Fill item_background = theme.background.blend(
      theme::Fill::solid(theme.foreground)
          .with_opacity(
              theme.detail(&theme::CustomDetails::resource_center_item_overlay_opacity, 20)));
  vuvodo::ui_components::Button button =
      builder.button(ui_builder::ButtonVariant::Text, *row.state);
  button.content = {vuvodo::ui_components::ButtonContent::TextAndIcon{
      .label = row.label,
      .icon = {row.icon, theme.sub_text_color(item_background).into_solid()},
      .icon_size = {12, 12},
      .gap = 4,
      .label_first = false}};
  vuvodo::Hoverable hoverable =
      std::move(button)
          .with_style({.font_size = 9, .padding = vuvodo::ui_components::Coords{0, 0, 7, 7}})
          .build();
  std::move(hoverable).on_click(resource_center_dispatch(rca::FooterItemClick{item}));
  return vuvodo::boxed(std::move(hoverable));
}

vuvodo::ElementBox ResourceCenterView::render(const vuvodo::AppContext&) const {
  // Stays alive until the end of the call, because the settings, builder and theme references
  // depend on it.
  const auto snapshot = settings_.read();
  const settings::Settings& settings = *snapshot;
  const ui_builder::UiBuilder& builder = settings.ui_builder;
  const theme::VornTheme& theme = builder.theme;
  // The fill painted behind the whole panel at the end. The scrollbar colours are derived from it
  // too, so they follow a theme's own opacity.
  const theme::Fill background = theme.background.blend(
      theme::Fill::solid(theme.foreground)
          .with_opacity(
              theme.detail(&theme::CustomDetails::resource_center_background_opacity, 8)));
  vuvodo::Flex column = vuvodo::Flex::column();

  vuvodo::Flex header = vuvodo::Flex::row()
                            .with_main_axis_size(vuvodo::MainAxisSize::Max)
                            .with_cross_axis_alignment(vuvodo::CrossAxisAlignment::Center);
  // The title takes the width left over in the row, which pushes the close button to the far edge;
  // {-1, 0} keeps the text at the left and vertically centred.
  header.add_child(vuvodo::boxed(vuvodo::Expanded(
      1, vuvodo::Align(builder.wrappable_text("Resource Center", true)
                           .with_style({.font_family_id = settings.ui_font_family,
                                        .font_size = 16,
                                        .font_weight = vuvodo::fonts::Weight::Semibold})
                           .build(),
                       {-1, 0}))));
  vuvodo::Hoverable close =
      builder.animated_button(close_mouse_state_, "svg/close.svg", std::nullopt, 30).build();
  std::move(close).on_click(resource_center_dispatch(rca::Close{}));
  header.add_child(vuvodo::boxed(std::move(close)));
  column.add_child(vuvodo::boxed(
      vuvodo::Container(std::move(header)).with_padding(vuvodo::Insets::uniform(15))));

  vuvodo::Flex sections_column = vuvodo::Flex::column();
  // Both handle types offer child_view(), so the visit needs no case per kind. The children are
  // placed here but render themselves.
  for (const SectionViewHandle& section : section_views_) {
    sections_column.add_child(
        std::visit([](const auto& handle) { return handle.child_view(); }, section));
  }
  const vuvodo::ScrollbarFills fills{
      .thumb = to_element_fill(theme.disabled_text_color(background)),
      .thumb_hovered = to_element_fill(theme.main_text_color(background)),
      .track = vuvodo::Fill::none()};
  // The list and the empty box after it share the free height by weight, 20 to 0.1, so the list
  // gets 20 / 20.1, about 99.5 percent. Header and footer keep their own height, and longer lists
  // scroll.
  column.add_child(vuvodo::boxed(vuvodo::Expanded(
      20, vuvodo::Container(
              vuvodo::Scrollable(scrollbar_state_,
                                 std::make_unique<vuvodo::ClippedScrollable>(
                                     list_scroll_state_, vuvodo::boxed(std::move(sections_column))),
                                 fills, kResourceCenterScrollbarWidth))
              .with_padding({.top = 7}))));
  column.add_child(vuvodo::boxed(vuvodo::Expanded(0.1f, vuvodo::Container(vuvodo::Empty()))));
  vuvodo::Flex footer = vuvodo::Flex::row();
  // Sets the order of the links from left to right; a new footer item must be added here to be
  // shown.
  for (FooterItem item : {FooterItem::Docs, FooterItem::Discord, FooterItem::Feedback}) {
    footer.add_child(render_footer_button(settings, item));
  }
  column.add_child(vuvodo::boxed(
      vuvodo::Container(std::move(footer)).with_padding(vuvodo::Insets::uniform(15))));
  return vuvodo::boxed(
      vuvodo::Container(std::move(column)).with_background(to_element_fill(background)));
}

}  // namespace vorn::resource_center
