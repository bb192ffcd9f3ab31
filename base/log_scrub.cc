/*
 * Splits log text into words at blanks, quotes, brackets and commas, and copies those delimiters
 * through unchanged. A word holding "://" after at least one character is masked as a URL;
 * otherwise a word with an '@' is searched for e-mail addresses. The rest passes as it is.
 */
#include "base/log_scrub.h"

namespace base {
namespace {

bool is_delimiter(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '"' || c == '\'' || c == '<' ||
         c == '>' || c == '(' || c == ')' || c == '[' || c == ']' || c == ',' || c == '`';
}

bool is_alnum(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool is_local_part(char c) {
  return is_alnum(c) || c == '.' || c == '_' || c == '%' || c == '+' || c == '-';
}

bool is_domain(char c) { return is_alnum(c) || c == '.' || c == '-'; }

std::string scrub_url(std::string_view word, size_t separator) {
  // Keeps the scheme together with its "://".
  std::string out(word.substr(0, separator + 3));
  std::string_view rest = word.substr(separator + 3);
  // The authority stops at the first of these, so an '@' in a path or query is not taken for the
  // end of user info.
  const size_t authority_end = rest.find_first_of("/?#");
  const std::string_view authority = rest.substr(0, authority_end);
  // The last '@' counts, so a password that itself contains one is masked whole.
  if (const size_t at = authority.rfind('@'); at != std::string_view::npos) {
    out += "<masked>";
    // The '@' itself stays: "key:pw@host" becomes "<masked>@host".
    rest.remove_prefix(at);
  }
  if (const size_t query = rest.find_first_of("?#"); query != std::string_view::npos) {
    out += rest.substr(0, query + 1);
    out += "<masked>";
  } else {
    out += rest;
  }
  return out;
}

std::string scrub_emails(std::string_view word) {
  std::string out;
  // Everything before `copied` is already in `out`; the backward scan stops there and cannot reach
  // into an address already replaced.
  size_t copied = 0;
  for (size_t at = word.find('@'); at != std::string_view::npos; at = word.find('@', at + 1)) {
    size_t start = at;
    while (start > copied && is_local_part(word[start - 1])) {
      --start;
    }
    size_t end = at + 1;
    while (end < word.size() && is_domain(word[end])) {
      ++end;
    }
    while (end > at + 1 && word[end - 1] == '.') {
      --end;  // a sentence's full stop
    }
    const std::string_view domain = word.substr(at + 1, end - at - 1);
    // Needs a local part and a domain with a dot inside, so "user@localhost" and "@handle" stay.
    // Skipped text is not lost: `copied` has not moved, and a later append takes it along.
    if (start == at || domain.empty() || domain.front() == '.' ||
        domain.find('.') == std::string_view::npos) {
      continue;
    }
    out += word.substr(copied, start - copied);
    out += "<email>";
    copied = end;
    // The search goes on at `at + 1`, which is the first character after the address.
    at = end - 1;
  }
  out += word.substr(copied);
  return out;
}

}  // namespace

std::string scrub_log_text(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  size_t i = 0;
  while (i < text.size()) {
    if (is_delimiter(text[i])) {
      out += text[i++];
      continue;
    }
    size_t end = i;
    while (end < text.size() && !is_delimiter(text[end])) {
      ++end;
    }
    const std::string_view word = text.substr(i, end - i);
    const size_t separator = word.find("://");
    if (separator != std::string_view::npos && separator > 0) {
      out += scrub_url(word, separator);
    } else if (word.find('@') != std::string_view::npos) {
      out += scrub_emails(word);
    } else {
      out += word;
    }
    i = end;
  }
  return out;
}

}  // namespace base
