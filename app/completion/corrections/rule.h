#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/completion/corrections/shell_words.h"
#include "base/span.h"

namespace vorn::corrections {

// What every rule sees of a finished command.
struct Command {
  Command(std::string_view text, std::string_view output, std::vector<ShellWord> pieces,
          base::ShellKind shell);

  std::string_view text;
  std::string_view output;
  std::string output_lowercase;
  // The arguments of the whole line, without its operators and redirections.
  std::vector<std::string> words;
  // Every piece of the line, operators and redirections included.
  std::vector<ShellWord> pieces;
  // The shell that reads the line and its corrections.
  base::ShellKind shell;

  // `text` as one word of that shell, for a word a rule puts into the line.
  std::string quoted(std::string_view text) const { return base::WordQuoting{shell}.word(text); }

  // Where `words[word]` stands in the text.
  base::Span span_of(size_t word) const { return pieces[word_pieces_[word]].span; }
  // The same, with the blanks between it and the piece before it: what goes when it is removed.
  base::Span span_with_blanks_before(size_t word) const;
  // The words of the simple command (between control operators) that holds `words[word]`.
  std::vector<size_t> command_around(size_t word) const;

 private:
  std::vector<size_t> word_pieces_;
};

// One replacement of a span of the typed text.
struct Edit {
  base::Span span;
  std::string replacement;
};

// The typed text with `edits` made (in text order, none overlapping) and every other byte as the
// user typed it: quotes, operators and expansions stay what they were.
std::string edited(std::string_view text, const std::vector<Edit>& edits);

// One correction: the text with `words[word]` replaced.
std::string with_word_replaced(const Command& command, size_t word, std::string replacement);

// One kind of failure and how to correct it.
class Rule {
 public:
  virtual ~Rule() = default;
  virtual bool matches(const Command& command) const = 0;
  // Nothing when the rule finds nothing to propose.
  virtual std::optional<std::vector<std::string>> generate_command_corrections(
      const Command& command) const = 0;
};

}  // namespace vorn::corrections
