#include <utility>

#include "app/terminal/input/input.h"

namespace vorn::terminal::input {

void Input::maybe_generate_autosuggestion(Cx& cx) {
  if (!settings.read().autosuggestions) return;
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

  std::optional<CompletionContext> context = completion_session_context(cx.app());
  if (!context) return;
  cx.spawn(
      [assist = command_assist, text, context = std::move(*context)]() mutable {
        std::optional<std::string> proposal = assist->complete_line(text, context);
        return std::make_pair(std::move(text), std::move(proposal));
      },
      [](Input& input, std::pair<std::string, std::optional<std::string>> answer, Cx& cx) {
        input.on_autosuggestion_result(answer.first, answer.second, cx);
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
