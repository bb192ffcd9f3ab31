/*
 * Draws the three pages around the questions: the intro, the thank-you page and the SSH page. They
 * follow one pattern: a click or bound key sends the page's own action, and handle_action emits an
 * event from which the owning view decides what comes next. Link actions are the exception: they
 * open a web page and leave the survey where it is. The pages keep no survey state; they read the
 * settings at each render. The helpers at the top give them their shared text, link and button
 * looks.
 */
#include "app/onboarding/survey/survey_pages.h"

#include <string>
#include <utility>

#include "app/config/flag_states.h"
#include "app/config/web_pages.h"
#include "app/settings/theme/element_fill.h"
#include "base/logging.h"
#include "ui/elements/align.h"
#include "ui/elements/constrained_box.h"
#include "ui/elements/container.h"
#include "ui/elements/event_context.h"
#include "ui/elements/flex.h"
#include "ui/elements/image.h"
#include "ui/elements/size_constraint.h"
#include "ui/elements/text.h"
#include "ui/keymap/binding.h"

namespace vorn::survey {
namespace {

using theme::to_element_fill;
using vuvodo::ElementBox;
using vuvodo::ui_components::ButtonContent;
using vuvodo::ui_components::Coords;

// Appended straight to kDocumentationUrl, with no separator added in between.
constexpr std::string_view kSurveyDocsPath = "getting-started/getting-started-with-vorn";
constexpr base::ColorU kSurveyWhite{255, 255, 255, 255};

// Sends the action as its own type, so it must be the action type of the page that holds the
// button. The capture is a copy, so a button can be clicked again.
template <typename A>
vuvodo::Hoverable::ClickCallback survey_page_dispatch(A action) {
  return [action](vuvodo::EventContext& cx, const vuvodo::AppContext&, vuvodo::Vector2F) {
    cx.dispatch_typed_action(action);
  };
}

ElementBox centred_page_item(ElementBox child) {
  return vuvodo::boxed(vuvodo::Align(std::move(child)));
}

// The theme's background with its foreground laid over it.
theme::Fill survey_page_background(const theme::VornTheme& theme) {
  // IntroView::render picks its text colours against this blend, and WelcomeView::render paints
  // it.
  return theme.background.blend(
      theme::Fill::solid(theme.foreground)
          .with_opacity(theme.detail(&theme::CustomDetails::overlay_opacity, 20)));
}

vuvodo::Text survey_text(std::string text, const settings::Settings& settings, float size,
                         base::ColorU color) {
  return vuvodo::Text(std::move(text), settings.ui_font_family, size)
      .with_line_height_ratio(1.2f)
      .with_color(color);
}

// Returns the link without a click handler; the caller must add one with on_click. The accent
// colour sets it apart from plain text.
vuvodo::Hoverable survey_link(const settings::Settings& settings,
                              const vuvodo::MouseStateHandle& state, std::string label,
                              float size) {
  vuvodo::ui_components::Button link =
      settings.ui_builder.button(ui_builder::ButtonVariant::Text, state);
  link.content = {ButtonContent::Text{std::move(label)}};
  link.default_style.font_color = settings.ui_builder.theme.accent.into_solid();
  return std::move(link).with_style({.font_size = size}).build();
}

// The page's accent button, on which `action` goes on, with "or press enter" under it.
template <typename A>
ElementBox survey_enter_button(const settings::Settings& settings,
                               const vuvodo::MouseStateHandle& state, std::string label, A action,
                               base::ColorU text_color) {
  // The hint under the button holds only if init_survey_pages binds enter to the same action for
  // that page, as it does for StartSurvey and CompleteSurvey.
  vuvodo::ui_components::Button button =
      settings.ui_builder.button(ui_builder::ButtonVariant::Accent, state);
  button.content = {ButtonContent::Text{std::move(label)}};
  vuvodo::Hoverable hoverable =
      std::move(button)
          .with_style({.padding = Coords{.top = 10, .bottom = 10, .left = 40, .right = 40}})
          .build();
  // The result of on_click is dropped and hoverable is used again below, so this relies on the
  // handler being set in place.
  std::move(hoverable).on_click(survey_page_dispatch(action));
  vuvodo::Flex column = vuvodo::Flex::column();
  column.add_child(centred_page_item(vuvodo::boxed(std::move(hoverable))));
  column.add_child(centred_page_item(
      vuvodo::boxed(vuvodo::Container(survey_text("or press enter", settings, 10, text_color))
                        .with_margin({.top = 5}))));
  return vuvodo::boxed(
      vuvodo::Container(std::move(column)).with_margin(vuvodo::Insets::uniform(30)));
}

void open_survey_link(vuvodo::MutableAppContext& app, const std::string& url) {
  // A failure to open goes no further than the log, and the page stays as it is.
  if (auto opened = app.platform->open_url(url); !opened) {
    base::logger("vorn::onboarding")
        ->info("Failed to open webpage: {}", opened.error().to_string());
  }
}

// Gives screen readers the page's text and, apart from it, a help line that names the keys.
void announce_survey_page(vuvodo::MutableAppContext& app, std::string text, std::string help) {
  app.announce_action(vuvodo::AccessibilityContent{std::move(text), std::move(help), "Text", {}});
}

}  // namespace

// The last argument ties a binding to one view, so enter can mean StartSurvey on the intro and
// CompleteSurvey on the thank-you page. The SSH page gets no key here and goes on by its button. A
// changed key also has to be changed in the help lines that on_focus announces.
void init_survey_pages(const vuvodo::App& app) {
  app.add_bindings(
      {vuvodo::Binding::make("enter", IntroViewAction::StartSurvey, "IntroView"),
       vuvodo::Binding::make("escape", IntroViewAction::SkipSurvey, "IntroView"),
       vuvodo::Binding::make("enter", ThankYouAction::CompleteSurvey, "ThankYouView")});
}

// Taking focus on the page itself lets its key bindings apply, and the announcement is made each
// time this handler runs.
void IntroView::on_focus(Cx& cx) {
  cx.focus_self();
  cx.notify();
  announce_survey_page(
      cx.app(),
      "Thank you for joining Vorn!Before we get started, we would love to get to know you so "
      "we can make Vorn better for you!You can find more information about why we're asking "
      "those questions in our user docs at " +
          std::string(web_pages::kDocumentationUrl) + std::string(kSurveyDocsPath),
      "Press enter to continue, escape to temporarily skip the survey");
}

// A link click returns before the emit, so reading the docs leaves the intro open. Of the two
// actions left, StartSurvey maps to its event and the other becomes SkipSurvey. A new action would
// be taken for a skip too, unless it is handled before the emit.
void IntroView::handle_action(IntroViewAction action, Cx& cx) {
  if (action == IntroViewAction::OpenDocs) {
    open_survey_link(cx.app(), std::string(web_pages::kDocumentationUrl) +
                                   std::string(kSurveyDocsPath) + "#onboarding-survey");
    return;
  }
  cx.emit(action == IntroViewAction::StartSurvey ? IntroViewEvent::StartSurvey
                                                 : IntroViewEvent::SkipSurvey);
  cx.notify();
}

ElementBox IntroView::render(const vuvodo::AppContext&) const {
  const auto snapshot = settings_.read();
  const settings::Settings& settings = *snapshot;
  const ui_builder::UiBuilder& builder = settings.ui_builder;
  const theme::VornTheme& theme = builder.theme;
  // Used only to pick the text colours; this render doesn't paint the background itself.
  const theme::Fill background = survey_page_background(theme);
  const base::ColorU main_text = theme.main_text_color(background).into_solid();
  const base::ColorU sub_text = theme.sub_text_color(background).into_solid();

  // Equal minimum and maximum heights fix the banner at 209 while its width follows the page. The
  // logo inside can be at most 219 by 49, and the gradient runs from one corner to the opposite
  // one.
  auto header = vuvodo::ConstrainedBox(
      {{0, 209}, {vuvodo::kUnbounded, 209}},
      vuvodo::Container(
          vuvodo::Align(vuvodo::ConstrainedBox(
              {{0, 0}, {219, 49}}, vuvodo::Image("svg/color-logo-with-light-title.svg"))))
          .with_background(vuvodo::Fill::gradient({.start_color = {0x12, 0x92, 0xC2, 255},
                                                   .end_color = {0x0A, 0x56, 0x97, 255},
                                                   .start = {0, 0},
                                                   .end = {1, 1}}))
          .with_corner_radius(vuvodo::CornerRadius::pixels(8)));

  vuvodo::Flex lines = vuvodo::Flex::column();
  lines.add_child(centred_page_item(vuvodo::boxed(
      survey_text("Thank you for joining Vorn!", settings, settings.title_font_size, main_text))));
  // The sentence is split by hand into two items so that each line is centred by itself.
  lines.add_child(centred_page_item(vuvodo::boxed(
      survey_text("Before we get started, we would love to get to", settings, 14, sub_text))));
  lines.add_child(centred_page_item(vuvodo::boxed(
      survey_text("know you so we can make Vorn better for you!", settings, 14, sub_text))));
  vuvodo::Hoverable why =
      survey_link(settings, docs_link_mouse_state_, "Why are we asking these questions?", 14);
  std::move(why).on_click(survey_page_dispatch(IntroViewAction::OpenDocs));
  lines.add_child(centred_page_item(vuvodo::boxed(std::move(why))));

  // Sends the same action as the escape key, so both ways to put off the survey end in SkipSurvey.
  vuvodo::ui_components::Button remind =
      builder.button(ui_builder::ButtonVariant::Text, remind_mouse_state_);
  remind.content = {ButtonContent::Text{"Remind me later"}};
  vuvodo::Hoverable remind_button = std::move(remind).with_style({.font_size = 10}).build();
  std::move(remind_button).on_click(survey_page_dispatch(IntroViewAction::SkipSurvey));

  vuvodo::Flex body = vuvodo::Flex::column();
  body.add_child(vuvodo::boxed(vuvodo::Container(std::move(lines)).with_margin({.top = 10})));
  body.add_child(survey_enter_button(settings, next_mouse_state_, "Next",
                                     IntroViewAction::StartSurvey, main_text));
  body.add_child(centred_page_item(
      vuvodo::boxed(vuvodo::Container(std::move(remind_button)).with_margin({.top = 30}))));

  vuvodo::Flex page = vuvodo::Flex::column();
  page.add_child(vuvodo::boxed(std::move(header)));
  page.add_child(
      vuvodo::boxed(vuvodo::Container(std::move(body)).with_padding(vuvodo::Insets::uniform(30))));
  // The width is fixed at 440; the height has no upper limit and follows the content.
  return vuvodo::boxed(
      vuvodo::ConstrainedBox({{440, 0}, {440, vuvodo::kUnbounded}}, std::move(page)));
}

void ThankYouView::on_focus(Cx& cx) {
  cx.focus_self();
  cx.notify();
  announce_survey_page(
      cx.app(), "Thank you for filling this out!Enjoy Vorn and please let us know how it goes!",
      "Press enter to continue to Vorn");
}

// Opening the chat keeps the page up. CompleteSurvey emits an event without data, and
// OnboardingView chooses between the SSH page and the end.
void ThankYouView::handle_action(ThankYouAction action, Cx& cx) {
  if (action == ThankYouAction::OpenDiscord) {
    open_survey_link(cx.app(), std::string(web_pages::kCommunityChatUrl));
    return;
  }
  cx.emit(ThankYouViewEvent{});
  cx.notify();
}

ElementBox ThankYouView::render(const vuvodo::AppContext&) const {
  const auto snapshot = settings_.read();
  const settings::Settings& settings = *snapshot;
  const ui_builder::UiBuilder& builder = settings.ui_builder;
  const theme::VornTheme& theme = builder.theme;
  // Picked against the plain theme background, not the blend that the intro uses.
  const base::ColorU main_text = theme.main_text_color(theme.background).into_solid();
  vuvodo::Flex column = vuvodo::Flex::column();
  column.add_child(centred_page_item(vuvodo::boxed(vuvodo::ConstrainedBox(
      vuvodo::SizeConstraint::strict({100, 79}), vuvodo::Image("svg/logo-with-color.svg")))));
  column.add_child(centred_page_item(
      vuvodo::boxed(vuvodo::Container(survey_text("Thank you for filling this out!", settings,
                                                  settings.title_font_size, main_text))
                        .with_margin({.top = 20, .bottom = 20}))));
  column.add_child(centred_page_item(
      vuvodo::boxed(vuvodo::Container(survey_text("Enjoy Vorn, and please let us", settings,
                                                  settings.ui_font_size, main_text))
                        .with_margin({.bottom = 5}))));
  // Only the last words of the sentence are a link, so it is built apart and joined to the plain
  // text in a row. The space at the end of that text keeps the two from touching.
  vuvodo::Hoverable discord =
      survey_link(settings, discord_mouse_state_, "our Discord!", settings.ui_font_size);
  std::move(discord).on_click(survey_page_dispatch(ThankYouAction::OpenDiscord));
  column.add_child(centred_page_item(vuvodo::boxed(
      vuvodo::Container(vuvodo::Flex::row()
                            .with_cross_axis_alignment(vuvodo::CrossAxisAlignment::Center)
                            .with_child(survey_text("know how it goes in ", settings,
                                                    settings.ui_font_size, main_text))
                            .with_child(std::move(discord)))
          .with_margin({.bottom = 5}))));
  // The flag changes only the label: "Set up Vorn" when it is on, "Go to Vorn" otherwise. The
  // action is the same in both cases.
  column.add_child(survey_enter_button(
      settings, button_mouse_state_,
      features::is_enabled(features::FeatureFlag::WelcomeScreen) ? "Set up Vorn" : "Go to Vorn",
      ThankYouAction::CompleteSurvey, main_text));
  return vuvodo::boxed(
      vuvodo::Container(std::move(column)).with_padding(vuvodo::Insets::uniform(50)));
}

// The action isn't looked at, so any WelcomeAction finishes the page.
void WelcomeView::handle_action(WelcomeAction, Cx& cx) {
  cx.emit(WelcomeViewEvent{});
  cx.notify();
}

ElementBox WelcomeView::render(const vuvodo::AppContext&) const {
  const auto snapshot = settings_.read();
  const settings::Settings& settings = *snapshot;
  const ui_builder::UiBuilder& builder = settings.ui_builder;
  vuvodo::Flex column =
      vuvodo::Flex::column().with_cross_axis_alignment(vuvodo::CrossAxisAlignment::Center);
  column.add_child(vuvodo::boxed(vuvodo::ConstrainedBox(vuvodo::SizeConstraint::strict({170, 140}),
                                                        vuvodo::Image("svg/key.svg"))));
  column.add_child(vuvodo::boxed(vuvodo::ConstrainedBox(vuvodo::SizeConstraint::strict({180, 40}),
                                                        vuvodo::Image("svg/shadow.svg"))));
  column.add_child(vuvodo::boxed(vuvodo::Text("SSH", settings.lato_font_family, 34)
                                     .with_properties({.weight = vuvodo::fonts::Weight::Medium})
                                     .with_color(kSurveyWhite)));
  // The text may be at most 600 wide and has no height limit, so soft wrap lets it grow downwards.
  column.add_child(vuvodo::boxed(
      vuvodo::Container(
          vuvodo::ConstrainedBox(
              {{0, 0}, {600, vuvodo::kUnbounded}},
              vuvodo::Text("To enable Vorn features on your remote machine, we wrap "
                           "`/usr/bin/ssh` with a function that messages the Vorn terminal to "
                           "install our pre-cmd and pre-exec hooks. The normal SSH is still used "
                           "to authenticate. If you would like to opt out of this behavior, you "
                           "can invoke `/usr/bin/ssh` directly.",
                           settings.ui_font_family, 14)
                  .with_soft_wrap(true)
                  .with_color(kSurveyWhite)))
          .with_margin({.top = 20})));
  // This button has a fixed size of 240 by 85, so its label is centred inside it; the "Next"
  // button of the intro gets its size from padding instead.
  vuvodo::ui_components::Button next =
      builder.button(ui_builder::ButtonVariant::Accent, next_mouse_state_);
  next.content = {ButtonContent::CenteredText{"Next"}};
  vuvodo::Hoverable next_button =
      std::move(next)
          .with_style({.font_family_id = settings.ui_font_family,
                       .width = 240,
                       .height = 85,
                       .border_radius = vuvodo::ui_components::BorderRadius::pixels(26),
                       .font_size = settings.title_font_size,
                       .margin = Coords{.top = 30}})
          .build();
  std::move(next_button).on_click(survey_page_dispatch(WelcomeAction::Next));
  column.add_child(vuvodo::boxed(std::move(next_button)));
  // Unlike the other two pages, this one paints its own background, the theme's with the overlay
  // on top.
  return vuvodo::boxed(
      vuvodo::Container(vuvodo::Align(std::move(column)))
          .with_background(to_element_fill(survey_page_background(builder.theme))));
}

}  // namespace vorn::survey
