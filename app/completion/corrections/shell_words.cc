#include "app/completion/corrections/shell_words.h"

#include <array>

namespace vorn::corrections {
namespace {

constexpr size_t kFailed = std::string_view::npos;

// Longest first, so that each is taken whole.
constexpr std::array<std::string_view, 11> kControlOperators = {";;&", "&&", "||", "|&", ";;", ";&",
                                                                "|",   "&",  ";",  "(",  ")"};
constexpr std::array<std::string_view, 12> kRedirectionOperators = {
    "&>>", "&>", "<<<", "<<-", "<<", "<>", "<&", ">>", ">&", ">|", "<", ">"};

// The escapes of `$'…'` that stand for one byte, and those bytes.
constexpr std::string_view kEscapeLetters = "ntrabfveE\\'\"?";
constexpr std::string_view kEscapedBytes = "\n\t\r\a\b\f\v\x1b\x1b\\'\"?";
static_assert(kEscapeLetters.size() == kEscapedBytes.size());

bool is_blank(char c) { return c == ' ' || c == '\t'; }
bool is_digit(char c) { return c >= '0' && c <= '9'; }
// What ends an unquoted word.
bool ends_word(char c) {
  return is_blank(c) || c == '\n' || c == '|' || c == '&' || c == ';' || c == '(' || c == ')' ||
         c == '<' || c == '>';
}

int hex_digit(char c) {
  if (is_digit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

class Splitter {
 public:
  explicit Splitter(std::string_view text) : text_(text) {}

  std::optional<std::vector<ShellWord>> run() {
    std::vector<ShellWord> pieces;
    while (i_ < text_.size()) {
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
        const size_t start = i_;
        i_ += op;
        while (i_ < text_.size() && is_blank(text_[i_])) ++i_;
        std::string target;
        if (i_ < text_.size() && !ends_word(text_[i_]) && !read_word(target)) return std::nullopt;
        pieces.push_back(piece(ShellWord::Kind::Redirection, start, i_));
      } else if (const size_t op = control_operator_length(); op > 0) {
        pieces.push_back(piece(ShellWord::Kind::Operator, i_, i_ + op));
        i_ += op;
      } else {
        const size_t start = i_;
        std::string value;
        if (!read_word(value)) return std::nullopt;
        pieces.push_back({ShellWord::Kind::Word, std::move(value), {start, i_}});
      }
    }
    return pieces;
  }

 private:
  bool next_is(char c) const { return i_ + 1 < text_.size() && text_[i_ + 1] == c; }

  ShellWord piece(ShellWord::Kind kind, size_t start, size_t end) const {
    // A redirection's trailing blanks belong to no piece.
    while (end > start && is_blank(text_[end - 1])) --end;
    return {kind, std::string(text_.substr(start, end - start)), {start, end}};
  }

  size_t control_operator_length() const {
    for (std::string_view op : kControlOperators) {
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
    for (std::string_view op : kRedirectionOperators) {
      // A descriptor number goes only before `<` and `>`.
      if (rest.starts_with(op) && (at == i_ || op.front() != '&')) return at - i_ + op.size();
    }
    return 0;
  }

  // Reads one word from `i_` into `value`; false when a quote or substitution is left open.
  bool read_word(std::string& value) {
    const size_t start = i_;
    while (i_ < text_.size()) {
      const char c = text_[i_];
      if ((c == '<' || c == '>') && i_ == start && next_is('(')) {
        if (!append_through(skip_parens(i_ + 2), value)) return false;
      } else if (ends_word(c)) {
        break;
      } else if (c == '\'') {
        const size_t close = text_.find('\'', i_ + 1);
        if (close == std::string_view::npos) return false;
        value.append(text_.substr(i_ + 1, close - i_ - 1));
        i_ = close + 1;
      } else if (c == '"') {
        ++i_;
        if (!read_double_quoted(&value)) return false;
      } else if (c == '\\') {
        if (i_ + 1 >= text_.size()) return false;
        if (text_[i_ + 1] != '\n') value.push_back(text_[i_ + 1]);
        i_ += 2;
      } else if (c == '$' && next_is('\'')) {
        i_ += 2;
        if (!read_ansi_c_quoted(value)) return false;
      } else if (c == '$' && next_is('"')) {
        i_ += 2;
        if (!read_double_quoted(&value)) return false;
      } else if (!read_substitution_or_char(value)) {
        return false;
      }
    }
    return true;
  }

  // A `$(…)`, `${…}` or backquoted substitution at `i_`, appended as typed (its value is known
  // only when the shell runs it), or else the one character there. False when it is left open.
  bool read_substitution_or_char(std::string& value) {
    const char c = text_[i_];
    size_t end = i_ + 1;
    if (c == '$' && next_is('(')) {
      end = skip_parens(i_ + 2);
    } else if (c == '$' && next_is('{')) {
      end = skip_braces(i_ + 2);
    } else if (c == '`') {
      end = skip_backquoted(i_ + 1);
    }
    return append_through(end, value);
  }

  bool append_through(size_t end, std::string& value) {
    if (end == kFailed) return false;
    value.append(text_.substr(i_, end - i_));
    i_ = end;
    return true;
  }

  // Inside double quotes, from `i_` past the closing quote. The backslash escapes only `"`,
  // `$`, a backquote, itself and a line feed; substitutions keep their own quotes. `value` may
  // be null to only skip.
  bool read_double_quoted(std::string* value) {
    std::string ignored;
    std::string& out = value != nullptr ? *value : ignored;
    while (i_ < text_.size()) {
      const char c = text_[i_];
      if (c == '"') {
        ++i_;
        return true;
      }
      if (c == '\\') {
        if (i_ + 1 >= text_.size()) return false;
        const char next = text_[i_ + 1];
        if (next == '"' || next == '$' || next == '`' || next == '\\') {
          out.push_back(next);
        } else if (next != '\n') {
          out.push_back('\\');
          out.push_back(next);
        }
        i_ += 2;
      } else if (!read_substitution_or_char(out)) {
        return false;
      }
    }
    return false;
  }

  // Inside `$'…'`, from `i_` past the closing quote, with the common escapes resolved.
  bool read_ansi_c_quoted(std::string& value) {
    while (i_ < text_.size()) {
      const char c = text_[i_];
      if (c == '\'') {
        ++i_;
        return true;
      }
      if (c != '\\') {
        value.push_back(c);
        ++i_;
        continue;
      }
      if (i_ + 1 >= text_.size()) return false;
      const char e = text_[i_ + 1];
      i_ += 2;
      if (const size_t simple = kEscapeLetters.find(e); simple != std::string_view::npos) {
        value.push_back(kEscapedBytes[simple]);
      } else if (e == 'x') {
        int byte = 0, digits = 0;
        for (; digits < 2 && i_ < text_.size() && hex_digit(text_[i_]) >= 0; ++digits, ++i_) {
          byte = byte * 16 + hex_digit(text_[i_]);
        }
        if (digits == 0)
          value += "\\x";
        else
          value.push_back(static_cast<char>(byte));
      } else {
        value.push_back('\\');
        value.push_back(e);
      }
    }
    return false;
  }

  // From just inside an opening parenthesis to just past its partner; `kFailed` when none.
  size_t skip_parens(size_t from) { return skip_nested(from, '(', ')'); }
  size_t skip_braces(size_t from) { return skip_nested(from, '{', '}'); }

  size_t skip_nested(size_t from, char open, char close) {
    const size_t saved = i_;
    i_ = from;
    int depth = 1;
    size_t end = kFailed;
    while (i_ < text_.size()) {
      const char c = text_[i_];
      if (c == '\'') {
        const size_t quote = text_.find('\'', i_ + 1);
        if (quote == std::string_view::npos) break;
        i_ = quote + 1;
      } else if (c == '"') {
        ++i_;
        if (!read_double_quoted(nullptr)) break;
      } else if (c == '\\') {
        i_ += 2;
      } else if (c == '`') {
        i_ = skip_backquoted(i_ + 1);
        if (i_ == kFailed) break;
      } else if (c == close && --depth == 0) {
        end = i_ + 1;
        break;
      } else {
        depth += c == open ? 1 : 0;
        ++i_;
      }
    }
    i_ = saved;
    return end;
  }

  // From just inside a backquote to just past the next one that no backslash escapes.
  size_t skip_backquoted(size_t from) const {
    for (size_t at = from; at < text_.size(); ++at) {
      if (text_[at] == '\\') {
        ++at;
      } else if (text_[at] == '`') {
        return at + 1;
      }
    }
    return kFailed;
  }

  std::string_view text_;
  size_t i_ = 0;
};

}  // namespace

std::optional<std::vector<ShellWord>> split_shell_words(std::string_view text) {
  return Splitter(text).run();
}

}  // namespace vorn::corrections
