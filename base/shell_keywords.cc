/*
 * Looks a word up in a fixed list of shell keywords, matching it whole and with case, so "if" is
 * found but "IF" and "iffy" are not.
 */
#include "base/shell_keywords.h"

#include <algorithm>
#include <array>

namespace base {

bool starts_a_command_after(std::string_view word) {
  static constexpr std::array<std::string_view, 12> kKeywords = {"if", "then", "elif", "else", "do",
                                                                 "while", "until", "!",
                                                                 // fish
                                                                 "and", "or", "not", "begin"};
  return std::ranges::find(kKeywords, word) != kKeywords.end();
}

}  // namespace base
