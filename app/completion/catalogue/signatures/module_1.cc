/*
 * Provides a table that pairs each program's typed name with the function that builds its record.
 * The table holds the functions themselves, so asking for it builds no records; a caller runs just
 * the function it needs.
 */
#include "app/completion/catalogue/signatures/catalogue_modules.h"
#include "app/completion/catalogue/signatures/program_records.h"
#include "app/completion/catalogue/signatures/record_parts.h"

namespace vorn::completion::signatures {
namespace {

// for, do and if are reserved words in C++, so these functions end in an underscore and the typed
// word appears only in the string. Each record has a name and a description and nothing else.
Signature for_() { return record("for", "Run commands once for each word of a list"); }
Signature do_() { return record("do", "Begin the body of a shell loop"); }
Signature if_() { return record("if", "Run commands when a condition holds"); }

}  // namespace

std::span<const CatalogueEntry> module_1() {
  // Static storage keeps the array alive after the call, which the returned span relies on.
  // constexpr requires constant entries, hence function names without parentheses. The string must
  // match what is typed, hyphens included: "ts-node" pairs with ts_node. Entries are not sorted,
  // so a search cannot assume alphabetical order.
  static constexpr CatalogueEntry kEntries[] = {
      {"for", for_},
      {"do", do_},
      {"onboardbase", onboardbase},
      {"nrm", nrm},
      {"goctl", goctl},
      {"bw", bw},
      {"twiggy", twiggy},
      {"tfsec", tfsec},
      {"fastly", fastly},
      {"ansible-lint", ansible_lint},
      {"eslint", eslint},
      {"ps", ps},
      {"ts-node", ts_node},
      {"cmake", cmake},
      {"pathchk", pathchk},
      {"whois", whois},
      {"vim", vim},
      {"hasura", hasura},
      {"tr", tr},
      {"exa", exa},
      {"ssh", ssh},
      {"cd", cd},
      {"create-nx-workspace", create_nx_workspace},
      {"who", who},
      {"googler", googler},
      {"vr", vr},
      {"rbenv", rbenv},
      {"su", su},
      {"npx", npx},
      {"touch", touch},
      {"ngrok", ngrok},
      {"kubectx", kubectx},
      {"elixir", elixir},
      {"rustc", rustc},
      {"diff", diff},
      {"java", java},
      {"bazel", bazel},
      {"newman", newman},
      {"croc", croc},
      {"mas", mas},
      {"nx", nx},
      {"babel", babel},
      {"direnv", direnv},
      {"swift", swift},
      {"jest", jest},
      {"if", if_},
      {"fnm", fnm},
      {"shred", shred},
      {"rush", rush},
      {"curl", curl},
      {"dig", dig},
      {"date", date},
      {"cloudflared", cloudflared},
      {"ansible-playbook", ansible_playbook},
      {"appwrite", appwrite},
      {"more", more},
      {"npm", npm},
      {"screen", screen},
      {"trivy", trivy},
      {"kubectl", kubectl},
      {"truffle", truffle},
      {"hexo", hexo},
      {"vault", vault},
      {"black", black},
      {"pandoc", pandoc},
      {"tac", tac},
      {"gh", gh},
      {"kool", kool},
      {"stripe", stripe},
      {"yo", yo},
      {"blitz", blitz},
      {"src", src},
      {"valet", valet},
      {"defaults", defaults},
      {"rg", rg},
  };
  // The span takes its length from the array, so a new entry needs no count to be updated.
  return kEntries;
}

}  // namespace vorn::completion::signatures
