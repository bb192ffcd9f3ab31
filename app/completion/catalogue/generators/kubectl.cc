/*
 * Completes kubectl's resource names by asking kubectl, and its contexts and clusters by reading
 * the kubeconfig file. The first kind goes through `kubectl_post_process`, which takes lines of
 * names; the second prints the file with `cat` and picks the names out of the YAML. Typed words
 * that enter a script pass through `script_word` first.
 */
#include "app/completion/catalogue/generators/output_lines.h"
#include "app/completion/catalogue/generators/program_generators.h"
#include "base/shell_quote.h"
#include "base/strict_yaml.h"

namespace vorn::completion::program_generators {
namespace {

GeneratorResults kubectl_post_process(std::string_view output) {
  // Failures are recognised by their text anywhere in the output, so one such line discards the
  // names around it as well.
  if (output.find("The connection to the server") != std::string_view::npos ||
      output.find("error:") != std::string_view::npos) {
    return GeneratorResults::nothing();
  }
  // The `custom-columns` scripts give their column no heading, which leaves a blank first line; it
  // is dropped here.
  return {suggestions_of_non_empty_lines(output), false};
}

// The `name` of each entry of a kubeconfig's `contexts` or `clusters`. kubectl is not asked: it
// runs the `exec` plugin a kubeconfig names even to list them, and the file may be the folder's.
template <const char* kSection>
GeneratorResults kubeconfig_names(std::string_view output) {
  const base::Result<YAML::Node> document = base::yaml::parse_document(output);
  if (!document || !document->IsMap()) return GeneratorResults::nothing();
  const YAML::Node entries = (*document)[kSection];
  // A missing section gives an undefined node, and asking that for its type would throw, so
  // `IsDefined` has to come first.
  if (!entries.IsDefined() || !entries.IsSequence()) return GeneratorResults::nothing();
  GeneratorResults results;
  for (const YAML::Node& entry : entries) {
    if (!entry.IsMap()) continue;
    const YAML::Node name = entry["name"];
    if (name.IsDefined() && name.IsScalar() && !name.Scalar().empty()) {
      results.suggestions.push_back(CatalogueSuggestion::make(name.Scalar()));
    }
  }
  return results;
}

// Named arrays, because a string literal cannot be a template argument.
constexpr char kKubeconfigContexts[] = "contexts";
constexpr char kKubeconfigClusters[] = "clusters";

// A typed word as one word of the script, which bash runs; a leading "~/" still expands.
std::string script_word(std::string_view word) {
  return base::WordQuoting{base::ShellKind::Bash}.path(word);
}

// The last typed word is taken as the resource kind: "pods" gives `kubectl get pods` with the name
// column. Without words the script is empty.
std::string resource_script(const std::vector<std::string_view>& words) {
  if (words.empty()) return "";
  return "kubectl get " + script_word(words.back()) + " -o custom-columns=:.metadata.name";
}

// The file a typed `--kubeconfig FILE` or `--kubeconfig=FILE` names, else the user's own.
std::string kubeconfig_script(const std::vector<std::string_view>& words) {
  constexpr std::string_view kOption = "--kubeconfig";
  // The first match wins. A final `--kubeconfig` with no word after it matches neither form and
  // falls through to the default file.
  for (size_t i = 0; i < words.size(); ++i) {
    if (words[i] == kOption && i + 1 < words.size()) return "cat -- " + script_word(words[i + 1]);
    if (words[i].starts_with(kOption) && words[i].substr(kOption.size()).starts_with('=')) {
      // The extra one skips the equals sign, so "--kubeconfig=a.yaml" leaves "a.yaml". The `--`
      // keeps a name that begins with a dash from being read as an option of `cat`.
      return "cat -- " + script_word(words[i].substr(kOption.size() + 1));
    }
  }
  return "cat -- ~/.kube/config";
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
      .add_generator("context", {GeneratorScript::dynamic(kubeconfig_script),
                                 kubeconfig_names<kKubeconfigContexts>})
      .add_generator("cluster", {GeneratorScript::dynamic(kubeconfig_script),
                                 kubeconfig_names<kKubeconfigClusters>});
}

}  // namespace vorn::completion::program_generators
