#include "app/completion/catalogue/signatures/catalogue_modules.h"
#include "app/completion/catalogue/signatures/program_records.h"
#include "app/completion/catalogue/signatures/record_parts.h"

namespace vorn::completion::signatures {
namespace {

Signature then() { return record("then", "Begin the commands of an if branch"); }
Signature else_() { return record("else", "Begin the commands run when no condition held"); }
Signature while_() { return record("while", "Run commands while a condition holds"); }
Signature hub() { return record("git", "Use git with GitHub extensions"); }

}  // namespace

std::span<const CatalogueEntry> module_5() {
  static constexpr CatalogueEntry kEntries[] = {
      {"create-next-app", create_next_app},
      {"tsc", tsc},
      {"sftp", sftp},
      {"code-insiders", code_insiders},
      {"prettier", prettier},
      {"tar", tar},
      {"sfdx", sfdx},
      {"df", df},
      {"doctl", doctl},
      {"dotslash", dotslash},
      {"wasm-pack", wasm_pack},
      {"xcrun", xcrun},
      {"rsync", rsync},
      {"rushx", rushx},
      {"yank", yank},
      {"sysctl", sysctl},
      {"repeat", repeat},
      {"trash", trash},
      {"sed", sed},
      {"checkov", checkov},
      {"gltfjsx", gltfjsx},
      {"then", then},
      {"mikro-orm", mikro_orm},
      {"aws", aws},
      {"tfenv", tfenv},
      {"pushd", pushd},
      {"nginx", nginx},
      {"serverless", serverless},
      {"nuxi", nuxi},
      {"sudo", sudo},
      {"wd", wd},
      {"copilot", copilot},
      {"shopify", shopify},
      {"meteor", meteor},
      {"ansible-config", ansible_config},
      {"hostname", hostname},
      {"firebase", firebase},
      {"publish", publish},
      {"create-web3-frontend", create_web_3_frontend},
      {"rclone", rclone},
      {"python3", python_3},
      {"pod", pod},
      {"op", op},
      {"vi", vi},
      {"eleventy", eleventy},
      {"expo", expo},
      {"brew", brew},
      {"paste", paste},
      {"else", else_},
      {"terragrunt", terragrunt},
      {"wrk", wrk},
      {"while", while_},
      {"xargs", xargs},
      {"split", split},
      {"graphcdn", graphcdn},
      {"pulumi", pulumi},
      {"kubecolor", kubecolor},
      {"rustup", rustup},
      {"git", hub},
      {"asdf", asdf},
      {"nc", nc},
      {"amplify", amplify},
      {"vapor", vapor},
      {"dbt", dbt},
      {"redwood", redwood},
      {"vale", vale},
      {"chown", chown},
      {"tsh", tsh},
      {"base64", base_64},
      {"steadybit", steadybit},
      {"caffeinate", caffeinate},
      {"mknod", mknod},
      {"lima", lima},
      {"sips", sips},
      {"fzf", fzf},
      {"nest", nest},
  };
  return kEntries;
}

}  // namespace vorn::completion::signatures
