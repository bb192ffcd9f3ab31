/*
 * Turns a parsed word back into text, piece by piece for a concatenation: `a` followed by a
 * substitution, closed or not, gives `a$(...)`.
 */
#include "app/completion/parser/command.h"

namespace vorn::completion {

std::string part_text(const Part& part) {
  if (const auto* literal = std::get_if<Literal>(&part.value)) return literal->text;
  if (const auto* concatenation = std::get_if<Concatenation>(&part.value)) {
    std::string text;
    for (const SpannedPart& piece : concatenation->parts) text += part_text(piece.item);
    return text;
  }
  return "$(...)";
}

}  // namespace vorn::completion
