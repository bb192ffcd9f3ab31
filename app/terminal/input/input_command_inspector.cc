#include <fmt/format.h>

#include <utility>

#include "app/config/flag_states.h"
#include "app/terminal/input/input.h"
#include "ui/ui_components/accessibility_announcement.h"

namespace vorn::terminal::input {
namespace {

using vuvodo::ui_components::accessibility_content;
using vuvodo::ui_components::AccessibilityRole;

}  // namespace

void Input::show_x_ray_at_offset(std::size_t offset, bool announce, Cx& cx) {
  if (!features::is_enabled(features::FeatureFlag::CommandXRay)) return;
  std::optional<completion::SessionContext> context = completion_session_context(cx.app());
  if (!context) return;
  // Describing may run generators: never on the main thread, and the answer is dropped when
  // the text has changed meanwhile.
  cx.spawn(
      [assist = command_assist, text = editor_text(cx.app()), offset, context = std::move(*context),
       version = buffer_version] {
        return std::make_pair(version, assist->describe(text, offset, context));
      },
      [announce](Input& input,
                 std::pair<std::uint64_t, std::optional<completion::CommandDescription>> answer,
                 Cx& cx) {
        if (answer.first != input.buffer_version) return;
        if (!answer.second) {
          input.command_x_ray.reset();
          cx.notify();
          return;
        }
        input.command_x_ray =
            std::make_shared<const completion::CommandDescription>(std::move(*answer.second));
        const completion::CommandDescription& found = *input.command_x_ray;
        if (announce) {
          const std::string spoken =
              found.description ? fmt::format("Command inspector triggered for {}, {}", found.token,
                                              *found.description)
                                : fmt::format("Command inspector triggered for {}", found.token);
          cx.app().announce_action(accessibility_content(spoken, "", AccessibilityRole::Action));
        }
        cx.notify();
        cx.update_view(input.editor, [&](editor::EditorView& view, editor::EditorView::Cx& ecx) {
          view.set_command_x_ray(editor::CommandXRay{{found.start, found.end}});
          ecx.notify();
        });
        cx.notify();
      });
}

}  // namespace vorn::terminal::input
