/*
 * Turns typed words into expressions and typed paths into full ones. Path expansion puts the home
 * directory in first, then rewrites dot runs, and text that needs no rewriting is handed back as a
 * borrowed view.
 */
#include "app/completion/classify/word_expansion.h"

#include <re2/re2.h>

#include "app/completion/text/regex_match.h"

namespace vorn::completion {

std::pair<hir::SpannedExpression, std::optional<ParseError>> parse_arg(
    const base::Spanned<std::string>& word) {
  static const re2::RE2 env_var_name("^[$][a-zA-Z_][a-zA-Z0-9_]*$");
  // The pattern needs a character after the sign, so a lone "$" is tested by itself. "$1" and
  // "a$B" fail both tests and become plain words.
  if (word.item == "$" || matches_anywhere(env_var_name, word.item)) {
    return {{hir::EnvVariable{word.item, word.span}, word.span}, std::nullopt};
  }
  // The text loses its quotes, but the span still covers them.
  return {{hir::PlainWord{trim_quotes(word.item)}, word.span}, std::nullopt};
}

std::string trim_quotes(std::string_view text) {
  // A single quote character is both first and last; without this check the length below would
  // wrap.
  if (text.size() >= 2) {
    const char first = text.front();
    if ((first == '"' || first == '\'' || first == '`') && text.back() == first) {
      return std::string(text.substr(1, text.size() - 2));
    }
  }
  return std::string(text);
}

base::BorrowedOrOwned expand_path(std::string_view text) {
  const auto& home = base::HOME_DIR();
  if (home && (text == "~" || text.starts_with("~/"))) {
    const std::string expanded = *home + std::string(text.substr(1));
    // Copied because the result may borrow from `expanded`, which dies here.
    return base::BorrowedOrOwned(std::string(expand_ndots(expanded).view()));
  }
  return expand_ndots(text);
}

base::BorrowedOrOwned expand_ndots(std::string_view text) {
  if (text.find("...") == std::string_view::npos) return base::BorrowedOrOwned(text);
  std::string out;
  uint8_t dots = 0;
  for (const char c : text) {
    if (c == '.') {
      // A run longer than a byte can count still means "many parents"; keep it bounded.
      if (dots < UINT8_MAX) ++dots;
      continue;
    }
    handle_dots_push(out, dots);
    dots = 0;
    out.push_back(c);
  }
  // Writes a run that ends the text.
  handle_dots_push(out, dots);
  return base::BorrowedOrOwned(std::move(out));
}

void handle_dots_push(std::string& out, uint8_t dots) {
  if (dots == 0) return;
  if (dots == 1) {
    out.push_back('.');
    return;
  }
  // Four dots give "../../../", and the pop drops the last slash.
  for (uint8_t i = 1; i < dots; ++i) out += "../";
  out.pop_back();
}

}  // namespace vorn::completion
