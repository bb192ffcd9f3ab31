/*
 * Turns the grouped workflows into the rows of the list in two stages. compute_active_workflows
 * gathers the entries of one sidebar type, sorts them by name, drops neighbouring repeats and
 * stores lowered copies of name and command. filter_workflows then runs for a query against that
 * prepared list and returns matches that refer back to it by index, so its result is meaningful
 * only together with the same, unchanged list.
 */
#include "app/terminal/workflows/workflow_filter.h"

#include <algorithm>
#include <optional>
#include <string>

#include "base/fuzzy_match.h"

namespace vorn::workflows::view {
namespace {

// Only ASCII letters fold, so offsets into the folded text are offsets into the original. Writes
// into `out` so that one buffer serves many texts.
void ascii_lower_into(std::string_view text, std::string& out) {
  out.assign(text);
  // Works byte by byte: the bytes of a multi-byte UTF-8 character lie outside A-Z and pass
  // through, so the length stays the same.
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
}

// A workflow with two tags stands in two lists and is pushed twice here; the caller removes the
// repeats. The lowered texts stay empty until then.
void gather(const TagGroups& tags, WorkflowSource source, std::vector<ActiveWorkflow>& out) {
  for (const auto& [tag, list] : tags) {
    for (const SharedWorkflow& workflow : list) out.push_back({workflow, source, {}, {}});
  }
}

// The pointer test is a shortcut for one shared record; the comparison by value also catches equal
// records loaded separately. Comparing the source keeps the same workflow from two sources as two
// rows.
bool same_entry(const ActiveWorkflow& a, const ActiveWorkflow& b) {
  return a.source == b.source && (a.workflow == b.workflow || *a.workflow == *b.workflow);
}

// Compared as it stands rather than lowered into a copy on every keystroke: tags may be long.
bool tag_holds(const Workflow& workflow, std::string_view lower_query) {
  // Folds the tag's side alone, so the query must arrive already lowered. With "txt", the tag
  // "DNS-TXT" matches at offset 4.
  const auto same_folded = [](char in_tag, char in_query) {
    return (in_tag >= 'A' && in_tag <= 'Z' ? static_cast<char>(in_tag - 'A' + 'a') : in_tag) ==
           in_query;
  };
  return std::any_of(workflow.tags.begin(), workflow.tags.end(), [&](const std::string& tag) {
    return std::search(tag.begin(), tag.end(), lower_query.begin(), lower_query.end(),
                       same_folded) != tag.end();
  });
}

}  // namespace

std::vector<ActiveWorkflow> compute_active_workflows(const WorkflowGroups& groups,
                                                     const WorkflowType& type,
                                                     const std::vector<std::string>& categories) {
  std::vector<ActiveWorkflow> gathered;
  // A source with no groups adds nothing, which leaves an empty list rather than an error.
  const auto gather_source = [&](WorkflowSource source) {
    if (auto found = groups.find(source); found != groups.end()) {
      gather(found->second, source, gathered);
    }
  };
  switch (type.kind) {
    case WorkflowType::Kind::All:
      for (const auto& [source, tags] : groups) gather(tags, source, gathered);
      break;
    case WorkflowType::Kind::Local:
      gather_source(WorkflowSource::Local);
      break;
    case WorkflowType::Kind::Project:
      gather_source(WorkflowSource::Project);
      break;
    case WorkflowType::Kind::Team:
      gather_source(WorkflowSource::Team);
      break;
    case WorkflowType::Kind::Category:
      // An index past the end, such as 7 with three categories, shows an empty list.
      if (type.category_index >= categories.size()) break;
      for (const auto& [source, tags] : groups) {
        if (auto found = tags.find(categories[type.category_index]); found != tags.end()) {
          for (const SharedWorkflow& workflow : found->second) {
            gathered.push_back({workflow, source, {}, {}});
          }
        }
      }
      break;
  }
  // Folded order puts "Beta" between "alpha" and "delta". Stability keeps equal names in source
  // order, as the groups are a map keyed by source.
  std::stable_sort(gathered.begin(), gathered.end(),
                   [](const ActiveWorkflow& a, const ActiveWorkflow& b) {
                     return name_before(a.workflow->name, b.workflow->name);
                   });
  // std::unique compares neighbours only, so it has to follow the sort, which brings equal names
  // together.
  gathered.erase(std::unique(gathered.begin(), gathered.end(), same_entry), gathered.end());
  // Lowering after the repeats are gone avoids work on entries that would be dropped.
  for (ActiveWorkflow& entry : gathered) {
    ascii_lower_into(entry.workflow->name, entry.lower_name);
    ascii_lower_into(entry.workflow->command, entry.lower_command);
  }
  return gathered;
}

std::vector<WorkflowMatch> filter_workflows(const std::vector<ActiveWorkflow>& active,
                                            std::string_view query) {
  std::vector<WorkflowMatch> kept;
  kept.reserve(active.size());
  std::string lower_query;
  ascii_lower_into(query, lower_query);
  for (std::size_t i = 0; i < active.size(); ++i) {
    // With no query the scores are all 0, so the stable sort below leaves the name order alone.
    if (query.empty()) {
      kept.push_back({i, WorkflowMatchKind::Unfiltered, 0, {}});
      continue;
    }
    const Workflow& workflow = *active[i].workflow;
    std::optional<base::FuzzyMatchResult> name =
        base::match_indices_case_insensitive(active[i].lower_name, query);
    std::optional<base::FuzzyMatchResult> command =
        base::match_indices_case_insensitive(active[i].lower_command, query);
    // The command wins only with a strictly higher score, so a tie is reported as a name match.
    // The kind also tells which text the offsets belong to.
    if (command && (!name || command->score > name->score)) {
      kept.push_back(
          {i, WorkflowMatchKind::Command, command->score, std::move(command->matched_indices)});
    } else if (name) {
      kept.push_back({i, WorkflowMatchKind::Name, name->score, std::move(name->matched_indices)});
    } else if (tag_holds(workflow, lower_query)) {
      // Reached when neither name nor command matched; there are no offsets, since the hit lies in
      // a text the row's name and command don't contain.
      kept.push_back({i, WorkflowMatchKind::Tag, 0, {}});
    }
  }
  // Stable, so that rows with equal scores stay in the order of the active list.
  std::stable_sort(kept.begin(), kept.end(), [](const WorkflowMatch& a, const WorkflowMatch& b) {
    return a.score > b.score;
  });
  return kept;
}

}  // namespace vorn::workflows::view
