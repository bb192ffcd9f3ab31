/*
 * Resolves the generator and filter names an argument carries against the tables of its program,
 * and matches option names. A failed lookup is logged and answered with an empty result, so
 * callers have to check for one.
 */
#include "app/completion/signatures/signature.h"

#include <fmt/format.h>

#include "base/logging.h"

namespace vorn::completion {
namespace {

auto& signature_log() {
  static const auto logger = base::logger("vorn_completion_metadata::signature");
  return logger;
}

std::string debug_name(const std::optional<std::string>& name) {
  return name ? fmt::format("Some({:?})", *name) : "None";
}

}  // namespace

// The result points into the given map and is valid only as long as its entry is. A null map and a
// missing name are logged with different messages.
const Generator* Argument::generator_by_name(const GeneratorMap* generators,
                                             const GeneratorName& generator) const {
  if (generators == nullptr) {
    signature_log()->error("Argument {} specified generator {} but none are specified",
                           debug_name(name), debug_form(generator));
    return nullptr;
  }
  const auto found = generators->find(generator);
  if (found == generators->end()) {
    signature_log()->error("Argument {} specified generator {} but it wasn't specified",
                           debug_name(name), debug_form(generator));
    return nullptr;
  }
  return &found->second;
}

std::optional<TemplateFilter> Argument::filter_template_by_name(
    const TemplateFilterMap* filters, const FilterTemplateSuggestion& filter) const {
  if (filters == nullptr) {
    signature_log()->error("Argument {} specified filter {} but none are specified",
                           debug_name(name), debug_form(filter));
    return std::nullopt;
  }
  const auto found = filters->find(filter);
  if (found == filters->end()) {
    signature_log()->error("Argument {} specified filter {} but it wasn't specified",
                           debug_name(name), debug_form(filter));
    return std::nullopt;
  }
  // The filter is a plain function pointer, so the caller gets a copy that does not depend on the
  // map.
  return found->second;
}

bool Opt::has_name(std::string_view name) const {
  for (const std::string& form : names) {
    // Two dashes are tested first, because such a form also starts with one: `--all` is compared
    // as `all`, never as `-all`. A form without a dash matches nothing.
    if (form.starts_with("--")) {
      if (std::string_view(form).substr(2) == name) return true;
    } else if (form.starts_with("-") && std::string_view(form).substr(1) == name) {
      return true;
    }
  }
  return false;
}

}  // namespace vorn::completion
