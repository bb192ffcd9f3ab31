#include "app/completion/corrections/shell_words.h"

namespace vorn::corrections {

std::optional<std::vector<std::string>> split_shell_words(std::string_view text) {
  std::vector<std::string> words;
  std::string word;
  bool in_word = false;
  size_t i = 0;
  const auto end_word = [&] {
    if (in_word) words.push_back(std::move(word));
    word.clear();
    in_word = false;
  };
  while (i < text.size()) {
    const char c = text[i];
    if (c == ' ' || c == '\t' || c == '\n') {
      end_word();
      ++i;
    } else if (c == '#' && !in_word) {
      while (i < text.size() && text[i] != '\n') ++i;
    } else if (c == '\'') {
      const size_t close = text.find('\'', i + 1);
      if (close == std::string_view::npos) return std::nullopt;
      word.append(text.substr(i + 1, close - i - 1));
      in_word = true;
      i = close + 1;
    } else if (c == '"') {
      in_word = true;
      ++i;
      while (true) {
        if (i >= text.size()) return std::nullopt;
        const char q = text[i];
        if (q == '"') {
          ++i;
          break;
        }
        if (q == '\\') {
          if (i + 1 >= text.size()) return std::nullopt;
          const char next = text[i + 1];
          if (next == '"' || next == '$' || next == '`' || next == '\\') {
            word.push_back(next);
          } else if (next != '\n') {
            word.push_back('\\');
            word.push_back(next);
          }
          i += 2;
          continue;
        }
        word.push_back(q);
        ++i;
      }
    } else if (c == '\\') {
      if (i + 1 >= text.size()) return std::nullopt;
      if (text[i + 1] != '\n') {
        word.push_back(text[i + 1]);
        in_word = true;
      }
      i += 2;
    } else {
      word.push_back(c);
      in_word = true;
      ++i;
    }
  }
  end_word();
  return words;
}

}  // namespace vorn::corrections
