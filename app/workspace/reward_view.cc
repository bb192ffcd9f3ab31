/*
 * Draws and runs the card that congratulates the user on a referral theme. The button's click and
 * the enter key both dispatch the same action, which handle_action turns into an event for whoever
 * subscribed to the view. The theme chooser is not opened from here.
 */
#include "app/workspace/reward_view.h"

#include <utility>

#include "ui/elements/align.h"
#include "ui/elements/constrained_box.h"
#include "ui/elements/container.h"
#include "ui/elements/event_context.h"
#include "ui/elements/flex.h"
#include "ui/elements/save_position.h"
#include "ui/keymap/binding.h"
#include "ui/ui_components/accessibility_announcement.h"
#include "ui/ui_components/button.h"

namespace vorn::workspace {

// Subscribes before the receiver is moved into the view, as it cannot be used here afterwards.
RewardView RewardView::create(watch::Receiver<settings::Settings> settings, Cx& cx) {
  settings.notify_view_on_change(cx);
  return RewardView(std::move(settings));
}

// Worked out from the flag at each call, so the drawn text and the announced text agree.
std::string RewardView::message() const {
  return earned_by_being_referred
             ? "You earned an exclusive Vorn theme for being referred to Vorn."
             : "You earned an exclusive Vorn theme for referring someone to Vorn.";
}

void RewardView::on_focus(Cx& cx) {
  cx.app().announce_action(vuvodo::ui_components::internal_accessibility_content(
      "Congrats! " + message(), "Press enter to open the theme chooser or escape to dismiss.",
      vuvodo::ui_components::AccessibilityRole::Window));
}

// The action's value is ignored because the enum has a single member.
void RewardView::handle_action(RewardAction, Cx& cx) { cx.emit(Event{}); }

vuvodo::ElementBox RewardView::render(const vuvodo::AppContext&) const {
  using vuvodo::boxed;
  // The snapshot is kept in a local because the settings and builder references below point into
  // it.
  const auto snapshot = settings_.read();
  const settings::Settings& settings = *snapshot;
  const ui_builder::UiBuilder& builder = settings.ui_builder;
  // The column stretches its children to its full width; this wrapper lets a child keep its own
  // width in the middle, placed at the top.
  auto centred = [](vuvodo::ElementBox child) {
    return boxed(vuvodo::Align(std::move(child), {0, -1}));
  };
  vuvodo::Flex column =
      vuvodo::Flex::column().with_cross_axis_alignment(vuvodo::CrossAxisAlignment::Stretch);
  column.add_child(centred(boxed(builder.span("\xF0\x9F\x8E\x89")
                                     .with_style({.font_size = 60, .margin = {{0, 50, 0, 0}}})
                                     .build())));
  column.add_child(centred(boxed(
      builder.span("Congrats!").with_style({.font_size = 20, .margin = {{0, 25, 0, 0}}}).build())));
  column.add_child(centred(boxed(builder.paragraph(message())
                                     .with_style({.font_size = 14, .margin = {{0, 40, 0, 0}}})
                                     .build())));
  vuvodo::ui_components::Button button =
      builder.button(ui_builder::ButtonVariant::Accent, button_mouse_state_);
  button.content = {vuvodo::ui_components::ButtonContent::CenteredText{"Try it out!"}};
  vuvodo::Hoverable built =
      std::move(button).with_style({.width = 240, .height = 45, .font_size = 14}).build();
  std::move(built).on_click(
      [](vuvodo::EventContext& cx, const vuvodo::AppContext&, vuvodo::Vector2F) {
        cx.dispatch_typed_action(RewardAction::OpenThemePicker);
      });
  // The saved position gives the button a name by which tests can find and click it.
  column.add_child(centred(
      boxed(vuvodo::Container(vuvodo::SavePosition(std::move(built), "reward_view:try_it_out"))
                .with_margin({.bottom = 14}))));
  return boxed(std::move(column));
}

// The binding is tied to this view's ui_name, so enter opens the chooser only where that context
// applies.
void init_reward_view(const vuvodo::App& app) {
  app.add_bindings(
      {vuvodo::Binding::make("enter", RewardAction::OpenThemePicker, RewardView::ui_name())});
}

}  // namespace vorn::workspace
