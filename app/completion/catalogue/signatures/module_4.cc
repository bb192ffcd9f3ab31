#include "app/completion/catalogue/signatures/catalogue_modules.h"
#include "app/completion/catalogue/signatures/program_records.h"
#include "app/completion/catalogue/signatures/record_parts.h"

namespace vorn::completion::signatures {
namespace {

Signature elif () { return record("elif", "Test another condition of an if command"); }
Signature trex() { return record("trex", "Develop Tinybird data projects"); }
Signature j() { return record("autojump", "Jump to a folder you visited often"); }

}  // namespace

std::span<const CatalogueEntry> module_4() {
  static constexpr CatalogueEntry kEntries[] = {
      {"wrangler", wrangler},
      {"pip3", pip_3},
      {"grep", grep},
      {"StepZen", step_zen},
      {"knex", knex},
      {"kubens", kubens},
      {"traceroute", traceroute},
      {"nr", nr},
      {"lpass", lpass},
      {"expo-cli", expo_cli},
      {"helm", helm},
      {"file", file},
      {"exercism", exercism},
      {"pscale", pscale},
      {"next", next},
      {"tokei", tokei},
      {"shortcuts", shortcuts},
      {"which", which},
      {"Rscript", rscript},
      {"minikube", minikube},
      {"create-t3-app", create_t_3_app},
      {"fd", fd},
      {"omz", omz},
      {"datree", datree},
      {"pmset", pmset},
      {"mvn", mvn},
      {"deno", deno},
      {"elif", elif},
      {"mosh", mosh},
      {"rm", rm},
      {"ns", ns},
      {"yarn", yarn},
      {"cdk", cdk},
      {"oh-my-posh", oh_my_posh},
      {"rollup", rollup},
      {"aftman", aftman},
      {"julia", julia},
      {"spotify", spotify},
      {"mob", mob},
      {"whence", whence},
      {"trunk", trunk},
      {"cordova", cordova},
      {"act", act},
      {"micro", micro},
      {"laravel", laravel},
      {"http", http},
      {"nhost", nhost},
      {"build-storybook", build_storybook},
      {"htop", htop},
      {"uniq", uniq},
      {"subl", subl},
      {"create-completion-spec", create_completion_spec},
      {"xed", xed},
      {"trex", trex},
      {"kitty", kitty},
      {"autojump", j},
      {"unzip", unzip},
      {"bundle", bundle},
      {"phpunit-watcher", phpunit_watcher},
      {"tail", tail},
      {"goreleaser", goreleaser},
      {"okteto", okteto},
      {"rake", rake},
      {"find", find},
      {"eb", eb},
      {"autojump", autojump},
      {"dtm", dtm},
      {"mongocli", mongocli},
      {"ls", ls},
      {"tailscale", tailscale},
      {"watson", watson},
      {"volta", volta},
      {"just", just},
      {"ignite-cli", ignite_cli},
      {"dd", dd},
      {"hugo", hugo},
  };
  return kEntries;
}

}  // namespace vorn::completion::signatures
