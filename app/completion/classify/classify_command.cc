/*
 * Turns the words of one parsed command into the command model and finds its first problem.
 * Leading variable assignments are cut off, then the registry is asked for a signature; without
 * one, the words become an external command whose arguments are not checked. With one, a
 * Classifier walks the words after the command name from left to right, handles each as flag or
 * positional, and collects the results in lists that move into the model at the end. Both stages
 * share one error slot that keeps its first entry, so the order of the checks decides what is
 * reported.
 */
#include "app/completion/classify/classify_command.h"

#include <algorithm>
#include <span>

#include "app/completion/classify/word_expansion.h"
#include "app/completion/text/unicode_text.h"
#include "app/config/channel_state.h"
#include "base/logging.h"

namespace vorn::completion {
namespace {

using base::Span;
using Word = base::Spanned<std::string>;
using namespace argument_error;

auto& parsers_log() {
  static const auto logger = base::logger("vorn::parsers");
  return logger;
}

// On these two channels the log gets the debug form of the command; elsewhere a fixed message
// takes its place and the form is not even built.
bool shows_texts() {
  const channel::Channel current = channel::ChannelState::channel();
  return current == channel::Channel::Integration || current == channel::Channel::Local;
}

// What one flag of a flag word stands for.
struct FoundFlag {
  std::string name;
  bool no_arguments = true;
  bool variadic = false;
  size_t required = 0;
};

// The stored name is the one typed, without dashes: `-o` gives "o" and `--out` gives "out", even
// when both belong to one option. An option without an argument list keeps the defaults and counts
// as a plain switch.
FoundFlag found_flag(std::string name, const Opt& option) {
  FoundFlag flag{std::move(name)};
  if (option.arguments) {
    flag.no_arguments = option.arguments->empty();
    flag.variadic = std::ranges::any_of(*option.arguments, &Argument::is_variadic);
    flag.required =
        static_cast<size_t>(std::ranges::count_if(*option.arguments, &Argument::is_required));
  }
  return flag;
}

bool has_form(const Opt& option, std::string_view form) {
  return std::ranges::find(option.names, form) != option.names.end();
}

class Classifier {
 public:
  Classifier(std::span<const Word> words, const Signature& signature, size_t depth,
             std::optional<ParseError>& error)
      : words_(words), signature_(signature), depth_(depth), error_(error) {
    command_name_.item = words[0].item;
    // `depth` is the index of the last word of the command name, so it must be below the word
    // count. For `cmd sub a` it is 1, which gives the name "cmd sub" and the span {0, 7}.
    for (size_t i = 1; i <= depth; ++i) command_name_.item += " " + words[i].item;
    command_name_.span = {words[0].span.start, words[depth].span.end};
  }

  hir::ShellCommand classify(const LiteCommand& lite) {
    hir::ShellCommand command{command_name_.item,
                              command_name_.span,
                              {{hir::CommandName{}, command_name_.span}, {}, {}, {}, lite.span()}};
    // These absent entries, named with their dashes, last only if the walk stores no flag;
    // otherwise `named_` replaces the whole set below.
    command.args.set_initial_flags(signature_);
    command.args.post_whitespace = lite.post_whitespace;
    size_t i = depth_ + 1;
    while (i < words_.size()) {
      const Word& word = words_[i];
      if (word.item.size() >= 2 && word.item.starts_with('-')) {
        i = flag_word(i);
      } else {
        positional_word(word);
        ++i;
      }
    }
    const size_t required = signature_.arguments
                                ? static_cast<size_t>(std::ranges::count_if(*signature_.arguments,
                                                                            &Argument::is_required))
                                : 0;
    // Rejected words sit in `positional_` too and so fill required places. A size below the
    // required count is also a valid index into the argument list. The check must come before the
    // move below empties the vector.
    if (positional_.size() < required) {
      record(first_word(),
             MissingMandatoryPositional{(*signature_.arguments)[positional_.size()].name,
                                        positional_.size()});
    }
    if (!positional_.empty()) command.args.positional = std::move(positional_);
    if (!named_.empty()) command.args.named = std::move(named_);
    return command;
  }

