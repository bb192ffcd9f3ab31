/*
 * Adds a slice of the catalogue that mixes programs with shell words such as then, else and while,
 * treating both alike as a name with a description. Builders that need nothing more are defined
 * here in the unnamed namespace, and module_5() lists them among richer or shared ones from the
 * headers. For the local functions, the key in the row repeats the name inside the record; the two
 * are separate strings, so renaming a command means changing both.
 */
#include "app/completion/catalogue/signatures/catalogue_modules.h"
#include "app/completion/catalogue/signatures/program_records.h"
#include "app/completion/catalogue/signatures/record_parts.h"

namespace vorn::completion::signatures {
namespace {

Signature create_next_app() { return record("create-next-app", "Create a new Next.js app"); }
// The function name swaps the hyphen of the command for an underscore; both the record and the row
// keep "code-insiders", which is what a user types.
Signature code_insiders() {
  return record("code-insiders", "Open files in Visual Studio Code Insiders");
}
Signature prettier() { return record("prettier", "Format code with Prettier"); }
Signature sfdx() { return record("sfdx", "Develop for Salesforce"); }
Signature doctl() { return record("doctl", "Manage DigitalOcean resources"); }
Signature dotslash() { return record("dotslash", "Run executables described by DotSlash files"); }
Signature wasm_pack() { return record("wasm-pack", "Build Rust code into WebAssembly packages"); }
Signature xcrun() { return record("xcrun", "Run Xcode developer tools"); }
Signature rushx() { return record("rushx", "Run scripts of a Rush project"); }
Signature yank() {
  return record("yank", "Copy a selected part of standard input to the clipboard");
}
Signature repeat() { return record("repeat", "Run a command a number of times"); }
Signature checkov() { return record("checkov", "Scan infrastructure code for misconfigurations"); }
Signature gltfjsx() { return record("gltfjsx", "Turn glTF models into React components"); }
// A shell keyword gets a record like a program does, with no options or arguments, since the words
// after it form a command of their own.
Signature then() { return record("then", "Begin the commands of an if branch"); }
Signature mikro_orm() { return record("mikro-orm", "Manage MikroORM schemas and migrations"); }
Signature tfenv() { return record("tfenv", "Manage Terraform versions"); }
Signature pushd() { return record("pushd", "Push a folder onto the folder stack"); }
Signature serverless() { return record("serverless", "Deploy serverless applications"); }
Signature nuxi() { return record("nuxi", "Develop Nuxt 3 apps"); }
Signature wd() { return record("wd", "Warp to folders you marked"); }
Signature copilot() { return record("copilot", "Deploy containers on AWS with Copilot"); }
Signature shopify() { return record("shopify", "Build Shopify themes and apps"); }
Signature meteor() { return record("meteor", "Develop Meteor apps"); }
Signature publish() { return record("publish", "Publish packages"); }
// An underscore also separates the digit in the function name, giving web_3, while the record
// keeps "web3" as one word.
Signature create_web_3_frontend() {
  return record("create-web3-frontend", "Create a web3 front end");
}
Signature pod() { return record("pod", "Manage CocoaPods dependencies"); }
Signature op() { return record("op", "Use the 1Password vault"); }
Signature eleventy() { return record("eleventy", "Build sites with Eleventy"); }
Signature expo() { return record("expo", "Develop apps with Expo"); }
// else is reserved in C++, hence the trailing underscore on the function. The text passed to
// record stays "else", so the underscore does not reach the catalogue.
Signature else_() { return record("else", "Begin the commands run when no condition held"); }
Signature terragrunt() { return record("terragrunt", "Run Terraform with Terragrunt"); }
// Takes the trailing underscore for the same reason as else_: while is a C++ keyword and cannot
// name a function.
Signature while_() { return record("while", "Run commands while a condition holds"); }
Signature graphcdn() { return record("graphcdn", "Manage GraphCDN services"); }
Signature pulumi() { return record("pulumi", "Manage cloud infrastructure with Pulumi"); }
Signature kubecolor() { return record("kubecolor", "Run kubectl with coloured output"); }
Signature rustup() { return record("rustup", "Manage Rust tool chains"); }
// This builder describes hub under the name "git", and its row is keyed "git" too. The table in
// module_6.cc also has a row with that key, which points to the git function, so the name alone
// does not tell the two apart.
Signature hub() { return record("git", "Use git with GitHub extensions"); }
Signature asdf() { return record("asdf", "Manage versions of many tools"); }
Signature amplify() { return record("amplify", "Build apps with AWS Amplify"); }
Signature vapor() { return record("vapor", "Develop Vapor server apps"); }
Signature dbt() { return record("dbt", "Transform warehouse data with dbt"); }
Signature redwood() { return record("redwood", "Develop RedwoodJS apps"); }
Signature vale() { return record("vale", "Check prose against a style guide"); }
Signature tsh() { return record("tsh", "Access Teleport clusters"); }
Signature steadybit() { return record("steadybit", "Run Steadybit chaos experiments"); }
Signature caffeinate() { return record("caffeinate", "Keep a Mac awake"); }
Signature lima() { return record("lima", "Run a command in a Lima Linux VM"); }
Signature sips() { return record("sips", "Process images on macOS"); }
Signature nest() { return record("nest", "Develop NestJS applications"); }

}  // namespace

// Gives access to the functions above from outside the file: they have internal linkage, but a
// pointer stored in a row can be called from anywhere.
std::span<const CatalogueEntry> module_5() {
  // A builder's name stands without parentheses, because the row stores the function. With
  // parentheses it would be a Signature, built by a function that cannot run at compile time, and
  // the constexpr table would be rejected.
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
  // The result points into the static array, so repeated calls return a view of the same rows and
  // the caller has nothing to free.
  return kEntries;
}

}  // namespace vorn::completion::signatures
