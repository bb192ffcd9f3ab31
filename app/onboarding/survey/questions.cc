/*
 * Holds the survey's table of questions and the lookups on it. The table is a graph laid out in
 * sections: each answer or freeform question carries the step to follow, and question_at turns
 * that step back into a table entry. The table is built once and then only read, so the pointers
 * and references handed out stay valid.
 */
#include "app/onboarding/survey/questions.h"

namespace vorn::survey {
namespace {

using next_step::End;
using QuestionStep = next_step::Question;

std::vector<std::vector<Question>> build_questions() {
  const NextStep to_attribution = QuestionStep{1, 0};
  const NextStep to_purpose = QuestionStep{2, 0};
  std::vector<AnswerOption> roles;
  for (std::string_view role :
       {"Student", "Frontend Developer", "Backend Developer", "Mobile Developer", "DevOps / SRE",
        "Data (Analyst / Scientist / Engineer)", "Engineering Manager / Leadership"}) {
    roles.push_back({role, to_attribution});
  }
  // Steps name questions by position, so inserting or reordering entries means changing the steps
  // too. "A teammate" goes to {1, 2}, whose next step and skip both lead to {2, 0}; there
  // "Personal" ends the survey and "Work" goes on to {2, 1}.
  return {
      {MultipleChoice{"What best describes your role?", "role", std::move(roles), std::nullopt}},
      {MultipleChoice{"How did you hear about us?",
                      "attribution",
                      {{"A friend", QuestionStep{1, 1}},
                       {"A teammate", QuestionStep{1, 2}},
                       {"The internet", QuestionStep{1, 3}}},
                      std::nullopt},
       Freeform{"Who should we thank for referring you?", "attribution:friend", to_purpose,
                to_purpose, std::nullopt},
       Freeform{"Who should we thank for referring you?", "attribution:teammate", to_purpose,
                to_purpose, std::nullopt},
       Freeform{"Where on the internet?", "attribution:internet", to_purpose, to_purpose,
                "e.g. r/rust, Linus Torvalds twitter"}},
      {MultipleChoice{
           "Are you using Vorn for personal use or for work?",
           "purpose",
           {{"Personal", End{}}, {"Work", QuestionStep{2, 1}}, {"Both", QuestionStep{2, 1}}},
           std::nullopt},
       Freeform{"Mind sharing what company you work for?", "company", End{}, End{}, std::nullopt}},
  };
}

}  // namespace

const std::vector<std::vector<Question>>& QUESTIONS() {
  static const std::vector<std::vector<Question>> questions = build_questions();
  return questions;
}

const Question* question_at(const NextStep& step) {
  const auto* at = std::get_if<next_step::Question>(&step);
  // The section is tested first, since the question test indexes with it.
  if (at == nullptr || at->section >= QUESTIONS().size() ||
      at->question >= QUESTIONS()[at->section].size()) {
    return nullptr;
  }
  return &QUESTIONS()[at->section][at->question];
}

std::string_view question_title(const Question& question) {
  return std::visit([](const auto& q) { return q.title; }, question);
}

std::string_view question_id(const Question& question) {
  return std::visit([](const auto& q) { return q.id; }, question);
}

// The lambda's return type is spelled out to keep a reference; a deduced one would copy the
// optional and leave the caller with a dangling reference.
const std::optional<NextStep>& question_skip(const Question& question) {
  return std::visit([](const auto& q) -> const std::optional<NextStep>& { return q.skip; },
                    question);
}

}  // namespace vorn::survey
