#include <utility>

#include "app/terminal/input/ask_with_generators.h"
#include "app/terminal/input/input.h"

namespace vorn::terminal::input {

void Input::maybe_generate_autosuggestion(Cx& cx) {
  // The ghost text of an older text no longer needs its generator.
  ghost_text_generators = {};
  // Read in place: this runs on every edit, and the settings are large to copy.
  const bool enabled = settings.read()->autosuggestions;
  if (!enabled) return;
  const std::optional<editor::AutosuggestionState>& state = cx.view(editor).autosuggestion_state();
  if (state && state->ghost_text) return;
  std::string text = editor_text(cx.app());
  if (text.empty() || !active_session || !active_session->session_id) return;

  // The newest command that continues the text, byte for byte.
  const std::vector<std::string_view> commands = session_commands(cx.app());
  for (auto command = commands.rbegin(); command != commands.rend(); ++command) {
    if (command->starts_with(text)) {
      on_autosuggestion_result(text, std::string(*command), cx);
      return;
    }
  }

  std::optional<completion::SessionContext> context = completion_session_context(cx.app());
  if (!context) return;
  // One generator run at a time: a keystroke comes sooner than most of them end.
  ask_with_generators(
      std::move(*context),
      [assist = command_assist,
       text](const completion::SessionContext& context) -> std::optional<std::string> {
        const auto results = assist->suggestions(text, context, base::Matcher::ExactPrefix);
        if (!results || results->results.empty()) return std::nullopt;
        return text.substr(0, results->replacement_span.start) +
               results->results.front().suggestion.replacement;
      },
      [text, version = buffer_version](Input& input, std::optional<std::string> proposal,
                                       bool complete, Cx& cx) {
        // Made for an older text: a late answer never paints stale ghost text.
        if (version != input.buffer_version) return false;
        if (complete) input.on_autosuggestion_result(text, proposal, cx);
        return true;
      },
      &Input::ghost_text_generators, /*one_at_a_time=*/true, cx);
}

void Input::on_autosuggestion_result(const std::string& text,
                                     const std::optional<std::string>& proposal, Cx& cx) {
  // An answer for text the user has since changed is stale.
  if (editor_text(cx.app()) != text) return;
  if (!proposal || !proposal->starts_with(text)) return;
  cx.update_view(editor, [&](editor::EditorView& view, editor::EditorView::Cx& editor_cx) {
    view.set_autosuggestion(proposal->substr(text.size()), editor_cx);
  });
}

}  // namespace vorn::terminal::input
