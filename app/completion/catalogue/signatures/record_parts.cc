/*
 * Turns short calls into the nested Signature, Opt and Argument values that describe a command
 * line. A caller makes value sources first, wraps them in an argument, hands arguments to options,
 * and passes the lot to record, whose result can itself be nested as a subcommand. Text comes in
 * as views and is copied into owned strings, and no state is kept between calls.
 */
#include "app/completion/catalogue/signatures/record_parts.h"

#include <algorithm>

namespace vorn::completion::signatures {
namespace {

// An empty list becomes nullopt, so code reading a Signature has to test for presence before
// looping.
template <typename T>
std::optional<std::vector<T>> unless_empty(std::vector<T> list) {
  if (list.empty()) return std::nullopt;
  return list;
}

std::vector<std::string> owned(std::initializer_list<std::string_view> names) {
  return {names.begin(), names.end()};
}

}  // namespace

Signature record(std::string_view name, std::string_view description, std::vector<Opt> options,
                 std::vector<Argument> arguments, std::vector<Signature> subcommands) {
  // Designated initialisers must follow the declaration order of the struct, which differs from
  // the parameter order: options come third in a call but last here.
  return {
      .name = std::string(name),
      .description = std::string(description),
      .arguments = unless_empty(std::move(arguments)),
      .subcommands = unless_empty(std::move(subcommands)),
      .options = unless_empty(std::move(options)),
  };
}

Opt flag(std::initializer_list<std::string_view> names, std::string_view description) {
  // Leaves arguments at its default, which is what tells a switch from an option with a value.
  return {.names = owned(names), .description = std::string(description)};
}

Opt option(std::initializer_list<std::string_view> names, std::string_view description,
           Argument value) {
  return {.names = owned(names),
          .description = std::string(description),
          .arguments = std::vector<Argument>{std::move(value)}};
}

Opt option_with_values(std::initializer_list<std::string_view> names, std::string_view description,
                       std::vector<Argument> values) {
  return {.names = owned(names),
          .description = std::string(description),
          .arguments = std::move(values)};
}

std::vector<Opt> joined(std::initializer_list<std::vector<Opt>> lists) {
  std::vector<Opt> all;
  // Elements of an initializer_list are const, so the options are copied. Repeats are kept: an
  // option present in two lists appears twice.
  for (const std::vector<Opt>& list : lists) all.insert(all.end(), list.begin(), list.end());
  return all;
}

std::vector<Opt> without(std::vector<Opt> options, std::initializer_list<std::string_view> names) {
  // One matching form removes the whole option: the name "-q" also drops "--quiet" from an option
  // with both forms. Forms are compared in full, and a name that matches nothing is ignored.
  std::erase_if(options, [&](const Opt& opt) {
    return std::ranges::any_of(names, [&](std::string_view name) {
      return std::ranges::find(opt.names, name) != opt.names.end();
    });
  });
  return options;
}

Opt help_flag() { return flag({"--help"}, "Show the help text and exit"); }

Opt version_flag() { return flag({"--version"}, "Show the version and exit"); }

ArgumentType generated(std::string_view generator) {
  return GeneratorSource{{std::string(generator)}};
}

ArgumentType files() { return TemplateSource{std::nullopt, TemplateType::Files}; }

ArgumentType folders() { return TemplateSource{std::nullopt, TemplateType::Folders}; }

ArgumentType filtered_files(std::string_view filter) {
  return TemplateSource{FilterTemplateSuggestion{std::string(filter)}, TemplateType::Files};
}

ArgumentType literal(std::string_view value, std::string_view description) {
  if (description.empty()) return CatalogueSuggestion::make(value);
  return CatalogueSuggestion::with_description(value, description);
}

Argument arg(std::string_view name, std::vector<ArgumentType> sources) {
  return {.name = std::string(name), .value_sources = std::move(sources)};
}

Argument optional(Argument argument) {
  argument.optionality = Optional{};
  return argument;
}

Argument variadic(Argument argument) {
  argument.is_variadic = true;
  return argument;
}

Argument optional_variadic(Argument argument) { return optional(variadic(std::move(argument))); }

Argument input_files() { return optional_variadic(arg("file", {files()})); }

Argument one_of(std::string_view name, std::initializer_list<std::string_view> values) {
  Argument argument = arg(name);
  // With no values the source list stays empty, the same result as plain arg(name).
  for (std::string_view value : values) argument.value_sources.push_back(literal(value));
  return argument;
}

}  // namespace vorn::completion::signatures
