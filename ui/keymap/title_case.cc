/*
 * Puts a description in title case. The text is trimmed, lowered first if it has no lower-case
 * letter, and cut into alternating spans of words and white space. Small words inside the title
 * are lowered; other words get a capital unless their spelling marks them as fixed. Characters and
 * spans are views into the text they came from, so that text must stay alive and unchanged while
 * they are in use.
 */
#include "ui/keymap/title_case.h"

#include <utf8proc.h>

#include <algorithm>
#include <array>
#include <vector>

#include "base/lower_case.h"

namespace vuvodo {
namespace {

// Kept in lower case because words are lowered before the comparison. The size must equal the
// number of words: spare entries would be empty and would match a word of bare punctuation such as
// "()".
constexpr std::array<std::string_view, 19> kSmallWords = {
    "a",  "an", "and", "as", "at",  "but", "by", "en",  "for", "if",
    "in", "of", "on",  "or", "the", "to",  "v",  "via", "vs",
};

// A negative code marks an invalid byte; the tests below check for it before asking utf8proc about
// the character.
struct Character {
  utf8proc_int32_t code;
  std::string_view bytes;
};

// Decodes UTF-8; an invalid byte becomes a character of its own that no case mapping touches.
std::vector<Character> characters_of(std::string_view text) {
  std::vector<Character> characters;
  const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
  size_t position = 0;
  while (position < text.size()) {
    utf8proc_int32_t code;
    utf8proc_ssize_t length = utf8proc_iterate(
        bytes + position, static_cast<utf8proc_ssize_t>(text.size() - position), &code);
    // A failed decode still moves on by one byte, so the loop always ends and no input is lost.
    size_t size = length > 0 ? static_cast<size_t>(length) : 1;
    characters.push_back({length > 0 ? code : -1, text.substr(position, size)});
    position += size;
  }
  return characters;
}

void append(std::string& out, const Character& c, utf8proc_int32_t (*map)(utf8proc_int32_t)) {
  if (c.code < 0) {
    out += c.bytes;
    return;
  }
  // Four bytes are the longest UTF-8 encoding of one character.
  utf8proc_uint8_t buffer[4];
  utf8proc_ssize_t length = utf8proc_encode_char(map(c.code), buffer);
  out.append(reinterpret_cast<const char*>(buffer), static_cast<size_t>(length));
}

utf8proc_int32_t unchanged(utf8proc_int32_t code) { return code; }

bool is_space(const Character& c) {
  // The space separator category leaves out tab and line breaks, so the next function adds them.
  return c.code >= 0 && utf8proc_category(c.code) == UTF8PROC_CATEGORY_ZS;
}
bool is_space_or_control(const Character& c) {
  return is_space(c) || c.code == '\t' || c.code == '\n' || c.code == '\r';
}
bool is_lower(const Character& c) { return c.code >= 0 && utf8proc_islower(c.code); }
bool is_upper(const Character& c) { return c.code >= 0 && utf8proc_isupper(c.code); }
bool is_letter_or_digit(const Character& c) {
  if (c.code < 0) {
    return false;
  }
  utf8proc_category_t category = utf8proc_category(c.code);
  // Relies on the letter categories being consecutive in utf8proc's enumeration, from upper case
  // to other letters.
  return (category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_LO) ||
         category == UTF8PROC_CATEGORY_ND;
}

// The word without the punctuation around it, for comparing with the small words.
std::string_view core_of(std::string_view word) {
  // Full stops are not stripped, so "(the)" counts as a small word but "the." does not.
  auto is_edge = [](char c) { return c == '(' || c == ')' || c == '"' || c == '\'' || c == ','; };
  while (!word.empty() && is_edge(word.front())) {
    word.remove_prefix(1);
  }
  while (!word.empty() && is_edge(word.back())) {
    word.remove_suffix(1);
  }
  return word;
}

bool is_small_word(std::string_view word) {
  std::string core = base::lower_case(core_of(word));
  return std::find(kSmallWords.begin(), kSmallWords.end(), core) != kSmallWords.end();
}

// Paths, addresses and words such as "iPhone" are kept exactly.
bool keep_as_written(const std::vector<Character>& word) {
  for (size_t i = 0; i < word.size(); ++i) {
    // A dot counts only before a letter or digit: "config.json" is kept, while "etc." can still be
    // capitalised.
    if (word[i].code == '/' || word[i].code == '@' ||
        (word[i].code == '.' && i + 1 < word.size() && is_letter_or_digit(word[i + 1]))) {
      return true;
    }
    // A capital in first place is ordinary and proves nothing; one further on, as in "PDF", keeps
    // the word.
    if (i > 0 && is_upper(word[i])) {
      return true;
    }
  }
  return false;
}

std::string capitalized(std::string_view word) {
  std::vector<Character> characters = characters_of(word);
  if (keep_as_written(characters)) {
    return std::string(word);
  }
  std::string out;
  bool capitalized = false;
  for (const Character& c : characters) {
    // Leading punctuation is passed over, so "(open" becomes "(Open". A digit uses up the turn, so
    // "2nd" stays as it is.
    if (!capitalized && is_letter_or_digit(c)) {
      append(out, c, utf8proc_toupper);
      capitalized = true;
    } else {
      append(out, c, unchanged);
    }
  }
  return out;
}

std::string_view trimmed(std::string_view text) {
  std::vector<Character> characters = characters_of(text);
  size_t begin = 0;
  size_t end = characters.size();
  while (begin < end && is_space_or_control(characters[begin])) {
    ++begin;
  }
  while (end > begin && is_space_or_control(characters[end - 1])) {
    --end;
  }
  // Blank text must return here, because there is no first or last character to measure between.
  if (begin == end) {
    return {};
  }
  const char* first = characters[begin].bytes.data();
  const char* last = characters[end - 1].bytes.data() + characters[end - 1].bytes.size();
  return std::string_view(first, static_cast<size_t>(last - first));
}

}  // namespace

std::string title_case(std::string_view text) {
  std::string source(trimmed(text));
  std::vector<Character> characters = characters_of(source);
  // Text all in capitals would otherwise be kept word by word; lowered first, "NEW TAB" becomes
  // "New Tab". In "Open PDF" the small letters prevent this, and "PDF" survives.
  if (std::none_of(characters.begin(), characters.end(), is_lower)) {
    source = base::lower_case(source);
    // The old characters point into the text just replaced, so they must be decoded again.
    characters = characters_of(source);
  }

  // Words and the white space between them, in order; white space is copied unchanged.
  struct Span {
    std::string_view text;
    bool is_word;
  };
  std::vector<Span> spans;
  for (const Character& c : characters) {
    bool word = !is_space_or_control(c);
    if (spans.empty() || spans.back().is_word != word) {
      spans.push_back({c.bytes, word});
    } else {
      Span& last = spans.back();
      // Characters lie next to each other in the source, so a span grows by lengthening its view.
      last.text = std::string_view(last.text.data(), last.text.size() + c.bytes.size());
    }
  }

  std::string out;
  for (size_t i = 0; i < spans.size(); ++i) {
    const Span& span = spans[i];
    // Trimming removed the outer white space, so the first and last spans are words. They are
    // capitalised even when small: "go to" becomes "Go To".
    bool at_either_end = i == 0 || i + 1 == spans.size();
    if (!span.is_word) {
      out += span.text;
    } else if (is_small_word(span.text) && !at_either_end) {
      // Tested before the fixed-spelling rule, so "Save AS file" becomes "Save as File".
      out += base::lower_case(span.text);
    } else {
      out += capitalized(span.text);
    }
  }
  return out;
}

}  // namespace vuvodo
