/*
 * Provides a slice of the catalogue in which many builders are defined locally, because their
 * signature is no more than a name and a description. The local functions pass both texts to
 * record, and the table then lists them together with builders declared in the included headers.
 * The unnamed namespace keeps the local ones private to this file, so module_4() is the way to
 * reach them. A new simple command needs two edits here: a function and a row.
 */
#include "app/completion/catalogue/signatures/catalogue_modules.h"
#include "app/completion/catalogue/signatures/program_records.h"
#include "app/completion/catalogue/signatures/record_parts.h"

namespace vorn::completion::signatures {
namespace {

Signature next() { return record("next", "Develop and build Next.js apps"); }
Signature tokei() { return record("tokei", "Count lines of code"); }
Signature shortcuts() { return record("shortcuts", "Run and manage macOS shortcuts"); }
// The record keeps the capital R of the real command, while the function name is in lower case.
// The table key has to be spelled as the record spells it.
Signature rscript() { return record("Rscript", "Run R scripts"); }
Signature minikube() { return record("minikube", "Run a local Kubernetes cluster"); }
// The user types "create-t3-app"; hyphens cannot appear in a C++ identifier, so the function name
// uses underscores instead.
Signature create_t_3_app() { return record("create-t3-app", "Create a new T3 stack app"); }
Signature omz() { return record("omz", "Manage Oh My Zsh"); }
Signature datree() { return record("datree", "Check Kubernetes configurations against policies"); }
Signature pmset() { return record("pmset", "Change macOS power settings"); }
Signature deno() { return record("deno", "Run JavaScript and TypeScript with Deno"); }
// elif is a shell word but no C++ keyword, so it can be a function name as it stands, unlike else
// and while in module_5.cc, which carry a trailing underscore.
Signature elif () { return record("elif", "Test another condition of an if command"); }
// Gives the same name and description as tns in module_2.cc. The two are separate functions, so a
// new wording has to be entered in both.
Signature ns() { return record("ns", "Build mobile apps with NativeScript"); }
Signature cdk() { return record("cdk", "Define cloud infrastructure with the AWS CDK"); }
Signature oh_my_posh() { return record("oh-my-posh", "Render a customised shell prompt"); }
Signature aftman() { return record("aftman", "Manage tool chains for Roblox"); }
Signature julia() { return record("julia", "Run Julia programs"); }
Signature spotify() { return record("spotify", "Control Spotify from the terminal"); }
Signature mob() { return record("mob", "Hand over work in mob programming sessions"); }
Signature whence() { return record("whence", "Describe how a command name is interpreted"); }
Signature trunk() { return record("trunk", "Build and serve Rust WebAssembly apps"); }
Signature cordova() { return record("cordova", "Build mobile apps with Cordova"); }
Signature act() { return record("act", "Run GitHub Actions locally"); }
Signature laravel() { return record("laravel", "Create Laravel applications"); }
Signature nhost() { return record("nhost", "Develop Nhost projects locally"); }
Signature build_storybook() { return record("build-storybook", "Build a static Storybook"); }
Signature subl() { return record("subl", "Open files in Sublime Text"); }
Signature create_completion_spec() {
  return record("create-completion-spec", "Create a new completion spec");
}
Signature xed() { return record("xed", "Open files in Xcode"); }
Signature trex() { return record("trex", "Develop Tinybird data projects"); }
// The record and its row both say "autojump", not the function's name. The table has a second row
// with that key, which points to the autojump function from the headers.
Signature j() { return record("autojump", "Jump to a folder you visited often"); }
Signature goreleaser() { return record("goreleaser", "Release Go projects"); }
Signature okteto() { return record("okteto", "Develop inside Kubernetes with Okteto"); }
Signature eb() { return record("eb", "Manage AWS Elastic Beanstalk environments"); }
Signature dtm() { return record("dtm", "Manage DevStream tool chains"); }
Signature mongocli() { return record("mongocli", "Manage MongoDB Atlas and Ops Manager"); }
Signature tailscale() { return record("tailscale", "Manage a Tailscale network connection"); }
Signature watson() { return record("watson", "Track the time spent on projects"); }
Signature volta() { return record("volta", "Manage JavaScript tool versions"); }
Signature just() { return record("just", "Run the recipes of a justfile"); }
Signature ignite_cli() { return record("ignite-cli", "Create React Native apps with Ignite"); }

}  // namespace

// Rows may stand in a different order from the functions above. A builder without a definition
// here, such as wrangler, has to be declared in one of the included headers, or the table does not
// compile.
std::span<const CatalogueEntry> module_4() {
  // The table is a compile-time constant, so its set-up needs no run-time initialisation and does
  // not depend on the order in which other files initialise their globals.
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
