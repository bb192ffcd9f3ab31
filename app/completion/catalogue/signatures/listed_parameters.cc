/*
 * Turns a compact line of parameter names into options and positional arguments for a completion
 * record. listed_parameters splits the line at spaces, reads the marks at either end of each word,
 * and uses switch_named and parameter_value to build the entries, with descriptions made from the
 * names by spoken.
 */
#include "app/completion/catalogue/signatures/listed_parameters.h"

#include <cctype>

#include "app/completion/catalogue/signatures/record_parts.h"

namespace vorn::completion::signatures {
namespace {

std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  while (!text.empty()) {
    const size_t end = text.find(separator);
    // A separator at the front means an empty part, which is dropped, so "a||b" gives a and b.
    if (end != 0) parts.push_back(text.substr(0, end));
    // Without this, npos + 1 would wrap to 0 and the loop would never end.
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return parts;
}

Opt switch_named(std::string_view name) {
  return {.names = {"--" + std::string(name)}, .description = spoken(name)};
}

Argument parameter_value(std::string_view name, std::string_view words) {
  // Listed words win over the "file" ending checked below.
  if (!words.empty()) {
    Argument value = arg("value");
    for (std::string_view word : split(words, '|')) value.value_sources.push_back(literal(word));
    return value;
  }
  if (name.ends_with("file")) return arg("file", {files()});
  return arg("value");
}

}  // namespace

std::string spoken(std::string_view name) {
  std::string words(name);
  for (char& c : words) {
    if (c == '-') c = ' ';
  }
  // An empty name has no first letter to raise; the cast keeps toupper within its defined range.
  if (!words.empty())
    words[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(words[0])));
  return words;
}

ListedParameters listed_parameters(std::string_view parameters) {
  ListedParameters listed;
  for (std::string_view parameter : split(parameters, ' ')) {
    if (parameter.starts_with('<')) {
      listed.arguments.push_back(arg(parameter.substr(1), {files()}));
    } else if (parameter.starts_with('@')) {
      listed.arguments.push_back(optional(arg(parameter.substr(1))));
    } else if (parameter.ends_with('!') || parameter.ends_with('?')) {
      // "dry-run!" gives --dry-run and --no-dry-run, while "dry-run?" gives just the first.
      const std::string_view switched = parameter.substr(0, parameter.size() - 1);
      listed.options.push_back(switch_named(switched));
      if (parameter.ends_with('!'))
        listed.options.push_back(switch_named("no-" + std::string(switched)));
    } else {
      const size_t equals = parameter.find('=');
      // Without "=", equals is npos and substr keeps the whole word.
      const std::string_view named = parameter.substr(0, equals);
      const std::string_view words =
          equals == std::string_view::npos ? std::string_view{} : parameter.substr(equals + 1);
      Opt value = switch_named(named);
      value.arguments = std::vector<Argument>{parameter_value(named, words)};
      listed.options.push_back(std::move(value));
    }
  }
  return listed;
}

}  // namespace vorn::completion::signatures
