/*
 * Collects the values that fit one argument by walking its sources in their declared order:
 * literals, file templates and generators. Each source appends its matches to one shared vector,
 * which becomes the result at the end. An argument without sources gets a plain directory listing.
 * No generator is run here: its output is either found among the request's outputs or noted there
 * as lacking, and then it adds nothing to this answer.
 */
#include "app/completion/engine/value_sources.h"

#include "app/completion/engine/generated_values.h"
#include "app/completion/generator_runs/generator_runner.h"
#include "base/shell_quote.h"

namespace vorn::completion {
namespace {

// A hidden value that matches is added too, with its flag carried over; the later query filter
// decides whether it shows.
void add_literal(const CatalogueSuggestion& value, std::string_view query,
                 const ValueRequest& request, std::vector<MatchedSuggestion>& out) {
  std::optional<base::MatchType> match = base::get_match_type(request.matcher, query, value.value);
  if (!match) return;
  out.push_back({Suggestion::from_catalogue(value), std::move(*match)});
}

// The items in listed are already matched and sorted, so a template only narrows or rewrites them.
// The folder test uses the entry, not the slash in the display.
void add_template(const Argument& argument, const TemplateSource& source,
                  const std::vector<PathSuggestion>& listed, const ValueRequest& request,
                  std::vector<MatchedSuggestion>& out) {
  std::optional<TemplateFilter> filter;
  if (source.filter) {
    filter = argument.filter_template_by_name(
        request.generators ? request.generators->filter_templates : nullptr, *source.filter);
  }
  for (const PathSuggestion& item : listed) {
    const bool folder = item.entry.file_type == completer::EngineFileType::Directory;
    if (source.type == TemplateType::Folders && !folder) continue;
    // Holds both when the source names no filter and when the lookup returns none; the items then
    // pass unchanged. They are copied, as a later template may use the same listing.
    if (!filter) {
      out.push_back(item.suggestion);
      continue;
    }
    const SuggestionType type = item.suggestion.suggestion.suggestion_type;
    // The filter works on a copy in catalogue form and may change it or drop it by returning
    // nothing.
    std::optional<CatalogueSuggestion> kept =
        (*filter)(Suggestion(item.suggestion.suggestion).into_catalogue(), folder);
    if (!kept) continue;
    Suggestion back = Suggestion::from_catalogue(std::move(*kept));
    // from_catalogue sets Argument, so the listed item's type is put back. The match type also
    // comes from the listed item and is not worked out again for the filtered text.
    back.suggestion_type = type;
    out.push_back({std::move(back), item.suggestion.match_type});
  }
}

void add_generated(const Argument& argument, const GeneratorSource& source, std::string_view query,
                   const ValueRequest& request, std::vector<MatchedSuggestion>& out) {
  const Generator* generator = argument.generator_by_name(
      request.generators ? request.generators->generators : nullptr, source.name);
  // All three are needed: the generator to describe the run, the session to carry it, and the
  // outputs to look it up in.
  if (generator == nullptr || !request.context.session || !request.context.generator_outputs) {
    return;
  }
  // Checked before the run is built, so a generator held back here is not noted as lacking either.
  if (generator->runs_project_code == RunsProjectCode::Yes &&
      !request.context.runs_project_generators) {
    return;
  }
  GeneratorRun run{source.name.text, generator->script.text_for(generator_words(request.words)),
                   generator->post_process, request.context.session,
                   request.context.working_directory};
  // The run serves first as the key for the lookup and is moved away only when nothing is found.
  const GeneratorResults* results = request.context.generator_outputs->find(run);
  // Null means there is no output for this run. Output that is present but empty goes on and
  // simply adds no values.
  if (results == nullptr) {
    request.context.generator_outputs->lack(std::move(run));
    return;
  }
  std::vector<MatchedSuggestion> kept = matched_generated_values(*results, query, request.matcher);
  out.insert(out.end(), std::make_move_iterator(kept.begin()), std::make_move_iterator(kept.end()));
}

}  // namespace

CompletionResults complete_argument(const Argument& argument, std::string_view query,
                                    const ValueRequest& request) {
  CompletionResults results;
  if (argument.value_sources.empty()) {
    // Passes the query as typed, because the listing removes the quoting itself; doing it here too
    // would unquote twice.
    results =
        CompletionResults::from(request.context.sorted_directory_contents(query, request.matcher));
  } else {
    // Values are compared with the word as the shell will read it; a folder listing reads the
    // typed path itself.
    const std::string word = base::read_typed_word(query, request.context.shell).text;
    std::vector<MatchedSuggestion> found;
    // One listing of the folder serves every template of the argument (files and folders).
    std::optional<std::vector<PathSuggestion>> listed;
    for (const ArgumentType& source : argument.value_sources) {
      if (const auto* literal = std::get_if<CatalogueSuggestion>(&source)) {
        add_literal(*literal, word, request, found);
      } else if (const auto* folder = std::get_if<TemplateSource>(&source)) {
        // The folder is listed when the first template needs it, so an argument with literals
        // alone lists nothing. The optional tells "not listed yet" from a listing that came back
        // empty.
        if (!listed) {
          listed = request.context.list_directory_contents(query, request.matcher);
          sort_in_display_order(*listed);
        }
        add_template(argument, *folder, *listed, request, found);
      } else if (const auto* generated = std::get_if<GeneratorSource>(&source)) {
        add_generated(argument, *generated, word, request, found);
      }
    }
    results = CompletionResults::from(std::move(found));
  }
  // Set after both branches, since each assigns results anew and would overwrite an earlier value.
  // It is set even when no value matched.
  results.values_sought = true;
  return results;
}

}  // namespace vorn::completion
