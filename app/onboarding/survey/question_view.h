#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "app/editor/view/editor_view.h"
#include "app/editor/view/editor_view_event.h"
#include "app/onboarding/survey/questions.h"
#include "app/services/server/server_api.h"
#include "app/settings/lifecycle.h"
#include "app/settings/settings.h"
#include "app/settings/watch/channel.h"
#include "ui/common/alternative_name.h"
#include "ui/core/app.h"
#include "ui/core/view_context.h"
#include "ui/elements/element.h"
#include "ui/elements/mouse_state.h"

namespace vorn::survey {

namespace answer {
struct Choice {
  std::size_t index = 0;
  friend bool operator==(const Choice&, const Choice&) = default;
};
struct Freeform {
  std::string text;
  friend bool operator==(const Freeform&, const Freeform&) = default;
};
}  // namespace answer
using Answer = std::variant<answer::Choice, answer::Freeform>;

namespace question_action {
struct Skip {
  friend bool operator==(const Skip&, const Skip&) = default;
};
struct Submit {
  friend bool operator==(const Submit&, const Submit&) = default;
};
struct Update {
  Answer answer;
  friend bool operator==(const Update&, const Update&) = default;
};
}  // namespace question_action
using QuestionAction =
    std::variant<question_action::Skip, question_action::Submit, question_action::Update>;

// The questions are over.
struct QuestionViewEvent {};

namespace question_view {
// Enter submits; ctrl-1 to ctrl-9 choose the answer of that number.
void init(const vuvodo::App& app);
}  // namespace question_view

// Asks the survey's questions one at a time and records every answer or skip as a usage event.
// Answers stay in memory only for the event that carries them.
class QuestionView {
 public:
  using Event = QuestionViewEvent;
  using Action = QuestionAction;
  using Cx = vuvodo::ViewContext<QuestionView>;
  static constexpr std::size_t kMaxAnswers = 7;

  static QuestionView create(watch::Receiver<settings::Settings> settings,
                             watch::Receiver<settings::Lifecycle> lifecycle,
                             std::shared_ptr<const server::ServerApi> server_api, Cx& cx);
  QuestionView(QuestionView&&) = default;
  QuestionView& operator=(QuestionView&&) = default;

  static std::string_view ui_name() { return "QuestionView"; }
  vuvodo::ElementBox render(const vuvodo::AppContext& cx) const;
  void on_focus(Cx& cx) { focus(cx); }
  void handle_action(const QuestionAction& action, Cx& cx);
  void handle_editor_event(const editor::EditorViewEvent& event, Cx& cx);
  // The editor for a freeform question, the page itself otherwise.
  void focus(Cx& cx);

  const NextStep& position() const { return position_; }
  const std::optional<Answer>& answer() const { return answer_; }
  const vuvodo::ViewHandle<editor::EditorView>& editor() const { return editor_; }

 private:
  QuestionView(watch::Receiver<settings::Settings> settings,
               vuvodo::ViewHandle<editor::EditorView> editor,
               std::shared_ptr<const server::ServerApi> server_api);
  void update_answer(const Answer& answer, Cx& cx);
  void submit(Cx& cx);
  void skip(Cx& cx);
  void advance(const NextStep& step, Cx& cx);
  void record(std::optional<std::string> answer, Cx& cx);

  watch::Receiver<settings::Settings> settings_;
  NextStep position_ = next_step::Question{0, 0};
  std::optional<Answer> answer_;
  std::array<vuvodo::MouseStateHandle, kMaxAnswers> answer_mouse_states_;
  vuvodo::MouseStateHandle next_mouse_state_;
  vuvodo::MouseStateHandle skip_mouse_state_;
  vuvodo::ViewHandle<editor::EditorView> editor_;
  std::shared_ptr<const server::ServerApi> server_api_;
};

}  // namespace vorn::survey

// Logged by the name of the action it holds.
template <>
struct fmt::formatter<vorn::survey::QuestionAction>
    : vuvodo::AlternativeNameFormatter<vorn::survey::QuestionAction> {};
