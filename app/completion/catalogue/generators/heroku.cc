/*
 * Offers the application names that `heroku apps --all --json` prints. The output has to be an
 * array of objects that each have a string `name`; a single entry of another shape drops the whole
 * list, names already collected included, and leaves a line in the log.
 */
#include <nlohmann/json.hpp>

#include "app/completion/catalogue/generators/program_generators.h"
#include "base/logging.h"

namespace vorn::completion::program_generators {
namespace {

auto& heroku_log() {
  static const auto logger = base::logger("vorn_command_signatures::generators::heroku");
  return logger;
}

// The kind of error and where, never the text: it would quote the program's output.
GeneratorResults apps(std::string_view output) {
  nlohmann::json parsed;
  // Empty output is a syntax error too, so a command that prints nothing ends in the handler, with
  // a log line and no suggestions.
  try {
    parsed = nlohmann::json::parse(output);
  } catch (const nlohmann::json::parse_error& error) {
    heroku_log()->info("Unable to deserialize heroku output Error(syntax, byte {})", error.byte);
    return GeneratorResults::nothing();
  }
  GeneratorResults results;
  const auto wrong_shape = [] {
    heroku_log()->info("Unable to deserialize heroku output Error(data)");
    return GeneratorResults::nothing();
  };
  if (!parsed.is_array()) return wrong_shape();
  for (const nlohmann::json& app : parsed) {
    if (!app.is_object()) return wrong_shape();
    const auto name = app.find("name");
    if (name == app.end() || !name->is_string()) return wrong_shape();
    results.suggestions.push_back(CatalogueSuggestion::make(name->get_ref<const std::string&>()));
  }
  return results;
}

}  // namespace

CommandGenerators heroku() {
  return CommandGenerators::make("heroku").add_generator(
      "get_app_generator", {GeneratorScript::fixed("heroku apps --all --json"), apps});
}

}  // namespace vorn::completion::program_generators
