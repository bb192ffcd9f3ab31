/*
 * Hands out another slice of the catalogue, again as rows of a command name and a builder
 * function. Builders come from three places: the included headers, the local gcloud function, and
 * lambdas written inside the rows. A caller sees no difference between them, since each takes no
 * arguments and returns a Signature.
 */
#include "app/completion/catalogue/signatures/catalogue_modules.h"
#include "app/completion/catalogue/signatures/program_records.h"
#include "app/completion/catalogue/signatures/record_parts.h"

namespace vorn::completion::signatures {
namespace {

Signature gcloud() { return record("gcloud", "Manage Google Cloud resources"); }

}  // namespace

std::span<const CatalogueEntry> module_3() {
  // The rows for php, create-video and mask use lambdas. They capture nothing, so they convert to
  // plain function pointers and can stand in a constant table beside named functions.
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
         // Designated initialisers must follow the order in which the struct declares its members,
         // so name stays before description. A member left out keeps its default, as description
         // does in the mask row.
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
  // Returning the array as a span copies no rows; the view stays valid because the array is
  // static.
  return kEntries;
}

}  // namespace vorn::completion::signatures