 private:
  const Word& first_word() const { return words_[0]; }

  void record(const Word& command, ArgumentError error) {
    // An error already in the slot stays, including a mismatch that `classify_command` stored
    // before the walk.
    if (!error_) error_ = ParseError{parse_error_reason::ArgumentError{command, std::move(error)}};
  }

  // Handles the flag word at `at`; returns the index of the next word to handle.
  size_t flag_word(size_t at) {
    const Word& word = words_[at];
    const std::string_view rest = std::string_view(word.item).substr(1);
    // Matches are held back until the whole word is read, so one unknown character in a cluster
    // discards the flags found before it.
    std::vector<FoundFlag> found;
    std::optional<ArgumentError> word_error;
    const std::vector<Opt> no_options;
    const std::vector<Opt>& options = signature_.options ? *signature_.options : no_options;
    if (rest.starts_with('-')) {
      std::string_view name = rest.substr(1);
      if (name.find('=') != std::string_view::npos) {
        const size_t equals = name.find('=');
        if (name.find('=', equals + 1) == std::string_view::npos) {
          name = name.substr(0, equals);
        } else {
          word_error = MalformedFlag{word.span, word.item};
        }
      }
      if (!word_error) {
        const std::string form = "--" + std::string(name);
        for (const Opt& option : options) {
          if (has_form(option, form)) found.push_back(found_flag(std::string(name), option));
        }
        if (found.empty()) word_error = UnexpectedFlag{word.span, word.item};
      }
    } else {
      size_t offset = 0;
      while (offset < rest.size()) {
        const size_t length = decode_utf8_at(rest, offset).length;
        const std::string_view character = rest.substr(offset, length);
        bool matched = false;
        // A dash inside a cluster would build the form `--`, which is no short flag, so it stays
        // unmatched.
        if (character != "-") {
          const std::string form = "-" + std::string(character);
          for (const Opt& option : options) {
            if (has_form(option, form)) {
              found.push_back(found_flag(std::string(character), option));
              matched = true;
            }
          }
        }
        if (!matched) {
          // The 1 skips the leading dash: for `-a=b` at byte 4, the `=` has offset 1 and gets the
          // span {6, 7}. A later unknown character overwrites an earlier one.
          const uint64_t start = word.span.start + 1 + offset;
          word_error = UnexpectedFlag{Span{start, start + length}, word.item};
        }
        offset += length;
      }
    }
    if (word_error) {
      // The word takes a place in `positional_`, but `accepted_` does not move, so the next plain
      // word can still fill the argument.
      positional_.push_back({hir::UnexpectedWord{}, word.span});
      record(command_name_, std::move(*word_error));
      return at + 1;
    }
    size_t next = at + 1;
    // The flags of one cluster each look for values from the word after it, and `next` ends up
    // behind the furthest word taken.
    for (const FoundFlag& flag : found) {
      if (flag.no_arguments) {
        named_.insert(flag.name, hir::PresentSwitch{word.span});
      } else if (const size_t equals = word.item.find('='); equals != std::string::npos) {
        const Word value{{word.span.start + equals + 1, word.span.end},
                         word.item.substr(equals + 1)};
        named_.insert_mandatory(flag.name, word.span, parse_arg(value).first);
      } else if (at + 1 == words_.size()) {
        record(first_word(), MissingValueForName{flag.name, 0});
      } else {
        size_t j = at + 1;
        size_t taken = 0;
        // A variadic option reads up to the next word with a leading dash, another one up to its
        // number of required values. Each value replaces the one before under the same name, so
        // `--list a b c` keeps `c`.
        while (j < words_.size() && (flag.variadic || taken < flag.required)) {
          if (words_[j].item.starts_with('-')) break;
          named_.insert_mandatory(flag.name, word.span, parse_arg(words_[j]).first);
          ++j;
          ++taken;
        }
        if (!flag.variadic && taken < flag.required) {
          record(first_word(), MissingValueForName{flag.name, taken});
        }
        // Given without the value it may leave out: the option is there all the same.
        if (taken == 0 && flag.required == 0) {
          named_.insert(flag.name, hir::PresentSwitch{word.span});
        }
        next = std::max(next, j);
      }
    }
    return next;
  }

