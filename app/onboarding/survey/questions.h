#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vorn::survey {

// Where the survey goes after a question.
namespace next_step {
struct Question {
  std::size_t section = 0;
  std::size_t question = 0;
  friend bool operator==(const Question&, const Question&) = default;
};
struct End {
  friend bool operator==(const End&, const End&) = default;
};
}  // namespace next_step
using NextStep = std::variant<next_step::Question, next_step::End>;

struct AnswerOption {
  std::string_view text;
  NextStep next;
};

struct MultipleChoice {
  std::string_view title;
  std::string_view id;
  std::vector<AnswerOption> answers;
  std::optional<NextStep> skip;
};

struct Freeform {
  std::string_view title;
  std::string_view id;
  NextStep next;
  std::optional<NextStep> skip;
  std::optional<std::string_view> placeholder;
};

using Question = std::variant<MultipleChoice, Freeform>;

// The survey's three sections of questions; the progress counts sections.
const std::vector<std::vector<Question>>& QUESTIONS();

// The question a step names; none for the end or a step outside the table.
const Question* question_at(const NextStep& step);
std::string_view question_title(const Question& question);
std::string_view question_id(const Question& question);
const std::optional<NextStep>& question_skip(const Question& question);

}  // namespace vorn::survey
