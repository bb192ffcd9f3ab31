#include "app/completion/catalogue/signatures/catalogue_modules.h"
#include "app/completion/catalogue/signatures/program_records.h"
#include "app/completion/catalogue/signatures/record_parts.h"

namespace vorn::completion::signatures {
namespace {

Signature electron() { return record("electron", "Run Electron apps"); }
Signature molecule() { return record("molecule", "Test Ansible roles with Molecule"); }
Signature bun() { return record("bun", "Run, build and test JavaScript with Bun"); }
Signature prisma() { return record("prisma", "Manage Prisma schemas, clients and migrations"); }
Signature projj() { return record("projj", "Manage cloned repositories in one place"); }
Signature remotion() { return record("remotion", "Render videos with Remotion"); }
Signature fastlane() { return record("fastlane", "Automate building and releasing mobile apps"); }
Signature gcloud() { return record("gcloud", "Manage Google Cloud resources"); }
Signature ni() { return record("ni", "Install packages with the right package manager"); }
Signature forge_cli() { return record("@forge/cli", "Build Atlassian Forge apps"); }
Signature splash_cli() { return record("splash-cli", "Set beautiful photos as wallpaper"); }
Signature qodana() { return record("qodana", "Run Qodana code inspections"); }
Signature typeorm() { return record("typeorm", "Manage TypeORM entities and migrations"); }
Signature mdfind() { return record("mdfind", "Search files with Spotlight"); }
Signature elm_review() { return record("elm-review", "Analyse Elm code with review rules"); }
Signature circleci() { return record("circleci", "Use CircleCI from the command line"); }
Signature cosign() { return record("cosign", "Sign and verify container images"); }
Signature dateseq() { return record("dateseq", "Print a sequence of dates"); }
Signature mongosh() { return record("mongosh", "Use MongoDB from an interactive shell"); }
Signature opa() { return record("opa", "Evaluate Open Policy Agent policies"); }
Signature xcodeproj() { return record("xcodeproj", "Work with Xcode project files"); }
Signature noglob() { return record("noglob", "Run a command without file name expansion"); }
Signature robot() { return record("robot", "Run Robot Framework tests"); }
Signature sequelize() { return record("sequelize", "Manage Sequelize models and migrations"); }
Signature https() { return record("https", "Send HTTPS requests with HTTPie"); }
Signature fzf_tmux() { return record("fzf-tmux", "Run fzf in a tmux pane"); }
Signature degit() { return record("degit", "Copy a git repository without its history"); }
Signature xcodebuild() { return record("xcodebuild", "Build Xcode projects"); }
Signature ionic() { return record("ionic", "Build apps with the Ionic framework"); }
Signature command() { return record("command", "Run a command, bypassing shell functions"); }
Signature wasm_bindgen() {
  return record("wasm-bindgen", "Generate bindings between WebAssembly and JavaScript");
}
Signature preset() { return record("preset", "Apply presets to projects"); }
Signature mackup() { return record("mackup", "Back up and sync application settings"); }
Signature doppler() { return record("doppler", "Manage secrets with Doppler"); }
Signature cot() { return record("cot", "Open files in the CotEditor"); }
Signature dart() { return record("dart", "Run and manage Dart programs"); }
Signature rancher() { return record("rancher", "Manage Rancher clusters"); }
Signature elm() { return record("elm", "Compile and manage Elm projects"); }
Signature ganache_cli() { return record("ganache-cli", "Run a local Ethereum blockchain"); }
Signature where() { return record("where", "Show every location of a command"); }
Signature softwareupdate() { return record("softwareupdate", "Install macOS software updates"); }
Signature okta() { return record("okta", "Manage Okta applications"); }
Signature netlify() { return record("netlify", "Deploy and manage Netlify sites"); }

}  // namespace

std::span<const CatalogueEntry> module_3() {
  static constexpr CatalogueEntry kEntries[] = {
      {"electron", electron},
      {"php", [] { return Signature{.name = "php", .description = "Run the PHP interpreter"}; }},
      {"molecule", molecule},
      {"bun", bun},
      {"prisma", prisma},
      {"projj", projj},
      {"remotion", remotion},
      {"fastlane", fastlane},
      {"wp", wp},
      {"gcloud", gcloud},
      {"zip", zip},
      {"pwd", pwd},
      {"ni", ni},
      {"lp", lp},
      {"zoxide", zoxide},
      {"@forge/cli", forge_cli},
      {"mv", mv},
      {"splash-cli", splash_cli},
      {"qodana", qodana},
      {"typeorm", typeorm},
      {"mdfind", mdfind},
      {"ansible-doc", ansible_doc},
      {"elm-review", elm_review},
      {"cargo", cargo},
      {"circleci", circleci},
      {"cosign", cosign},
      {"dateseq", dateseq},
      {"mongosh", mongosh},
      {"jq", jq},
      {"opa", opa},
      {"xcodeproj", xcodeproj},
      {"docker", docker},
      {"time", time},
      {"youtube-dl", youtube_dl},
      {"noglob", noglob},
      {"robot", robot},
      {"esbuild", esbuild},
      {"sequelize", sequelize},
      {"clang", clang},
      {"https", https},
      {"man", man},
      {"terraform", terraform},
      {"react-native", react_native},
      {"fzf-tmux", fzf_tmux},
      {"degit", degit},
      {"django-admin", django_admin},
      {"xcodebuild", xcodebuild},
      {"stat", stat},
      {"ionic", ionic},
      {"command", command},
      {"sqlite3", sqlite_3},
      {"wasm-bindgen", wasm_bindgen},
      {"ffmpeg", ffmpeg},
      {"top", top},
      {"preset", preset},
      {"mix", mix},
      {"create-video",
       [] {
         return Signature{.name = "create-video",
                          .description = "CLI used to create remotion video project"};
       }},
      {"scp", scp},
      {"mackup", mackup},
      {"tmuxinator", tmuxinator},
      {"doppler", doppler},
      {"wget", wget},
      {"cot", cot},
      {"mask", [] { return Signature{.name = "mask"}; }},
      {"pass", pass},
      {"psql", psql},
      {"basenc", basenc},
      {"dart", dart},
      {"rancher", rancher},
      {"elm", elm},
      {"ganache-cli", ganache_cli},
      {"where", where},
      {"softwareupdate", softwareupdate},
      {"gpg", gpg},
      {"okta", okta},
      {"netlify", netlify},
  };
  return kEntries;
}

}  // namespace vorn::completion::signatures
