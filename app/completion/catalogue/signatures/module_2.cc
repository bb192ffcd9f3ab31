/*
 * Pairs command names with the functions that build their signatures, as one slice of the
 * completion catalogue. Apart from tns, the builders named in the table come from the included
 * headers. Filling the table calls none of them: a row holds the function itself, and a signature
 * exists once someone calls it.
 */
#include "app/completion/catalogue/signatures/catalogue_modules.h"
#include "app/completion/catalogue/signatures/program_records.h"
#include "app/completion/catalogue/signatures/record_parts.h"

namespace vorn::completion::signatures {
namespace {

// Two rows of the table, both keyed "ns", point here, so an edit shows up in both. The name tns is
// not part of the data.
Signature tns() { return record("ns", "Build mobile apps with NativeScript"); }

}  // namespace

std::span<const CatalogueEntry> module_2() {
  // Static storage keeps the array alive after the return; the span handed out owns nothing.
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
  // The span takes its length from the array, 76 rows here, so a new row needs no count to be
  // updated.
  return kEntries;
}

}  // namespace vorn::completion::signatures
