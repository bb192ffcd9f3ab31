/*
 * Draws a foldable feature list and turns its clicks into changes to the tips, the expansion state
 * or the panel. render checks the tips model to choose between progress, completion message and
 * plain list, and its callbacks dispatch a FeatureSectionAction that handle_action resolves. A
 * clicked tip goes to the target held in the ActionTarget model, which set_action_target fills
 * beforehand. Redraws follow from the notify calls here and from the settings and tips
 * registrations made in create.
 */
#include "app/onboarding/resource_center/feature_section_view.h"

#include <fmt/format.h>

#include <utility>

#include "app/onboarding/resource_center/section_chrome.h"
#include "app/onboarding/tips/tip_shortcut.h"
#include "app/settings/theme/element_fill.h"
#include "base/logging.h"
#include "ui/common/cursor.h"
#include "ui/core/entity_access.h"
#include "ui/elements/align.h"
#include "ui/elements/constrained_box.h"
#include "ui/elements/container.h"
#include "ui/elements/event_context.h"
#include "ui/elements/flex.h"
#include "ui/elements/hoverable.h"
#include "ui/elements/icon.h"

namespace vorn::resource_center {
namespace {

namespace fa = feature_section_action;
using theme::to_element_fill;

// Denominator of both the header counter and the progress bar, so the two agree: 2 used tips show
// as "2/5" and a bar at 0.4.
constexpr std::size_t kGettingStartedCount = 5;

// Wraps one alternative in the variant that handle_action accepts. The action is copied out of the
// closure on a click, which leaves the callback usable for the next one.
template <typename A>
vuvodo::Hoverable::ClickCallback feature_section_dispatch(A action) {
  return [action = std::move(action)](vuvodo::EventContext& cx, const vuvodo::AppContext&,
                                      vuvodo::Vector2F) {
    cx.dispatch_typed_action(FeatureSectionAction{action});
  };
}

}  // namespace

// Sized from data_ and not from the parameter, which is already moved from; this relies on data_
// being declared first.
FeatureSectionView::FeatureSectionView(FeatureSectionData data,
                                       vuvodo::ModelHandle<ActionTarget> action_target,
                                       watch::Receiver<settings::Settings> settings,
                                       vuvodo::ModelHandle<tips::TipsCompleted> tips_model,
                                       bool expanded)
    : data_(std::move(data)),
      action_target_(std::move(action_target)),
      settings_(std::move(settings)),
      item_mouse_states_(data_.items.size()),
      tips_model_(std::move(tips_model)),
      expanded_(expanded) {}

FeatureSectionView FeatureSectionView::create(FeatureSectionData data,
                                              vuvodo::ModelHandle<ActionTarget> action_target,
                                              watch::Receiver<settings::Settings> settings,
                                              vuvodo::ModelHandle<tips::TipsCompleted> tips_model,
                                              bool expanded, Cx& cx) {
  // Both registrations use handles that the return statement moves away, so they have to precede
  // it.
  settings.notify_view_on_change(cx);
  // Using up a tip elsewhere changes the counter, the ticks and the completion message here, hence
  // a redraw on a change of the model. The section keeps no copy of the tip state.
  cx.observe(tips_model, [](FeatureSectionView&, const auto&, Cx& cx) { cx.notify(); });
  return FeatureSectionView(std::move(data), std::move(action_target), std::move(settings),
                            std::move(tips_model), expanded);
}

// A section without the checklist flag is never in progress, whatever the tips say; the model is
// not even read for it.
bool FeatureSectionView::checklist_in_progress(const vuvodo::AppContext& cx) const {
  return data_.checklist && !cx.model(tips_model_).completed();
}

// Writes to the model behind action_target_ and not to a field of this view, so other sections
// holding the same handle use the new target on their next click.
void FeatureSectionView::set_action_target(tips::TipsActionTarget target, Cx& cx) {
  cx.app().update_model(action_target_,
                        [&](ActionTarget& shared, vuvodo::ModelContext<ActionTarget>& mcx) {
                          shared.target = target;
                          mcx.notify();
                        });
  // A target without a view is stored as well; it just has no id to log.
  if (target.view) {
    base::logger("vorn::resource_center")->info("setting action target {}", target.view->value);
  }
}

// Serves the header, "Show me" and "Maybe later". The completion message is dismissed before the
// flip, so it does not come back when the section is opened again.
void FeatureSectionView::toggle_expanded(Cx& cx) {
  // The check looks at the tips model and not at data_.checklist, so toggling a section without
  // the flag dismisses the message too.
  if (cx.model(tips_model_).show_completed_modal()) {
    cx.app().update_model(tips_model_,
                          [](tips::TipsCompleted& tips, auto&) { tips.dismiss_completed_modal(); });
  }
  expanded_ = !expanded_;
  cx.notify();
}

void FeatureSectionView::handle_action(const FeatureSectionAction& action, Cx& cx) {
  std::visit(
      [&](const auto& a) {
        using A = std::decay_t<decltype(a)>;
        if constexpr (std::is_same_v<A, fa::Click>) {
          // Read when the click is handled, not when the row was drawn, so the latest target
          // counts. It is copied out of the model first, which keeps the dispatch independent of
          // later changes to the model.
          const std::optional<tips::TipsActionTarget> target = cx.model(action_target_).target;
          tips::dispatch_to_target(
              tips::registered_action_named(tips::action_name(a.action), cx.app()), target,
              cx.app());
        } else if constexpr (std::is_same_v<A, fa::ToggleExpanded>) {
          toggle_expanded(cx);
        } else if constexpr (std::is_same_v<A, fa::CloseResourceCenter>) {
          // The section settles its own state before it emits; the panel then passes the event on
          // as its own closing event.
          toggle_expanded(cx);
          cx.emit(FeatureSectionEvent{});
        } else {
          // The last branch takes SkipTips, and would take an alternative added later. The skip
          // button appears in an expanded section, so the flip normally folds it. It bypasses
          // toggle_expanded and therefore does not dismiss the completion message itself.
          tips::skip_tips(cx.app(), tips_model_);
          expanded_ = !expanded_;
          cx.notify();
        }
      },
      action);
}

// Builds one row in one of three forms: a plain hint, a clickable action, or a ticked action that
// no longer reacts to clicks. `ticked` is decided by render, and `index` must be within
// data_.items, as it is not checked.
vuvodo::ElementBox FeatureSectionView::render_feature_item(const settings::Settings& settings,
                                                           std::size_t index, bool ticked) const {
  const FeatureItem& item = data_.items[index];
  const ui_builder::UiBuilder& builder = settings.ui_builder;
  const theme::VornTheme& theme = builder.theme;
  const theme::Fill background = resource_center_item_background(theme);
  // A tip holding anything other than a TipAction is shown as text, with no shortcut, hover effect
  // or click.
  const bool is_action = std::holds_alternative<tips::TipAction>(item.tip.value);
  // One builder for all forms keeps their layout the same; the hover state is its only input, as
  // the rest is fixed for the row.
  auto build = [&](bool hovered) {
    vuvodo::Flex row = vuvodo::Flex::row().with_main_axis_size(vuvodo::MainAxisSize::Max);
    if (ticked) {
      row.add_child(vuvodo::boxed(
          vuvodo::Container(vuvodo::ConstrainedBox(vuvodo::SizeConstraint::strict({20, 20}),
                                                   vuvodo::Icon("svg/check-filled-circle.svg",
                                                                theme.accent.into_solid())))
              .with_padding({.right = 10})));
    }
    base::ColorU title = theme.main_text_color(background).into_solid();
    base::ColorU description = theme.sub_text_color(background).into_solid();
    // Ticked wins over hovered. A ticked row has its title in the sub text colour and its
    // description in that colour at opacity 50, hovered or not; an unticked action under the
    // pointer has its description raised to the main text colour.
    if (ticked) {
      title = theme.sub_text_color(background).into_solid();
      description = theme.sub_text_color(background).with_opacity(50).into_solid();
    } else if (is_action && hovered) {
      description = theme.main_text_color(background).into_solid();
    }
    vuvodo::Flex title_line = vuvodo::Flex::row().with_main_axis_size(vuvodo::MainAxisSize::Max);
    title_line.add_child(vuvodo::boxed(vuvodo::Expanded(
        1, vuvodo::Align(vuvodo::Container(builder.wrappable_text(item.title, true)
                                               .with_style({.font_size = 14, .font_color = title})
                                               .build())
                             .with_padding({.top = 3}),
                         {-1, 0}))));
    // An action may have no keys bound, in which case the title takes the whole line.
    if (is_action && !item.keystrokes.empty()) {
      title_line.add_child(vuvodo::boxed(builder.keyboard_shortcut(item.keystrokes).build()));
    }
    vuvodo::Flex text = vuvodo::Flex::column();
    text.add_child(vuvodo::boxed(std::move(title_line)));
    text.add_child(vuvodo::boxed(
        vuvodo::Container(builder.wrappable_text(item.description, true)
                              .with_style({.font_size = 11, .font_color = description})
                              .build())
            .with_padding({.bottom = 6})));
    row.add_child(vuvodo::boxed(vuvodo::Expanded(1, std::move(text))));
    return vuvodo::Container(std::move(row)).with_padding({.bottom = 12});
  };
  // Hints leave here without a Hoverable, so the mouse state reserved at their index stays unused.
  // Reserving one for them anyway lets items and states share an index.
  if (!is_action) return vuvodo::boxed(build(false));
  vuvodo::Hoverable hoverable(item_mouse_states_[index], [&](const vuvodo::MouseState& state) {
    return build(state.is_hovered);
  });
  // Ticked actions keep the Hoverable but get neither the hand cursor nor a callback, so a used
  // tip cannot be started again from its row. std::get cannot throw here, because is_action was
  // established above.
  if (!ticked) {
    hoverable = std::move(hoverable)
                    .with_cursor(vuvodo::Cursor::PointingHand)
                    .on_click(feature_section_dispatch(
                        fa::Click{std::get<tips::TipAction>(item.tip.value)}));
  }
  return vuvodo::boxed(std::move(hoverable));
}

// Offered by render while the checklist is in progress and the completion message is not showing.
vuvodo::ElementBox FeatureSectionView::render_skip_button(
    const settings::Settings& settings) const {
  const ui_builder::UiBuilder& builder = settings.ui_builder;
  const theme::VornTheme& theme = builder.theme;
  vuvodo::ui_components::Button button =
      builder.button(ui_builder::ButtonVariant::Text, skip_mouse_state_);
  button.content = {vuvodo::ui_components::ButtonContent::Text{"Skip tips"}};
  button.default_style.font_color = theme.disabled_text_color(theme.background).into_solid();
  const base::ColorU active = theme.main_text_color(theme.background).into_solid();
  // The order of the copies matters: hovered starts from the finished default style and changes
  // the colour, then clicked takes over the hovered result. Copying earlier would lose the colour
  // set before.
  button.hovered_style = button.default_style;
  button.hovered_style->font_color = active;
  button.clicked_style = button.hovered_style;
  vuvodo::Hoverable hoverable = std::move(button).with_style({.font_size = 11}).build();
  std::move(hoverable).on_click(feature_section_dispatch(fa::SkipTips{}));
  return vuvodo::boxed(std::move(hoverable));
}

// Shown below the items once the tips model asks for it. Both buttons go through toggle_expanded,
// so either one dismisses the message and folds the section.
vuvodo::ElementBox FeatureSectionView::render_completed_modal(
    const settings::Settings& settings) const {
  const ui_builder::UiBuilder& builder = settings.ui_builder;
  const theme::VornTheme& theme = builder.theme;
  const theme::Fill background = theme::Fill::solid(theme.foreground).with_opacity(10);
  const base::ColorU text = theme.main_text_color(theme.background).into_solid();
  vuvodo::Flex column = vuvodo::Flex::column();
  column.add_child(vuvodo::boxed(
      vuvodo::Container(
          builder.span("🎉 Nice work! 🎉").with_style({.font_size = 14, .font_color = text}).build())
          .with_padding({.bottom = 6})));
  vuvodo::Flex lines = vuvodo::Flex::column();
  // The text is broken by hand into three spans, one child each; a changed wording needs its line
  // breaks set anew.
  for (const char* line : {"Now that you've successfully", "finished these tips, you can explore",
                           "more of what Vorn has to offer."}) {
    lines.add_child(vuvodo::boxed(
        builder.span(line).with_style({.font_size = 11, .font_color = text}).build()));
  }
  column.add_child(vuvodo::boxed(vuvodo::Container(std::move(lines)).with_padding({.bottom = 10})));
  vuvodo::ui_components::Button show =
      builder.button(ui_builder::ButtonVariant::Accent, show_me_mouse_state_);
  show.content = {vuvodo::ui_components::ButtonContent::Text{"Show me"}};
  vuvodo::Hoverable show_button = std::move(show).with_style({.font_size = 10}).build();
  // Same action as a click on the header; the panel stays open.
  std::move(show_button).on_click(feature_section_dispatch(fa::ToggleExpanded{}));
  vuvodo::ui_components::Button later =
      builder.button(ui_builder::ButtonVariant::Text, maybe_later_mouse_state_);
  later.content = {vuvodo::ui_components::ButtonContent::Text{"Maybe later"}};
  later.default_style.font_color = theme.accent.into_solid();
  // As with the skip button, each style is copied after the one it builds on is complete.
  later.hovered_style = later.default_style;
  later.hovered_style->font_color = text;
  later.clicked_style = later.hovered_style;
  vuvodo::Hoverable later_button = std::move(later).with_style({.font_size = 8}).build();
  // Differs from "Show me" in that the section also emits its event, on which the panel asks to be
  // closed.
  std::move(later_button).on_click(feature_section_dispatch(fa::CloseResourceCenter{}));
  column.add_child(vuvodo::boxed(
      vuvodo::Flex::row()
          .with_child(vuvodo::Container(std::move(show_button)).with_padding({.right = 20}))
          .with_child(std::move(later_button))));
  return vuvodo::boxed(vuvodo::Container(std::move(column))
                           .with_padding(vuvodo::Insets::uniform(20))
                           .with_corner_radius(vuvodo::CornerRadius::pixels(8))
                           .with_background(to_element_fill(background)));
}

// Settings, tips and expansion state are read afresh on each call, so a notify is enough to bring
// the section up to date. The header and the strip below it are drawn in both states; items,
// message and skip button need expanded_.
vuvodo::ElementBox FeatureSectionView::render(const vuvodo::AppContext& cx) const {
  // Holds the settings for the duration of the call, since the references below lead into them.
  const auto snapshot = settings_.read();
  const settings::Settings& settings = *snapshot;
  const theme::VornTheme& theme = settings.ui_builder.theme;
  const tips::TipsCompleted& tips = cx.model(tips_model_);
  const bool in_progress = checklist_in_progress(cx);
  const std::size_t used = tips.getting_started_used();
  vuvodo::Flex column = vuvodo::Flex::column();
  // While the checklist runs the header gets no callback, so it cannot fold the section; skipping
  // or finishing the tips makes it clickable.
  std::optional<vuvodo::Hoverable::ClickCallback> on_header;
  if (!in_progress) on_header = feature_section_dispatch(fa::ToggleExpanded{});
  column.add_child(render_section_header(
      settings, data_.title,
      in_progress ? std::optional(fmt::format("{}/{}", used, kGettingStartedCount)) : std::nullopt,
      expanded_, header_mouse_state_, std::move(on_header)));
  // The bar takes the divider's place. Both operands are cast first, as integer division would
  // give 0 for 3 of 5 instead of 0.6.
  if (in_progress) {
    column.add_child(vuvodo::boxed(
        vuvodo::Container(
            settings.ui_builder
                .progress_bar(static_cast<float>(used) / static_cast<float>(kGettingStartedCount))
                .with_style({.background = to_element_fill(theme.background),
                             .foreground = to_element_fill(theme.accent),
                             .width = 220,
                             .height = 2})
                .build())
            .with_margin({.top = 12, .bottom = 12})));
  } else {
    column.add_child(render_section_divider(settings));
  }
  // The tips model is shared between sections, so the flag is tested as well; otherwise the
  // message would appear in sections that do not follow the tips.
  const bool completion_shown = tips.show_completed_modal() && data_.checklist;
  if (expanded_) {
    for (std::size_t index = 0; index < data_.items.size(); ++index) {
      // Ticks depend on in_progress, so once the tips are completed the rows lose them and actions
      // become clickable again.
      column.add_child(
          render_feature_item(settings, index, in_progress && tips.uses(data_.items[index].tip)));
    }
    // The message takes precedence over the skip button, so the two are not shown together.
    if (completion_shown) {
      column.add_child(render_completed_modal(settings));
    } else if (in_progress) {
      column.add_child(render_skip_button(settings));
    }
  }
  std::optional<vuvodo::Fill> background;
  // The accent tint accompanies the message, so a folded section keeps the default background even
  // when completion is pending.
  if (completion_shown && expanded_) background = to_element_fill(theme.accent.with_opacity(10));
  return render_section_box(vuvodo::boxed(std::move(column)), background);
}

}  // namespace vorn::resource_center
