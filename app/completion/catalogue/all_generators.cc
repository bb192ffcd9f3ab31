/*
 * Gathers the per-program generator tables into one registry, keyed by the program's word. Each
 * table is built by its own function and then moved apart into the registry's pair of generators
 * and filter templates.
 */
#include "app/completion/catalogue/all_generators.h"

#include <iterator>

#include "app/completion/catalogue/generators/program_generators.h"

namespace vorn::completion {

GeneratorRegistry generators() {
  namespace p = program_generators;
  CommandGenerators tables[] = {
      p::bosh(),         p::brew(),    p::conda(),
      p::defaults(),     p::docker(),  p::firebase(),
      p::flutter(),      p::gh(),      p::git(),
      p::go(),           p::heroku(),  p::make(),
      p::man(),          p::ng(),      p::npm(),
      p::yarn(),         p::nx(),      p::phpunit_watcher(),
      p::pip(),          p::pip_3(),   p::pyenv(),
      p::react_native(), p::ssh(),     p::tar(),
      p::terraform(),    p::kubectx(), p::kubens(),
      p::bazel(),        p::cargo(),   p::kubectl(),
      p::kill(),         p::killall(), p::tmuxinator(),
      p::tmux(),         p::node(),
  };
  // Adding or dropping a table above needs this number changed too, or the build stops.
  static_assert(std::size(tables) == 35);
  GeneratorRegistry registry;
  for (CommandGenerators& table : tables) {
    // If two tables carried the same name, the later one would replace the earlier whole, not
    // merge with it.
    registry.insert_or_assign(std::move(table.name), std::pair{std::move(table.generators),
                                                               std::move(table.filter_templates)});
  }
  return registry;
}

}  // namespace vorn::completion
