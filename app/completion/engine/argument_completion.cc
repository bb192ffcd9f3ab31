/*
 * Finds what can be typed at an argument location by matching the classified command against its
 * signature. `complete_arguments` lets the classifier's error choose the path: without one, the
 * last word or option value is completed, and with one, the argument it reports as missing or the
 * word it did not expect. Either path returns its results with a flag that says whether the
 * signature settled the matter. Files are listed only when the results are empty and that flag is
 * false, so an empty list with the flag set stays empty.
 */
#include "app/completion/engine/argument_completion.h"

#include "app/completion/engine/value_sources.h"

namespace vorn::completion {
namespace {

using base::Span;

const Opt* option_named(const Signature& signature, std::string_view name) {
  if (!signature.options) return nullptr;
  for (const Opt& option : *signature.options) {
    if (option.has_name(name)) return &option;
  }
  return nullptr;
}

// An empty word at `span` stands for the argument the user is about to type after a blank, so that
// the code for the last word also serves a word not yet begun.
void add_extra_positional(hir::ShellCommand& command, Span span) {
  if (!command.args.positional) command.args.positional.emplace();
  command.args.positional->push_back({hir::PlainWord{""}, span});
}

class ArgumentCompleter {
 public:
  ArgumentCompleter(std::string_view text, const Signature& signature, ValueRequest request)
      : text_(text), signature_(signature), request_(request) {}

  CompletionResults subcommands(std::string_view query) const {
    std::vector<MatchedSuggestion> found;
    if (signature_.subcommands) {
      for (const Signature& subcommand : *signature_.subcommands) {
        std::optional<base::MatchType> match =
            base::get_match_type(request_.matcher, query, subcommand.name);
        if (!match) continue;
        found.push_back({Suggestion::with_same_display_and_replacement(
                             subcommand.name, subcommand.description, SuggestionType::Subcommand,
                             subcommand.priority),
                         std::move(*match)});
      }
    }
    sort_in_display_order(found);
    return CompletionResults::from(std::move(found));
  }

  CompletionResults option_value(std::string_view name, Span value) const {
    const Opt* option = option_named(signature_, name);
    if (option == nullptr || !option->arguments || option->arguments->empty()) return {};
    // An option that takes several values is completed from the last of its arguments, whichever
    // value is being typed.
    return complete_argument(option->arguments->back(), value.slice(text_), request_);
  }

  CompletionResults positional(const hir::ShellCommand& command,
                               const std::vector<Argument>& arguments, Span last) const {
    CompletionResults results;
    const size_t count = command.args.positional ? command.args.positional->size() : 0;
    const std::string_view query = last.slice(text_);
    if (count > 0 && !arguments.empty()) {
      // The number of words gives the index, and the first variadic argument at or before it takes
      // the word. With arguments `a` and a variadic `b`, a third word has `i` = 2 and stops at
      // `b`; if `b` were not variadic, 2 would be past the end and only subcommands would be
      // offered.
      const size_t i = count - 1;
      for (size_t at = 0; at < arguments.size() && at <= i; ++at) {
        if (arguments[at].is_variadic) return complete_argument(arguments[at], query, request_);
      }
      if (i < arguments.size()) results = complete_argument(arguments[i], query, request_);
    }
    // Subcommands join the values of a plain argument; the return for a variadic one leaves them
    // out.
    results.extend(subcommands(query));
    return results;
  }

  // The option given without a value right before the word at `word`, when its value may be
  // left out.
  std::optional<std::string_view> option_with_value_left_out_before(
      const hir::ShellCommand& command, Span word) const {
    if (!command.args.named) return std::nullopt;
    for (const auto& [name, value] : command.args.named->entries()) {
      const auto* given = std::get_if<hir::PresentSwitch>(&value);
      // Only a flag that ends before the word counts: in `ls --color au` the flag ends at 10 and
      // the word starts at 11, so a single blank lies between them.
      if (given == nullptr || given->flag.end >= word.start) continue;
      const Opt* option = option_named(signature_, name);
      if (option == nullptr || !option->arguments || option->arguments->empty()) continue;
      const std::string_view between = text_.substr(given->flag.end, word.start - given->flag.end);
      if (between.find_first_not_of(" \t") == std::string_view::npos) return name;
    }
    return std::nullopt;
  }

