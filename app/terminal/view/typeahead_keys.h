#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

namespace vorn::terminal {

// Where keys go between a command handed to the shell and the shell's next prompt. Keys typed
// then go to the shell, in order, as a real terminal sends them; the shell runs the lines among
// them itself and keeps the last, unfinished one. Once the shell is at a prompt with nothing
// else queued and its echo shows every key of that line, the line moves to the command input
// and keys go there again. Lines typed into a program that reads them (never reaching the
// shell) are dropped from the queue at the next command the shell runs.
class TypeaheadKeys {
 public:
  // A line longer than this is not followed key by key: it stays with the shell.
  static constexpr std::size_t kMaxHeldLine = 4096;

  // The command input wrote a command to the shell.
  void hand_over() { handed_over_ = true; }
  // Keys must go to the shell, or they would pass keys it still has to read.
  bool shell_owns_keys() const { return handed_over_ || !lines_.empty() || !held_.empty(); }
  // Keys written to the shell's line (not to a program on the alternate screen).
  void sent(std::string_view bytes);
  // The shell sat at its prompt without echoing what it was sent: a program read it.
  void forget_unread();
  bool handed_over() const { return handed_over_; }
  // A command of the shell's ended, `command` as its block shows it. True when it was the one
  // the input handed over, whose text the input may now drop.
  bool command_ended(std::string_view command);
  // The line to move to the input, given `echo`, the shell's echo at its prompt (none when it is
  // not at one): empty when the shell holds nothing and keys may go to the input again; none
  // while the shell still owns the keys.
  std::optional<std::string> settle(std::optional<std::string_view> echo);

 private:
  // The line the shell makes of the held keys; none when it cannot be followed.
  std::optional<std::string> held_line() const;

  bool handed_over_ = false;
  // Lines sent whole (ended by Return), oldest first, as the shell will show them.
  std::deque<std::optional<std::string>> lines_;
  // The keys after the last line end.
  std::string held_;
  bool held_overflow_ = false;
};

}  // namespace vorn::terminal
