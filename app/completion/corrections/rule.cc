#include "app/completion/corrections/rule.h"

#include "base/path.h"

namespace vorn::corrections {

std::vector<std::string> quote_each(const std::vector<std::string>& words) {
  std::vector<std::string> quoted;
  quoted.reserve(words.size());
  for (const std::string& word : words) quoted.push_back(base::shell_escape(word));
  return quoted;
}

std::string join_pieces(const std::vector<std::string>& pieces) {
  std::string line;
  for (const std::string& piece : pieces) {
    if (!line.empty()) line.push_back(' ');
    line += piece;
  }
  return line;
}

}  // namespace vorn::corrections
