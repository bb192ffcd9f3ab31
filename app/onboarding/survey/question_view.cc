/*
 * Runs the survey as a small state machine: position_ names the question on show and answer_ holds
 * the reply not yet sent. Keys, clicks and editor events end in update_answer, submit or skip.
 * update_answer checks a reply against the question; submit and skip record a usage event and then
 * call advance. Recording has to come before advancing, because record reads the question from
 * position_. When advance lands on no question, it emits QuestionViewEvent to tell the owner.
 */
#include "app/onboarding/survey/question_view.h"

#include <fmt/format.h>

#include <utility>

#include "app/editor/view/single_line_editor.h"
#include "app/services/server/usage_event.h"
#include "base/logging.h"
#include "ui/core/entity_access.h"
#include "ui/keymap/binding.h"

namespace vorn::survey {
namespace {

namespace qa = question_action;

spdlog::logger& question_view_log() {
  static const auto logger = base::logger("vorn::onboarding::question_view");
  return *logger;
}

}  // namespace

namespace question_view {

void init(const vuvodo::App& app) {
  std::vector<vuvodo::Binding> bindings;
  bindings.push_back(
      vuvodo::Binding::make("enter", QuestionAction{qa::Submit{}}, QuestionView::ui_name()));
  // The keys count from 1 and the answers from 0, so ctrl-1 sends Choice{0} and ctrl-3 sends
  // Choice{2}. A number past the question's last answer is still sent, and update_answer drops it.
  for (std::size_t n = 1; n <= 9; ++n) {
    bindings.push_back(vuvodo::Binding::make(fmt::format("ctrl-{}", n),
                                             QuestionAction{qa::Update{answer::Choice{n - 1}}},
                                             QuestionView::ui_name()));
  }
  app.add_bindings(std::move(bindings));
}

}  // namespace question_view

QuestionView::QuestionView(watch::Receiver<settings::Settings> settings,
                           vuvodo::ViewHandle<editor::EditorView> editor,
                           std::shared_ptr<const server::ServerApi> server_api)
    : settings_(std::move(settings)),
      editor_(std::move(editor)),
      server_api_(std::move(server_api)) {}

QuestionView QuestionView::create(watch::Receiver<settings::Settings> settings,
                                  watch::Receiver<settings::Lifecycle> lifecycle,
                                  std::shared_ptr<const server::ServerApi> server_api, Cx& cx) {
  // The subscription and the font size both need settings before it is moved into the view at the
  // end.
  settings.notify_view_on_change(cx);
  const float font_size = settings.read()->ui_font_size;
  auto editor = editor::add_single_line_editor(cx, settings, std::move(lifecycle),
                                               {.font_size_override = font_size},
                                               &QuestionView::handle_editor_event);
  return QuestionView(std::move(settings), std::move(editor), std::move(server_api));
}

void QuestionView::focus(Cx& cx) {
  const Question* shown = question_at(position_);
  if (shown != nullptr && std::holds_alternative<Freeform>(*shown)) {
    cx.focus(editor_);
  } else {
    cx.focus_self();
  }
  cx.notify();
}

void QuestionView::handle_action(const QuestionAction& action, Cx& cx) {
  std::visit(
      [&](const auto& a) {
        using A = std::decay_t<decltype(a)>;
        if constexpr (std::is_same_v<A, qa::Skip>) {
          skip(cx);
        } else if constexpr (std::is_same_v<A, qa::Submit>) {
          submit(cx);
        } else {
          update_answer(a.answer, cx);
        }
      },
      action);
}

void QuestionView::handle_editor_event(const editor::EditorViewEvent& event, Cx& cx) {
  if (std::holds_alternative<editor::view_event::Edited>(event)) {
    std::string text = cx.view(editor_).buffer_text(cx);
    // update_answer refuses empty text, so an emptied editor must clear the answer here; otherwise
    // the last non-empty text would stay and could still be submitted.
    if (text.empty()) {
      answer_.reset();
      cx.notify();
    } else {
      update_answer(answer::Freeform{std::move(text)}, cx);
    }
  } else if (std::holds_alternative<editor::view_event::Enter>(event)) {
    submit(cx);
  }
}

// Stores a reply only if it fits the question on show: a choice needs a multiple-choice question
// and an index below its answer count. With three answers, Choice{2} is kept, while Choice{3}
// leaves the earlier answer as it was. submit depends on this when it reads the variants without
// checking them.
void QuestionView::update_answer(const Answer& answer, Cx& cx) {
  const Question* shown = question_at(position_);
  if (shown == nullptr) return;
  if (const auto* choice = std::get_if<answer::Choice>(&answer)) {
    const auto* multiple = std::get_if<MultipleChoice>(shown);
    if (multiple == nullptr || choice->index >= multiple->answers.size()) return;
  } else if (!std::holds_alternative<Freeform>(*shown) ||
             std::get<answer::Freeform>(answer).text.empty()) {
    // Typed text belongs to a freeform question only, and empty text is no answer.
    return;
  }
  answer_ = answer;
  cx.notify();
}

void QuestionView::submit(Cx& cx) {
  const Question* shown = question_at(position_);
  if (shown == nullptr || !answer_) return;
  if (const auto* freeform = std::get_if<Freeform>(shown)) {
    const NextStep next = freeform->next;
    record(std::get<answer::Freeform>(*answer_).text, cx);
    advance(next, cx);
  } else {
    const AnswerOption& option =
        std::get<MultipleChoice>(*shown).answers.at(std::get<answer::Choice>(*answer_).index);
    // The event gets the option's text, not its index.
    record(std::string(option.text), cx);
    advance(option.next, cx);
  }
}

void QuestionView::skip(Cx& cx) {
  const Question* shown = question_at(position_);
  if (shown == nullptr) return;
  const std::optional<NextStep>& skip = question_skip(*shown);
  if (!skip) {
    question_view_log().error("should only be able to skip a question that is skippable");
    return;
  }
  const NextStep next = *skip;
  // An event without an answer is what marks a skip.
  record(std::nullopt, cx);
  advance(next, cx);
}

// Must run while position_ still names the question being left, which the callers have checked is
// not null.
void QuestionView::record(std::optional<std::string> answer, Cx& cx) {
  const Question* shown = question_at(position_);
  server::send_usage_event(
      telemetry::events::PassThroughOnboardingQuestion{question_id(*shown), std::move(answer)}, cx,
      *server_api_);
}

void QuestionView::advance(const NextStep& step, Cx& cx) {
  position_ = step;
  const Question* shown = question_at(step);
  if (shown == nullptr) {
    answer_.reset();
    cx.emit(QuestionViewEvent{});
    cx.notify();
    return;
  }
  if (const auto* freeform = std::get_if<Freeform>(shown)) {
    // One editor serves every freeform question, so the last one's text and suggestion must go
    // before the next is shown.
    cx.update_view(editor_, [&](editor::EditorView& editor, editor::EditorView::Cx& ecx) {
      if (freeform->placeholder) {
        editor.set_autosuggestion(std::string(*freeform->placeholder), ecx);
      } else {
        editor.clear_autosuggestion(ecx);
      }
      editor.clear_buffer(ecx);
    });
  }
  // A leftover Choice would make submit throw on a freeform question, so no answer survives a
  // move.
  answer_.reset();
  focus(cx);
}

}  // namespace vorn::survey
