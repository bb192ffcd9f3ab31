#include "app/completion/catalogue/generators/output_lines.h"
#include "app/completion/catalogue/generators/program_generators.h"
#include "app/completion/text/unicode_text.h"

namespace vorn::completion::program_generators {
namespace {

// The lines without the "* " that marks the current entry.
std::vector<CatalogueSuggestion> unmarked_lines(std::string_view text,
                                                std::string_view description) {
  std::vector<CatalogueSuggestion> suggestions;
  for (std::string_view line : split_at_newlines(text)) {
    suggestions.push_back(
        CatalogueSuggestion::with_description(trim_white_space(without(line, "* ")), description));
  }
  return suggestions;
}

GeneratorResults workspaces(std::string_view output) {
  return {unmarked_lines(trim_white_space(output), "workspace"), false};
}

GeneratorResults addresses(std::string_view output) {
  if (output.find("No state file was found!") != std::string_view::npos ||
      output.find("Error") != std::string_view::npos) {
    return GeneratorResults::nothing();
  }
  return {unmarked_lines(output, "Address"), false};
}

}  // namespace

// terraform reads the folder's backend, and a backend runs what its config names (an s3 backend's
// `credential_process`): the state's addresses come only on Tab. The local workspaces are the
// folders of `terraform.tfstate.d/`, read without terraform.
constexpr std::string_view kTerraformLocalWorkspaces =
    "echo default; for d in terraform.tfstate.d/*/; do [ -d \"$d\" ] && basename \"$d\"; done; "
    "true";

CommandGenerators terraform() {
  return CommandGenerators::make("terraform")
      .add_generator("workspace_list",
                     {GeneratorScript::fixed(kTerraformLocalWorkspaces), workspaces})
      .add_generator("address_list", {GeneratorScript::fixed("terraform state list"), addresses,
                                      RunsProjectCode::Yes});
}

}  // namespace vorn::completion::program_generators
