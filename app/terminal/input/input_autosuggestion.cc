#include <utility>

#include "app/terminal/input/input.h"

namespace vorn::terminal::input {

void Input::maybe_generate_autosuggestion(Cx& cx) {
  // Read in place: this runs on every edit, and the settings are large to copy.
  const bool enabled =
      settings.read_with([](const settings::Settings& current) { return current.autosuggestions; });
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
  cx.spawn(
      [assist = command_assist, text, context = std::move(*context),
       version = buffer_version]() mutable {
        std::optional<std::string> proposal;
        const auto results = assist->suggestions(text, context, base::Matcher::ExactPrefix);
        if (results && !results->results.empty()) {
          proposal = text.substr(0, results->replacement_span.start) +
                     results->results.front().suggestion.replacement;
        }
        return std::make_tuple(version, std::move(text), std::move(proposal));
      },
      [](Input& input, std::tuple<std::uint64_t, std::string, std::optional<std::string>> answer,
         Cx& cx) {
        // Made for an older text: a late answer never paints stale ghost text.
        if (std::get<0>(answer) != input.buffer_version) return;
        input.on_autosuggestion_result(std::get<1>(answer), std::get<2>(answer), cx);
      });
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
