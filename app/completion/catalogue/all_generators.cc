#include "app/completion/catalogue/all_generators.h"

#include <iterator>

#include "app/completion/catalogue/generators/program_generators.h"

namespace vorn::completion {
namespace {

// Programs whose generators are not in the catalogue yet: their tables stay empty until then.
CommandGenerators empty(std::string_view program) { return CommandGenerators::make(program); }

}  // namespace

GeneratorRegistry generators() {
  namespace p = program_generators;
  CommandGenerators tables[] = {
      empty("bosh"),
      p::brew(),
      p::conda(),
      empty("defaults"),
      empty("docker"),
      empty("firebase"),
      empty("flutter"),
      empty("gh"),
      p::git(),
      p::go(),
      p::heroku(),
      empty("make"),
      p::man(),
      empty("ng"),
      empty("npm"),
      empty("yarn"),
      empty("nx"),
      empty("phpunit-watcher"),
      empty("pip"),
      empty("pip3"),
      p::pyenv(),
      empty("react-native"),
      empty("ssh"),
      empty("tar"),
      empty("terraform"),
      p::kubectx(),
      empty("kubens"),
      empty("bazel"),
      empty("cargo"),
      p::kubectl(),
      empty("kill"),
      empty("killall"),
      empty("tmuxinator"),
      empty("tmux"),
      empty("node"),
  };
  static_assert(std::size(tables) == 35);
  GeneratorRegistry registry;
  for (CommandGenerators& table : tables) {
    registry.insert_or_assign(std::move(table.name), std::pair{std::move(table.generators),
                                                               std::move(table.filter_templates)});
  }
  return registry;
}

}  // namespace vorn::completion
