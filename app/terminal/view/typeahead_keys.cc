#include "app/terminal/view/typeahead_keys.h"

#include <algorithm>
#include <utility>

#include "base/utf8.h"

namespace vorn::terminal {
namespace {

bool is_line_end(char c) { return c == '\r' || c == '\n'; }

// The keys with which the terminal's line discipline raises a signal and drops the input it
// has queued: interrupt, quit and suspend.
bool flushes_queued_input(char c) { return c == '\x03' || c == '\x1c' || c == '\x1a'; }

// A block's command as the shell echoed it, without the line end and blanks after it.
std::string_view without_trailing_blanks(std::string_view text) {
  while (!text.empty() && (text.back() == ' ' || text.back() == '\n' || text.back() == '\r')) {
    text.remove_suffix(1);
  }
  return text;
}

// The line a shell's editor makes of `keys`; none when they hold keys it cannot follow.
std::optional<std::string> shell_line_of(std::string_view keys) {
  std::string line;
  for (const char c : keys) {
    if (c == '\x7f' || c == '\b') {
      while (!line.empty() && base::is_utf8_continuation(line.back())) line.pop_back();
      if (!line.empty()) line.pop_back();
    } else if (static_cast<unsigned char>(c) < 0x20) {
      // Escape sequences, Tab and the control keys edit the line in ways of the shell's own.
      return std::nullopt;
    } else {
      line += c;
    }
  }
  return line;
}

}  // namespace

void TypeaheadKeys::sent(std::string_view bytes) {
  for (const char c : bytes) {
    if (flushes_queued_input(c)) {
      forget_unread();
    } else if (c == '\x04' && held_.empty()) {
      // End of input for a program that reads it; the shell never sees it as a line.
    } else if (is_line_end(c)) {
      lines_.push_back(held_line());
      held_.clear();
      held_overflow_ = false;
    } else if (held_.size() < kMaxHeldLine) {
      held_ += c;
    } else {
      held_overflow_ = true;
    }
  }
}

void TypeaheadKeys::forget_unread() {
  lines_.clear();
  held_.clear();
  held_overflow_ = false;
}

bool TypeaheadKeys::command_ended(std::string_view command) {
  if (std::exchange(handed_over_, false)) return true;
  const std::string_view shown = without_trailing_blanks(command);
  // The echo of a line may follow keys the terminal echoed before the shell read them.
  const auto matches = [&](const std::optional<std::string>& line) {
    return !line || shown.ends_with(*line);
  };
  const auto found = std::find_if(lines_.begin(), lines_.end(), matches);
  // Lines before it went to a program, not to the shell.
  if (found != lines_.end()) lines_.erase(lines_.begin(), found + 1);
  return false;
}

std::optional<std::string> TypeaheadKeys::settle(std::optional<std::string_view> echo) {
  if (handed_over_ || !lines_.empty()) return std::nullopt;
  if (held_.empty()) return std::string();
  const std::optional<std::string> line = held_line();
  if (!line || !echo || !echo->ends_with(*line)) return std::nullopt;
  held_.clear();
  return line;
}

std::optional<std::string> TypeaheadKeys::held_line() const {
  if (held_overflow_) return std::nullopt;
  return shell_line_of(held_);
}

}  // namespace vorn::terminal
