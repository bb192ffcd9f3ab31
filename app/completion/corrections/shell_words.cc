/*
 * Cuts a command line into words, control operators and redirections in one pass from left to
 * right. `run` looks at the character under `i_`, picks the kind of piece that starts there and
 * moves `i_` past it, with `skip_word` doing so for both plain words and redirection targets.
 * Blanks, joined lines and comments yield no piece. A quote or substitution left open makes the
 * whole call return nothing, so a caller gets all the pieces or none.
 */
#include "app/completion/corrections/shell_words.h"

#include <array>

namespace vorn::corrections {
namespace {

// Longest first, so that each is taken whole.
constexpr std::array<std::string_view, 11> kControlOperators = {";;&", "&&", "||", "|&", ";;", ";&",
                                                                "|",   "&",  ";",  "(",  ")"};
constexpr std::array<std::string_view, 12> kRedirectionOperators = {
    "&>>", "&>", "<<<", "<<-", "<<", "<>", "<&", ">>", ">&", ">|", "<", ">"};

bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }

class Splitter {
 public:
  Splitter(std::string_view text, base::ShellKind shell) : text_(text), shell_(shell) {}

  std::optional<std::vector<ShellWord>> run() {
    std::vector<ShellWord> pieces;
    while (i_ < text_.size()) {
      // A piece is consumed whole before the loop comes back here, so a `#` opens a comment only
      // where a piece could start: `a#b` stays one word.
      const char c = text_[i_];
      if (is_blank(c)) {
        ++i_;
      } else if (c == '\\' && next_is('\n')) {
        i_ += 2;
      } else if (c == '#') {
        while (i_ < text_.size() && text_[i_] != '\n') ++i_;
      } else if (c == '\n') {
        pieces.push_back(piece(ShellWord::Kind::Operator, i_, i_ + 1));
        ++i_;
      } else if (const size_t op = redirection_operator_length(); op > 0) {
        // Redirections are tried before control operators, or the `&` of `&>` would be taken for
        // an operator of its own.
        const size_t start = i_;
        i_ += op;
        while (i_ < text_.size() && is_blank(text_[i_])) ++i_;
        // An operator with nothing to read after it, as in `> ;`, is still a redirection, only
        // without a target.
        if (i_ < text_.size() && !ends_word(text_[i_]) && !skip_word()) return std::nullopt;
        pieces.push_back(piece(ShellWord::Kind::Redirection, start, i_));
      } else if (const size_t op = control_operator_length(); op > 0) {
        pieces.push_back(piece(ShellWord::Kind::Operator, i_, i_ + op));
        i_ += op;
      } else {
        const size_t start = i_;
        if (!skip_word()) return std::nullopt;
        const std::string_view typed = text_.substr(start, i_ - start);
        // The value has its quotes resolved while the span covers the word as typed, so an edit
        // replaces the quotes too.
        pieces.push_back(
            {ShellWord::Kind::Word, base::read_typed_word(typed, shell_).text, {start, i_}});
      }
    }
    return pieces;
  }

 private:
  bool fish() const { return shell_ == base::ShellKind::Fish; }
  bool next_is(char c) const { return i_ + 1 < text_.size() && text_[i_ + 1] == c; }

  // What ends an unquoted word; in fish a parenthesis opens a substitution instead.
  bool ends_word(char c) const {
    if ((c == '(' || c == ')') && fish()) return false;
    return is_blank(c) || c == '\n' || c == '|' || c == '&' || c == ';' || c == '(' || c == ')' ||
           c == '<' || c == '>';
  }

  ShellWord piece(ShellWord::Kind kind, size_t start, size_t end) const {
    // A redirection's trailing blanks belong to no piece.
    while (end > start && is_blank(text_[end - 1])) --end;
    return {kind, std::string(text_.substr(start, end - start)), {start, end}};
  }

  size_t control_operator_length() const {
    for (std::string_view op : kControlOperators) {
      if ((op == "(" || op == ")") && fish()) continue;
      if (text_.substr(i_).starts_with(op)) return op.size();
    }
    return 0;
  }

  // An optional descriptor number, then the operator; `<(` and `>(` are substitutions instead.
  size_t redirection_operator_length() const {
    size_t at = i_;
    while (at < text_.size() && is_digit(text_[at])) ++at;
    const std::string_view rest = text_.substr(at);
    if (rest.starts_with("<(") || rest.starts_with(">(")) return 0;
    // For `2>&1` the digit moves `at` one on, `>&` matches and the length is 3; the target `1` is
    // left to `run`.
    for (std::string_view op : kRedirectionOperators) {
      // A descriptor number goes only before `<` and `>`.
      if (rest.starts_with(op) && (at == i_ || op.front() != '&')) return at - i_ + op.size();
    }
    return 0;
  }

  // Moves `i_` past the word that starts there; false when a quote or substitution is left open.
  bool skip_word() {
    // `<(` can open a word only at its first character: in `a<(b)` the `<` ends `a`, and the
    // substitution starts a word of its own.
    const size_t start = i_;
    while (i_ < text_.size()) {
      const bool process_substitution =
          i_ == start && (text_[i_] == '<' || text_[i_] == '>') && next_is('(');
      if (!process_substitution && ends_word(text_[i_])) break;
      if (const auto part = base::quoted_part_at(text_, i_, shell_)) {
        if (!part->closed) return false;
        // Jumping to the part's end keeps blanks and operators inside quotes from ending the word.
        i_ = part->end;
      } else {
        ++i_;
      }
    }
    return true;
  }

  std::string_view text_;
  base::ShellKind shell_;
  size_t i_ = 0;
};

}  // namespace

std::optional<std::vector<ShellWord>> split_shell_words(std::string_view text,
                                                        base::ShellKind shell) {
  return Splitter(text, shell).run();
}

}  // namespace vorn::corrections