  void positional_word(const Word& word) {
    const size_t arguments = signature_.arguments ? signature_.arguments->size() : 0;
    const bool any_variadic =
        signature_.arguments && std::ranges::any_of(*signature_.arguments, &Argument::is_variadic);
    // One variadic argument anywhere in the list lifts the limit for all positional words.
    if (accepted_ < arguments || any_variadic) {
      positional_.push_back(parse_arg(word).first);
      ++accepted_;
      return;
    }
    // A surplus word skips `parse_arg`, so here `$1abc` becomes an EnvVariable, while as an
    // accepted word it ends up a PlainWord.
    if (word.item.starts_with('$')) {
      positional_.push_back({hir::EnvVariable{word.item, word.span}, word.span});
    } else {
      positional_.push_back({hir::UnexpectedWord{}, word.span});
    }
    record(first_word(), UnexpectedArgument{word.span, word.item});
  }

  std::span<const Word> words_;
  const Signature& signature_;
  size_t depth_;
  std::optional<ParseError>& error_;
  Word command_name_;
  hir::NamedArguments named_;
  std::vector<hir::SpannedExpression> positional_;
  size_t accepted_ = 0;
};

bool is_variable_assignment_word(const Word& word) {
  return word.item != "=" && word.item.find('=') != std::string::npos;
}

}  // namespace

// The result is a view into `command.parts`, so the command must outlive it.
std::span<const Word> command_words(const LiteCommand& command) {
  std::span<const Word> words(command.parts);
  size_t assignments = 0;
  while (assignments < words.size() && is_variable_assignment_word(words[assignments]) &&
         std::ranges::count(words[assignments].item, '=') == 1) {
    ++assignments;
  }
  if (assignments == 0 || assignments == words.size()) return words;
  return words.subspan(assignments);
}

std::optional<std::pair<hir::Command, std::optional<ParseError>>> classify_command(
    const LiteCommand& command, const CommandRegistry& registry) {
  std::optional<ParseError> error;
  const std::span<const Word> words = command_words(command);
  if (words.empty()) return std::nullopt;
  // An unchanged start address means that no assignment was skipped. An assignment in front then
  // has either nothing but assignments after it (`FOO=bar`) or more than one `=` (`A=b=c ls`), and
  // the count tells these apart.
  if (words.data() == command.parts.data() && is_variable_assignment_word(words[0])) {
    error = std::ranges::count(words[0].item, '=') == 1
                ? ParseError{parse_error_reason::Mismatch{"a command following variable", words[0]}}
                : ParseError{
                      parse_error_reason::Mismatch{"environment variable assignment", words[0]}};
  }

  const auto lookup = registry.signature_from_tokens(words);
  if (!lookup) {
    // Quotes are trimmed first, so that expansion sees the path inside them.
    std::string name(expand_path(trim_quotes(words[0].item)).view());
    hir::ExternalCommand external =
        hir::ExternalCommand::make(std::move(name), words[0].span, command.span());
    external.args.post_whitespace = command.post_whitespace;
    if (words.size() >= 2) {
      std::vector<hir::SpannedExpression> positional;
      for (const Word& word : words.subspan(1)) positional.push_back(parse_arg(word).first);
      external.args.positional = std::move(positional);
    }
    return std::pair{hir::Command(std::move(external)), std::move(error)};
  }

  // Runs on every keystroke in the input.
  if (shows_texts()) {
    parsers_log()->trace("parsing internal command {}", debug_form(command));
  } else {
    parsers_log()->trace("parsing internal command");
  }
  Classifier classifier(words, *lookup->signature, lookup->depth, error);
  // This may still fill `error`, so it must finish before the pair below moves the slot out.
  hir::ShellCommand shell = classifier.classify(command);
  return std::pair{hir::Command(std::move(shell)), std::move(error)};
}

}  // namespace vorn::completion