  std::pair<CompletionResults, bool> for_last_argument(hir::ShellCommand& command,
                                                       Span location) const {
    // After a blank the last typed word is finished, so the completion is for the next one, at
    // `location`.
    if (command.args.post_whitespace) add_extra_positional(command, location);
    std::optional<Span> last;
    if (command.args.positional && !command.args.positional->empty()) {
      last = command.args.positional->back().span;
    }
    const auto named = command.last_named_argument();
    if (!last) {
      if (named) return {option_value(named->first, named->second), true};
      return {{}, false};
    }
    // The one that ends later in the text is the one being typed; on a tie the option's value wins
    // over the positional word.
    if (named && named->second.end >= last->end) {
      return {option_value(named->first, named->second), true};
    }
    // Typed right after an option whose value may be left out, the word is most likely that
    // value; when none fits, it is the command's own.
    if (const auto option = option_with_value_left_out_before(command, *last)) {
      CompletionResults values = option_value(*option, *last);
      if (!values.empty()) return {std::move(values), true};
    }
    // A word after an option's value is the command's: the option has its values.
    const std::vector<Argument> none;
    return {positional(command, signature_.arguments ? *signature_.arguments : none, *last), true};
  }

  std::pair<CompletionResults, bool> for_error(hir::ShellCommand& command,
                                               const ArgumentError& error, Span location) const {
    using namespace argument_error;
    if (const auto* missing = std::get_if<MissingMandatoryPositional>(&error)) {
      // Without a blank at the end the cursor is still on the last word, so that word is completed
      // and the missing one has to wait.
      if (!command.args.post_whitespace) return for_last_argument(command, location);
      // The classifier may have read a different signature (a quoted subcommand word, say):
      // then there is no argument at its position and the file system answers.
      if (!signature_.arguments || missing->position >= signature_.arguments->size()) {
        return {{}, false};
      }
      return {complete_argument((*signature_.arguments)[missing->position], "", request_), true};
    }
    if (const auto* missing = std::get_if<MissingValueForName>(&error)) {
      if (!command.args.post_whitespace) return for_last_argument(command, location);
      const Opt* option = option_named(signature_, missing->name);
      // `found` serves as the index of the next value: 1 asks for the option's second argument,
      // and an index past the end has nothing to offer.
      if (option == nullptr || !option->arguments || missing->found >= option->arguments->size()) {
        return {{}, false};
      }
      return {complete_argument((*option->arguments)[missing->found], "", request_), true};
    }
    if (const auto* unexpected = std::get_if<UnexpectedArgument>(&error)) {
      // Subcommands are offered only when the unexpected word runs to the end of the text; the
      // false flag lets files stand in when none match.
      if (unexpected->span.end == text_.size()) return {subcommands(unexpected->word), false};
      return {{}, false};
    }
    return {{}, false};
  }

 private:
  std::string_view text_;
  const Signature& signature_;
  ValueRequest request_;
};

}  // namespace

CompletionResults complete_arguments(const SessionContext& context, std::string_view text,
                                     const LiteCommand& words, base::Matcher matcher,
                                     ClassifiedCommand classified,
                                     const std::optional<SignatureLookup>& lookup,
                                     base::Span location_span) {
  CompletionResults results;
  bool found = false;
  auto* command = std::get_if<hir::ShellCommand>(&classified.first);
  if (lookup && command != nullptr) {
    // `classified` came by value, so the empty positional that the completer may add stays in this
    // call's copy.
    const ArgumentCompleter completer(text, *lookup->signature,
                                      ValueRequest{context, matcher, lookup->generators, words});
    if (!classified.second) {
      std::tie(results, found) = completer.for_last_argument(*command, location_span);
    } else if (const auto* reason =
                   std::get_if<parse_error_reason::ArgumentError>(&classified.second->reason)) {
      std::tie(results, found) = completer.for_error(*command, reason->error, location_span);
    }
  }
  if (results.empty() && !found) {
    results = CompletionResults::from(
        context.sorted_directory_contents(location_span.slice(text), matcher));
  }
  return results;
}

}  // namespace vorn::completion
