/*
 * Draws the question on show from position_, answer_ and the current settings. From top to bottom
 * the page has the title with its answers or editor, the Next button with its hint, the section
 * progress and, where allowed, Skip. Clicks don't change the view here: question_dispatch sends a
 * QuestionAction, which QuestionView::handle_action carries out, and a changed answer or position
 * then notifies the view so that it is drawn again.
 */
#include <fmt/format.h>

#include <utility>

#include "app/onboarding/survey/question_view.h"
#include "ui/elements/align.h"
#include "ui/elements/constrained_box.h"
#include "ui/elements/container.h"
#include "ui/elements/empty.h"
#include "ui/elements/event_context.h"
#include "ui/elements/flex.h"
#include "ui/elements/size_constraint.h"
#include "ui/elements/text.h"

namespace vorn::survey {
namespace {

using vuvodo::ElementBox;
using vuvodo::ui_components::ButtonContent;
using vuvodo::ui_components::Coords;

// Each click copies the stored action into a QuestionAction, the variant type that handle_action
// takes, so the callback can fire more than once.
template <typename A>
vuvodo::Hoverable::ClickCallback question_dispatch(A action) {
  return [action = std::move(action)](vuvodo::EventContext& cx, const vuvodo::AppContext&,
                                      vuvodo::Vector2F) {
    cx.dispatch_typed_action(QuestionAction{action});
  };
}

ElementBox question_centred(ElementBox child) {
  return vuvodo::boxed(vuvodo::Align(std::move(child)));
}

}  // namespace

ElementBox QuestionView::render(const vuvodo::AppContext&) const {
  const Question* shown = question_at(position_);
  // After the last question position_ holds End, and there is nothing left to draw.
  if (shown == nullptr) return vuvodo::boxed(vuvodo::Empty());
  // settings, builder and theme are references reached through snapshot, so it has to stay alive
  // until the page is built.
  const auto snapshot = settings_.read();
  const settings::Settings& settings = *snapshot;
  const ui_builder::UiBuilder& builder = settings.ui_builder;
  const theme::VornTheme& theme = builder.theme;
  const base::ColorU main_text = theme.main_text_color(theme.background).into_solid();
  const base::ColorU sub_text = theme.sub_text_color(theme.background).into_solid();

  vuvodo::Flex body =
      vuvodo::Flex::column().with_cross_axis_alignment(vuvodo::CrossAxisAlignment::Start);
  body.add_child(vuvodo::boxed(vuvodo::Container(vuvodo::Text(std::string(question_title(*shown)),
                                                              settings.ui_font_family, 16)
                                                     .with_line_height_ratio(1.2f)
                                                     .with_color(main_text))
                                   .with_margin({.bottom = 10})));
  if (const auto* multiple = std::get_if<MultipleChoice>(shown)) {
    vuvodo::Flex answers = vuvodo::Flex::column();
    // The second bound keeps index inside answer_mouse_states_, which has kMaxAnswers (7) slots;
    // an eighth answer would not get a button. The role question fills all seven.
    for (std::size_t index = 0; index < multiple->answers.size() && index < kMaxAnswers; ++index) {
      // False for each button while answer_ is empty. Once it holds Choice{2}, only the third
      // button takes the Accent look.
      const bool chosen = answer_ == Answer{answer::Choice{index}};
      vuvodo::ui_components::Button button = builder.button(
          chosen ? ui_builder::ButtonVariant::Accent : ui_builder::ButtonVariant::Outlined,
          answer_mouse_states_[index]);
      button.content = {ButtonContent::Text{std::string(multiple->answers[index].text)}};
      vuvodo::Hoverable hoverable =
          std::move(button)
              .with_style({.width = 378,
                           .border_width = 2,
                           .font_size = 14,
                           .padding = Coords{.top = 2, .bottom = 2, .left = 15, .right = 15},
                           .margin = Coords{.top = 4, .bottom = 4}})
              .build();
      std::move(hoverable).on_click(
          question_dispatch(question_action::Update{answer::Choice{index}}));
      answers.add_child(vuvodo::boxed(std::move(hoverable)));
    }
    body.add_child(vuvodo::boxed(std::move(answers)));
  } else {
    // The question is freeform here. Its typed text reaches answer_ through handle_editor_event,
    // not through this render.
    body.add_child(vuvodo::boxed(builder.text_input(editor_).build()));
  }

  vuvodo::ui_components::Button next =
      builder.button(ui_builder::ButtonVariant::Accent, next_mouse_state_);
  next.content = {ButtonContent::Text{"Next"}};
  next.disabled = !answer_.has_value();
  vuvodo::Hoverable next_button =
      std::move(next)
          .with_style({.padding = Coords{.top = 10, .bottom = 10, .left = 40, .right = 40}})
          .build();
  // Next gets its click handler only once there is an answer, in step with the disabled flag
  // above. submit checks again, since the enter key doesn't pass through this button.
  if (answer_) std::move(next_button).on_click(question_dispatch(question_action::Submit{}));

  vuvodo::Flex submit = vuvodo::Flex::column();
  submit.add_child(question_centred(vuvodo::boxed(std::move(next_button))));
  submit.add_child(question_centred(
      vuvodo::boxed(vuvodo::Container(vuvodo::Text("or press enter", settings.ui_font_family,
                                                   settings.ui_font_size)
                                          .with_line_height_ratio(1.2f)
                                          .with_color(answer_ ? main_text : sub_text))
                        .with_margin({.top = 5}))));

  // The get can't throw: question_at gave a question, so position_ holds a next_step::Question.
  // Only the section is counted, so with three sections each question of section 1 fills the bar
  // to 2/3 and shows "2 of 3" below it.
  const std::size_t section = std::get<next_step::Question>(position_).section;
  const std::size_t sections = QUESTIONS().size();
  vuvodo::Flex footer = vuvodo::Flex::column();
  footer.add_child(
      vuvodo::boxed(vuvodo::Container(std::move(submit)).with_margin(vuvodo::Insets::uniform(30))));
  footer.add_child(question_centred(vuvodo::boxed(
      builder.progress_bar(static_cast<float>(section + 1) / static_cast<float>(sections))
          .build())));
  footer.add_child(question_centred(
      vuvodo::boxed(vuvodo::Container(vuvodo::Text(fmt::format("{} of {}", section + 1, sections),
                                                   settings.ui_font_family, settings.ui_font_size)
                                          .with_line_height_ratio(1.2f)
                                          .with_color(main_text))
                        .with_margin({.top = 10}))));

  vuvodo::Flex lower = vuvodo::Flex::column();
  lower.add_child(vuvodo::boxed(std::move(footer)));
  // The button appears only where the question has a skip step, the same test that skip makes
  // before it moves on.
  if (question_skip(*shown)) {
    vuvodo::ui_components::Button skip =
        builder.button(ui_builder::ButtonVariant::Text, skip_mouse_state_);
    skip.content = {ButtonContent::Text{"Skip"}};
    vuvodo::Hoverable skip_button = std::move(skip).with_style({.font_size = 10}).build();
    std::move(skip_button).on_click(question_dispatch(question_action::Skip{}));
    lower.add_child(vuvodo::boxed(vuvodo::Align(std::move(skip_button), {1, 0})));
  }

  vuvodo::Flex page = vuvodo::Flex::column();
  // Minimum and maximum height are both 260, so Next and the progress keep their place whether the
  // question has three answers, seven or an editor.
  page.add_child(vuvodo::boxed(vuvodo::ConstrainedBox({{0, 260}, {vuvodo::kUnbounded, 260}},
                                                      vuvodo::Align(std::move(body)))));
  page.add_child(vuvodo::boxed(vuvodo::Container(std::move(lower)).with_margin({.top = 20})));
  return vuvodo::boxed(std::move(page));
}

}  // namespace vorn::survey
