#include "app/terminal/model/session/output_lines.h"

#include "base/utf8.h"

namespace vorn::terminal {

std::vector<std::string> output_lines(std::string_view bytes) {
  const std::string text = base::utf8_lossy(bytes);
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) {
      end = text.size();
    }
    std::string_view line(text.data() + start, end - start);
    if (!line.empty() && line.back() == '\r') {
      line.remove_suffix(1);
    }
    lines.emplace_back(line);
    start = end + 1;
  }
  return lines;
}

}  // namespace vorn::terminal
