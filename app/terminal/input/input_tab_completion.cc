/*
 * Handles Tab in the input, from the key press to the text put into the editor or the menu shown.
 * A press either works on the open menu or starts a numbered request, whose answers come back in
 * rounds while generators are still running. Early rounds are held for a short delay and then
 * shown; the complete round inserts a lone match, opens the menu or refreshes the one already
 * open. `tab_requests` makes late rounds of an older request harmless, and editor snapshots reveal
 * that the user typed or moved in the meantime. `suggestions_mode` records what the menu is open
 * for.
 */
#include <algorithm>
#include <utility>

#include "app/config/flag_states.h"
#include "app/services/server/usage_event.h"
#include "app/services/telemetry/telemetry_event.h"
#include "app/terminal/input/ask_with_generators.h"
#include "app/terminal/input/input.h"
#include "base/delay.h"

namespace vorn::terminal::input {
namespace {

// The last selection as (cursor, selection end) byte offsets, the smaller first.
std::pair<std::size_t, std::size_t> last_selection(const editor::EditorView& view,
                                                   const vuvodo::AppContext& cx) {
  // Only the last selection counts when there are several cursors. Its ends may come in either
  // order, so a selection dragged backwards from 8 to 3 still gives (3, 8); an empty one gives the
  // same offset twice.
  const editor::EditorModel& model = view.model(cx);
  const auto [head, tail] = model.selections().back().to_byte_offset(model.buffer(cx));
  return {std::min(head, tail), std::max(head, tail)};
}

void replace_range(const vuvodo::ViewHandle<editor::EditorView>& editor, std::size_t start,
                   std::size_t end, std::string_view text, Input::Cx& cx) {
  const std::pair<std::size_t, std::size_t> range{start, end};
  cx.update_view(editor, [&](editor::EditorView& view, editor::EditorView::Cx& editor_cx) {
    view.insert_at_byte_ranges({&range, 1}, text, editor_cx);
  });
}

// The one result that the typed word is a prefix of, if only one is.
const completion::MatchedSuggestion* single_prefix_match(
    const completion::SuggestionResults& results) {
  // Other kinds of match are not counted, so one prefix match among several fuzzy ones is still
  // the single result. None or two give null. The pointer refers into `results` and is valid only
  // while those are neither moved nor changed.
  const auto is_prefix = [](const completion::MatchedSuggestion& matched) {
    return std::holds_alternative<base::MatchType::Prefix>(matched.match_type.value);
  };
  if (std::ranges::count_if(results.results, is_prefix) != 1) return nullptr;
  return &*std::ranges::find_if(results.results, is_prefix);
}

bool opens_while_typing(const settings::Settings& current) {
  return features::is_enabled(features::FeatureFlag::CompletionsOpenWhileTyping) &&
         current.completions_open_while_typing;
}

}  // namespace

void Input::input_tab(Cx& cx) {
  if (const auto* open = std::get_if<suggestions_mode::TabCompletion>(&suggestions_mode)) {
    const auto [cursor, end] = last_selection(cx.view(editor), cx.app());
    const std::string text = editor_text(cx.app());
    // `substr` throws when its start is past the end of the text, so this mode must not outlive an
    // edit that cuts the line shorter than `replacement_start`. A cursor left of the start counts
    // as nothing typed.
    const std::string_view typed = std::string_view(text).substr(
        open->replacement_start,
        cursor > open->replacement_start ? cursor - open->replacement_start : 0);
    // The menu's rows are the results that fit what is typed.
    const std::optional<std::string> common =
        open->results.common_replacement_prefix(open->results.filter_by_query(typed));
    // With "ch" typed and check_a and check_b in the menu, Tab puts in "check_". Once "check_" is
    // typed the common prefix is no longer than that, so Tab moves the selection down instead. The
    // prefix test prevents rewriting what the user typed, for example when a match differs in
    // case.
    if (common && common->size() > typed.size() && common->starts_with(typed)) {
      replace_range(editor, open->replacement_start, end, *common, cx);
      return;
    }
    cx.update_view(input_suggestions, [](InputSuggestions& menu, InputSuggestions::Cx& menu_cx) {
      menu.select(SelectDirection::Down, menu_cx);
    });
    return;
  }
  if (cursor_positioned_for_completion(cx.app())) {
    open_tab_completions(TabPressed::Pressed, cx);
    return;
  }
  cx.update_view(editor, [](editor::EditorView& view, editor::EditorView::Cx& editor_cx) {
    view.handle_tab(editor_cx);
  });
}

void Input::open_tab_completions(TabPressed pressed, Cx& cx) {
  {
    // The lock is held for these two checks alone; the braces release it before the calls below.
    auto locked = model->lock();
    if (locked->alt_screen_active()) return;
    // Completions belong to a command line still being written, so nothing opens while a command
    // runs.
    if (locked->block_list().active_block().state() != BlockState::BeforeExecution) return;
  }
  if (!is_session_bootstrapped(cx.app())) return;
  const base::Matcher matcher = features::is_enabled(features::FeatureFlag::FuzzyCompletions)
                                    ? base::Matcher::FuzzyFallback
                                    : base::Matcher::CaseInsensitivePrefix;
  std::optional<completion::SessionContext> context = completion_session_context(cx.app());
  if (!context) return;
  // Only an explicit Tab may run the project's own scripts.
  context->runs_project_generators = pressed == TabPressed::Pressed;
  const editor::EditorView& view = cx.view(editor);
  // The request covers the text before the cursor or selection; what follows plays no part in
  // finding matches.
  const std::size_t cursor = view.model(cx.app()).start_byte_index_of_last_selection(cx.app());
  std::string text = editor_text(cx.app()).substr(0, cursor);
  editor::ModelSnapshot snapshot = view.model_snapshot(cx.app());
  // This request takes the place of the older one, and of the ghost text's generator run.
  tab_generators = {};
  ghost_text_generators = {};
  held_tab_answer.reset();
  // The number is raised before asking, which makes callbacks of earlier requests stale at once:
  // after this becomes 8, a round for 7 is turned away in `on_tab_round`.
  const std::uint64_t request = ++tab_requests;
  // The query closure owns its text and its own copy of `command_assist`, so typing done meanwhile
  // does not alter what is being completed. The second closure keeps the snapshot that the answer
  // is later compared with.
  ask_with_generators(
      std::move(*context),
      [assist = command_assist, text = std::move(text),
       matcher](const completion::SessionContext& context) {
        return assist->suggestions(text, context, matcher);
      },
      [request, pressed, snapshot = std::move(snapshot)](
          Input& input, std::optional<completion::SuggestionResults> results, bool complete,
          Cx& cx) {
        return input.on_tab_round(request, pressed, snapshot, std::move(results), complete, cx);
      },
      &Input::tab_generators, /*one_at_a_time=*/false, cx);
}

// Returns false for a request that a newer one has replaced, and true otherwise, even when the
// round is dropped.
bool Input::on_tab_round(std::uint64_t request, TabPressed pressed,
                         const editor::ModelSnapshot& snapshot,
                         std::optional<completion::SuggestionResults> results, bool complete,
                         Cx& cx) {
  if (request != tab_requests) return false;
  if (!complete) {
    // Until the menu is shown each partial round replaces the one before. After that partial
    // rounds are ignored, and the complete one brings the rest.
    if (held_tab_answer) {
      if (!held_tab_answer->shown) held_tab_answer->ready = std::move(results);
      return true;
    }
    held_tab_answer = HeldTabAnswer{request, pressed, std::move(results), snapshot};
    // Only the round that creates the held answer starts the delay. If nothing is ready when it
    // ends there is no second delay, and the complete round opens the menu.
    cx.spawn_local(base::Delay(kTabWaitsForGenerators),
                   [request](Input& input, base::Elapsed, Cx& cx) {
                     input.show_held_tab_answer(request, cx);
                   });
    return true;
  }
  // Read before the reset, which discards the flag.
  const bool shown = held_tab_answer && held_tab_answer->shown;
  held_tab_answer.reset();
  if (!shown) {
    on_tab_autocomplete_results(results, pressed, snapshot, cx);
    return true;
  }
  // The generators' values join the menu that shows what was ready, unless it has closed.
  auto* open = std::get_if<suggestions_mode::TabCompletion>(&suggestions_mode);
  if (open == nullptr || !results) return true;
  // With every answer in there is one match, and the user has typed nothing since: it goes in
  // as it would have had the generators been quicker, so Tab does not depend on their speed.
  if (pressed == TabPressed::Pressed && single_prefix_match(*results) != nullptr &&
      cx.view(editor).model_snapshot(cx.app()) == snapshot) {
    // The mode must be closed first, because inserting a single match returns without touching it
    // and the menu would stay open. `open` points into that mode and may not be used from here on.
    close_input_suggestions(cx);
    on_tab_autocomplete_results(results, pressed, snapshot, cx);
    return true;
  }
  // Only the results are exchanged; the start and the query prefix stay as they were when the menu
  // opened. The menu is then filtered by what is typed now, and closed if the line no longer fits.
  open->results = std::move(*results);
  if (update_tab_completion_menu(cx)) close_input_suggestions(cx);
  return true;
}

void Input::show_held_tab_answer(std::uint64_t request, Cx& cx) {
  // The delay is not cancelled, so it can end after the complete round has cleared the held answer
  // or after a newer Tab has replaced it. In those cases it does nothing.
  if (!held_tab_answer || held_tab_answer->request != request || held_tab_answer->shown) return;
  if (cx.view(editor).model_snapshot(cx.app()) != held_tab_answer->snapshot) {
    // The user typed or moved since: nothing of this request is wanted.
    held_tab_answer.reset();
    tab_generators = {};
    return;
  }
  // Nothing is ready: the menu waits for the generators.
  if (!held_tab_answer->ready || held_tab_answer->ready->results.empty()) return;
  // Set before the menu opens so that the complete round joins this menu instead of starting over.
  // Neither a lone match nor a common prefix is inserted at this point, since values still to come
  // may change both.
  held_tab_answer->shown = true;
  const std::string text = editor_text(cx.app());
  const std::size_t cursor = last_selection(cx.view(editor), cx.app()).first;
  open_tab_completion_menu(*held_tab_answer->ready, text.substr(0, std::min(cursor, text.size())),
                           held_tab_answer->pressed, cx);
}

void Input::on_tab_autocomplete_results(const std::optional<completion::SuggestionResults>& results,
                                        TabPressed pressed, const editor::ModelSnapshot& snapshot,
                                        Cx& cx) {
  // The user typed or moved since the request.
  if (cx.view(editor).model_snapshot(cx.app()) != snapshot) return;
  // No answer at all closes the mode, unlike an empty list of results, which goes on to the menu.
  if (!results) {
    suggestions_mode = suggestions_mode::Closed{};
    cx.notify();
    return;
  }
  const std::size_t start = results->replacement_span.start;
  const completion::MatchedSuggestion* single = single_prefix_match(*results);
  if (single != nullptr && pressed == TabPressed::Pressed) {
    insert_completion_result_into_editor(single->suggestion.replacement, start,
                                         results->closed_quote(), cx);
    cx.notify();
    return;
  }

  const std::string text = editor_text(cx.app());
  const auto [cursor, end] = last_selection(cx.view(editor), cx.app());
  // Taken before the common prefix goes in, so the menu remembers "cat ch" although the line
  // becomes "cat check_". The new line still starts with it, which `update_tab_completion_menu`
  // requires.
  std::string query_prefix = text.substr(0, std::min(cursor, text.size()));
  if (pressed == TabPressed::Pressed) {
    const std::size_t word_length = results->replacement_span.end - start;
    const std::string_view typed =
        std::string_view(text).substr(start, cursor > start ? cursor - start : 0);
    const std::optional<std::string> common = results->common_replacement_prefix(results->results);
    // The common prefix goes in only if it is longer than the word and keeps what stands before
    // the cursor. For "cat ch" the word has length 2 and "check_" has 6, so bytes 4 to 6 are
    // replaced.
    if (common && common->size() > word_length && common->size() >= typed.size() &&
        common->starts_with(typed)) {
      replace_range(editor, start, end, *common, cx);
    }
  }
  open_tab_completion_menu(*results, std::move(query_prefix), pressed, cx);
}

void Input::open_tab_completion_menu(const completion::SuggestionResults& results,
                                     std::string query_prefix, TabPressed pressed, Cx& cx) {
  const std::size_t start = results.replacement_span.start;
  // Cuts the word out of the prefix: a span of 4 to 6 in "cat ch" gives "ch". The start is clamped
  // because `substr` throws past the end. This has to come before `query_prefix` is moved from.
  const std::string query = query_prefix.substr(
      std::min(start, query_prefix.size()),
      results.replacement_span.end > start ? results.replacement_span.end - start : 0);
  // Has to be read before the mode is overwritten. The opening is announced only when the menu was
  // closed, not when it changes its contents.
  const bool opens = std::holds_alternative<suggestions_mode::Closed>(suggestions_mode);
  suggestions_mode = suggestions_mode::TabCompletion{start, std::move(query_prefix), results};
  server::send_usage_event(
      telemetry::events::OpenSuggestionsMenu{
          telemetry::TelemetryInputSuggestionsMode::TabCompletion},
      cx, *server_api);
  cx.update_view(input_suggestions, [&](InputSuggestions& menu, InputSuggestions::Cx& menu_cx) {
    if (opens) menu.announce_opened(menu_cx);
    // Asked for and nothing there: the line stays as it is and the menu says so.
    if (results.results.empty() && pressed == TabPressed::Pressed) {
      menu.show_none(menu_cx);
    } else {
      menu.prefix_search_for_tab_completion(query, results, menu_cx);
    }
  });
  cx.notify();
}

void Input::insert_completion_result_into_editor(std::string_view completion, std::size_t start,
                                                 std::optional<char> closes, Cx& cx) {
  std::size_t end = last_selection(cx.view(editor), cx.app()).second;
  const std::string text = editor_text(cx.app());
  // Steps over a closing quote that the completion brings itself. With the cursor before the last
  // quote of cat 'my f', at offset 9, inserting 'my file' would otherwise leave two quotes.
  // `at_end` is worked out afterwards, so this line still counts as ending there.
  if (closes && completion.ends_with(*closes) && end < text.size() && text[end] == *closes) ++end;
  const bool at_end = end == text.size();
  std::string inserted(completion);
  // The space starts the next argument. It is left out when text follows, when the completion is
  // one the word continues from, and when the menu opens while typing.
  if (at_end && !completion::continues_word(completion) && !opens_while_typing(*settings.read()))
    inserted += ' ';
  replace_range(editor, start, end, inserted, cx);
  server::send_usage_event(telemetry::events::TabSingleResultAutocompletion{}, cx, *server_api);
}

// Returns true when the menu no longer fits the line; closing it is left to the caller.
bool Input::update_tab_completion_menu(Cx& cx) {
  const auto* open = std::get_if<suggestions_mode::TabCompletion>(&suggestions_mode);
  if (open == nullptr) return true;
  const std::string text = editor_text(cx.app());
  const std::size_t cursor = last_selection(cx.view(editor), cx.app()).first;
  // The line must still begin with the text the menu was opened on. Opened at "cat ch", typing an
  // "e" searches for "che", while deleting back to "cat c" puts the cursor at 5, before 6, and
  // ends the menu. The cursor test also keeps the subtraction below from wrapping, given a prefix
  // that reaches the replacement start.
  if (cursor < open->query_prefix.size() || !text.starts_with(open->query_prefix)) return true;
  const std::string query = text.substr(open->replacement_start, cursor - open->replacement_start);
  cx.update_view(input_suggestions, [&](InputSuggestions& menu, InputSuggestions::Cx& menu_cx) {
    menu.prefix_search_for_tab_completion(query, open->results, menu_cx);
  });
  cx.notify();
  return false;
}

bool Input::should_show_completions_by_default(const vuvodo::AppContext& cx) const {
  // The length is in bytes, so a single character of two bytes is already enough.
  return opens_while_typing(*settings.read()) && editor_text(cx).size() >= 2 &&
         cx.view(editor).model(cx).single_cursor_at_buffer_end(cx);
}

}  // namespace vorn::terminal::input
