/*
 * Ties the pieces of a typed line to the numbered words that rules work with, and rebuilds the
 * line from edits. The constructor fills `words` and `word_pieces_` side by side, the span and
 * grouping methods go through the second to reach a piece, and `edited` splices replacements in at
 * those spans. Callers must pass word indexes below `words.size()`.
 */
#include "app/completion/corrections/rule.h"

#include "base/lower_case.h"

namespace vorn::corrections {

Command::Command(std::string_view text, std::string_view output, std::vector<ShellWord> pieces,
                 base::ShellKind shell)
    : text(text),
      output(output),
      output_lowercase(base::lower_case(output)),
      pieces(std::move(pieces)),
      shell(shell) {
  // The parameter was moved from above, so the member is read through `this->`.
  for (size_t i = 0; i < this->pieces.size(); ++i) {
    if (this->pieces[i].kind != ShellWord::Kind::Word) continue;
    words.push_back(this->pieces[i].value);
    word_pieces_.push_back(i);
  }
}

std::vector<size_t> Command::command_around(size_t word) const {
  const auto is_operator = [&](size_t piece) {
    return pieces[piece].kind == ShellWord::Kind::Operator;
  };
  size_t first = word_pieces_[word];
  while (first > 0 && !is_operator(first - 1)) --first;
  size_t last = word_pieces_[word];
  while (last + 1 < pieces.size() && !is_operator(last + 1)) ++last;
  std::vector<size_t> around;
  for (size_t w = 0; w < word_pieces_.size(); ++w) {
    if (word_pieces_[w] >= first && word_pieces_[w] <= last) around.push_back(w);
  }
  return around;
}

base::Span Command::span_with_blanks_before(size_t word) const {
  const size_t piece = word_pieces_[word];
  // Blanks inside the previous piece's span, such as an escaped one at its end, are not taken.
  const uint64_t floor = piece > 0 ? pieces[piece - 1].span.end : 0;
  base::Span span = pieces[piece].span;
  while (span.start > floor && (text[span.start - 1] == ' ' || text[span.start - 1] == '\t')) {
    --span.start;
  }
  return span;
}

std::string edited(std::string_view text, const std::vector<Edit>& edits) {
  std::string line;
  size_t kept_from = 0;
  for (const Edit& edit : edits) {
    // With one edit of span 4 to 8 in `git psuh x`, this keeps `git ` and the tail ` x` is added
    // after the loop. Edits out of text order would wrap the unsigned length.
    line.append(text.substr(kept_from, edit.span.start - kept_from));
    line += edit.replacement;
    kept_from = edit.span.end;
  }
  line.append(text.substr(kept_from));
  return line;
}

std::string with_word_replaced(const Command& command, size_t word, std::string replacement) {
  return edited(command.text, {{command.span_of(word), std::move(replacement)}});
}

}  // namespace vorn::corrections
