#include "app/completion/catalogue/signatures/catalogue_modules.h"
#include "app/completion/catalogue/signatures/program_records.h"
#include "app/completion/catalogue/signatures/record_parts.h"

namespace vorn::completion::signatures {
namespace {

Signature for_() { return record("for", "Run commands once for each word of a list"); }
Signature do_() { return record("do", "Begin the body of a shell loop"); }
Signature onboardbase() {
  return record("onboardbase", "Manage secrets and environment settings with Onboardbase");
}
Signature nrm() { return record("nrm", "Switch between npm registries"); }
Signature goctl() { return record("goctl", "Generate code and services for go-zero"); }
Signature bw() { return record("bw", "Use the Bitwarden password vault"); }
Signature twiggy() {
  return record("twiggy", "Profile what takes up space in a WebAssembly binary");
}
Signature tfsec() { return record("tfsec", "Scan Terraform code for security problems"); }
Signature fastly() { return record("fastly", "Manage Fastly services and accounts"); }
Signature ansible_lint() {
  return record("ansible-lint", "Check Ansible playbooks for common mistakes");
}
Signature hasura() { return record("hasura", "Manage Hasura GraphQL Engine projects"); }
Signature create_nx_workspace() {
  return record("create-nx-workspace", "Create a new Nx workspace");
}
Signature googler() { return record("googler", "Search Google from the terminal"); }
Signature vr() { return record("vr", "Run the scripts of a Velociraptor configuration"); }
Signature rbenv() { return record("rbenv", "Manage Ruby versions per project"); }
Signature ngrok() { return record("ngrok", "Expose a local server through a secure tunnel"); }
Signature newman() { return record("newman", "Run Postman collections from the command line"); }
Signature croc() { return record("croc", "Send files between computers securely"); }
Signature mas() { return record("mas", "Manage Mac App Store applications"); }
Signature babel() { return record("babel", "Compile JavaScript with Babel"); }
Signature swift() { return record("swift", "Build, run and test Swift code"); }
Signature if_() { return record("if", "Run commands when a condition holds"); }
Signature fnm() { return record("fnm", "Manage Node.js versions quickly"); }
Signature rush() { return record("rush", "Manage a large JavaScript monorepo with Rush"); }
Signature cloudflared() {
  return record("cloudflared", "Run Cloudflare Tunnel and Access clients");
}
Signature appwrite() { return record("appwrite", "Manage Appwrite projects and resources"); }
Signature trivy() {
  return record("trivy", "Scan images, files and repositories for vulnerabilities");
}
Signature truffle() { return record("truffle", "Develop, test and deploy Ethereum contracts"); }
Signature hexo() { return record("hexo", "Write and publish a Hexo blog"); }
Signature kool() { return record("kool", "Run development environments with Kool"); }
Signature stripe() { return record("stripe", "Build and test Stripe integrations"); }
Signature yo() { return record("yo", "Scaffold projects with Yeoman generators"); }
Signature blitz() { return record("blitz", "Build full-stack React apps with Blitz"); }
Signature src() { return record("src", "Search code on a Sourcegraph instance"); }
Signature valet() { return record("valet", "Serve PHP sites locally with Laravel Valet"); }

}  // namespace

std::span<const CatalogueEntry> module_1() {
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
  return kEntries;
}

}  // namespace vorn::completion::signatures
