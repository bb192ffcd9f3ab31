#include "app/completion/catalogue/signatures/catalogue_modules.h"
#include "app/completion/catalogue/signatures/program_records.h"
#include "app/completion/catalogue/signatures/record_parts.h"

namespace vorn::completion::signatures {
namespace {

Signature export_() {
  return record("export", "Mark shell variables for export to child processes");
}
Signature vsce() { return record("vsce", "Package and publish Visual Studio Code extensions"); }
Signature fisher() { return record("fisher", "Manage fish shell plugins"); }
Signature wscat() { return record("wscat", "Talk to a WebSocket server"); }
Signature tccutil() { return record("tccutil", "Reset macOS privacy permissions"); }
Signature exec() { return record("exec", "Replace the shell with a command"); }
Signature vercel() { return record("vercel", "Deploy and manage Vercel projects"); }
Signature vimr() { return record("vimr", "Open files in the VimR editor"); }
Signature vultr_cli() { return record("vultr-cli", "Manage Vultr cloud resources"); }
Signature pnpm() { return record("pnpm", "Install and manage packages with pnpm"); }
Signature fly() { return record("fly", "Manage apps on Fly.io"); }
Signature nu() { return record("nu", "Start the Nushell shell"); }
Signature open() { return record("open", "Open files and URLs with their default applications"); }
Signature source() { return record("source", "Run the commands of a file in the current shell"); }
Signature nvm() { return record("nvm", "Manage Node.js versions"); }
Signature assimp() { return record("assimp", "Convert and inspect 3D model files"); }
Signature tns() { return record("ns", "Build mobile apps with NativeScript"); }
Signature pnpx() { return record("pnpx", "Run a command from a package with pnpm"); }
Signature dog() { return record("dog", "Query DNS servers"); }
Signature nuxt() { return record("nuxt", "Develop and build Nuxt apps"); }
Signature sam() { return record("sam", "Build and deploy AWS serverless applications"); }
Signature vela() { return record("vela", "Manage KubeVela applications"); }
Signature serve() { return record("serve", "Serve a folder over HTTP"); }
Signature hx() { return record("hx", "Edit text with Helix"); }
Signature code() { return record("code", "Open files in Visual Studio Code"); }
Signature st_2() { return record("st2", "Control StackStorm automation"); }
Signature drush() { return record("drush", "Manage Drupal sites"); }
Signature xcode_select() {
  return record("xcode-select", "Choose the active Xcode developer folder");
}
Signature remix() { return record("remix", "Develop and build Remix apps"); }
Signature swc() { return record("swc", "Compile JavaScript and TypeScript with SWC"); }
Signature nocorrect() {
  return record("nocorrect", "Run a command without zsh spelling correction");
}
Signature hardhat() { return record("hardhat", "Develop Ethereum software with Hardhat"); }
Signature vtex() { return record("vtex", "Develop VTEX IO apps"); }
Signature task() { return record("task", "Run the tasks of a Taskfile"); }
Signature create_remix() { return record("create-remix", "Create a new Remix app"); }
Signature dotnet() { return record("dotnet", "Build and run .NET applications"); }
Signature fvm() { return record("fvm", "Manage Flutter SDK versions"); }
Signature turbo() { return record("turbo", "Run tasks in a Turborepo monorepo"); }

}  // namespace

std::span<const CatalogueEntry> module_2() {
  static constexpr CatalogueEntry kEntries[] = {
      {"export", export_},
      {"vsce", vsce},
      {"echo", echo},
      {"webpack", webpack},
      {"nl", nl},
      {"truncate", truncate},
      {"pyenv", pyenv},
      {"fisher", fisher},
      {"wscat", wscat},
      {"make", make},
      {"iex", iex},
      {"tccutil", tccutil},
      {"exec", exec},
      {"vercel", vercel},
      {"tldr", tldr},
      {"pipenv", pipenv},
      {"tmux", tmux},
      {"vimr", vimr},
      {"vultr-cli", vultr_cli},
      {"kill", kill},
      {"pnpm", pnpm},
      {"fly", fly},
      {"flutter", flutter},
      {"killall", killall},
      {"nu", nu},
      {"open", open},
      {"source", source},
      {"bc", bc},
      {"nvm", nvm},
      {"assimp", assimp},
      {"clojure", clojure},
      {"poetry", poetry},
      {"ns", tns},
      {"pnpx", pnpx},
      {"dog", dog},
      {"docker-compose", docker_compose},
      {"nuxt", nuxt},
      {"sam", sam},
      {"cp", cp},
      {"fold", fold},
      {"vela", vela},
      {"serve", serve},
      {"hx", hx},
      {"code", code},
      {"st2", st_2},
      {"head", head},
      {"drush", drush},
      {"xcode-select", xcode_select},
      {"cat", cat},
      {"remix", remix},
      {"mkdir", mkdir},
      {"tee", tee},
      {"nano", nano},
      {"swc", swc},
      {"nocorrect", nocorrect},
      {"go", go},
      {"hardhat", hardhat},
      {"gradle", gradle},
      {"clear", clear},
      {"fmt", fmt},
      {"mysql", mysql},
      {"vtex", vtex},
      {"task", task},
      {"R", r},
      {"ruby", ruby},
      {"pre-commit", pre_commit},
      {"pgcli", pgcli},
      {"ns", tns},
      {"banner", banner},
      {"nvim", nvim},
      {"create-remix", create_remix},
      {"dotnet", dotnet},
      {"fvm", fvm},
      {"emacs", emacs},
      {"turbo", turbo},
      {"ng", ng},
  };
  return kEntries;
}

}  // namespace vorn::completion::signatures
