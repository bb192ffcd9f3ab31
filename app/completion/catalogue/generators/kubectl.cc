#include "app/completion/catalogue/generators/output_lines.h"
#include "app/completion/catalogue/generators/program_generators.h"
#include "base/shell_quote.h"

namespace vorn::completion::program_generators {
namespace {

GeneratorResults kubectl_post_process(std::string_view output) {
  if (output.find("The connection to the server") != std::string_view::npos ||
      output.find("error:") != std::string_view::npos) {
    return GeneratorResults::nothing();
  }
  return {suggestions_of_non_empty_lines(output), false};
}

GeneratorResults clusters(std::string_view output) {
  GeneratorResults results = kubectl_post_process(output);
  std::erase_if(results.suggestions, [](const auto& s) { return s.value == "NAME"; });
  return results;
}

// A typed word as one word of the script, which bash runs; a leading "~/" still expands.
std::string script_word(std::string_view word) {
  return base::WordQuoting{base::ShellKind::Bash}.path(word);
}

std::string resource_script(const std::vector<std::string_view>& words) {
  if (words.empty()) return "";
  return "kubectl get " + script_word(words.back()) + " -o custom-columns=:.metadata.name";
}

// The word after the first "--kubeconfig", as one word of the script.
std::optional<std::string> kubeconfig(const std::vector<std::string_view>& words) {
  for (size_t i = 0; i < words.size(); ++i) {
    if (words[i] == "--kubeconfig") {
      if (i + 1 < words.size()) return script_word(words[i + 1]);
      return std::nullopt;
    }
  }
  return std::nullopt;
}

std::string context_script(const std::vector<std::string_view>& words) {
  if (auto file = kubeconfig(words)) {
    return "kubectl config --kubeconfig=" + *file + " get-contexts -o name";
  }
  return "kubectl config get-contexts -o name";
}

std::string cluster_script(const std::vector<std::string_view>& words) {
  if (auto file = kubeconfig(words))
    return "kubectl config --kubeconfig=" + *file + " get-clusters";
  return "kubectl config get-clusters";
}

Generator names_of(std::string_view kind) {
  return {GeneratorScript::fixed("kubectl get " + std::string(kind) +
                                 " -o custom-columns=:.metadata.name"),
          kubectl_post_process};
}

}  // namespace

CommandGenerators kubectl() {
  return CommandGenerators::make("kubectl")
      .add_generator("resource_type", {GeneratorScript::fixed("kubectl api-resources -o name"),
                                       kubectl_post_process})
      .add_generator(
          "running_pods",
          {GeneratorScript::fixed("kubectl get pods --field-selector=status.phase=Running -o name"),
           kubectl_post_process})
      .add_generator("deployments", names_of("deployments"))
      .add_generator("node", names_of("nodes"))
      .add_generator("cluster_role", names_of("clusterroles"))
      .add_generator("role", names_of("roles"))
      .add_generator("resource", {GeneratorScript::dynamic(resource_script), kubectl_post_process})
      .add_generator("context", {GeneratorScript::dynamic(context_script), kubectl_post_process})
      .add_generator("cluster", {GeneratorScript::dynamic(cluster_script), clusters});
}

}  // namespace vorn::completion::program_generators
