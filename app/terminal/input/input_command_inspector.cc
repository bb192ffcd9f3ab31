#include <fmt/format.h>

#include <utility>

#include "app/config/flag_states.h"
#include "app/terminal/input/ask_with_generators.h"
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
  // Describing may need generators: never on the main thread, and the answer is dropped when
  // the text has changed meanwhile.
  inspector_generators = {};
  ask_with_generators(
      std::move(*context),
      [assist = command_assist, text = editor_text(cx.app()),
       offset](const completion::SessionContext& context) {
        return assist->describe(text, offset, context);
      },
      [announce, version = buffer_version](Input& input,
                                           std::optional<completion::CommandDescription> answer,
                                           bool complete, Cx& cx) {
        if (version != input.buffer_version) return false;
        if (!complete) return true;
        if (!answer) {
          input.command_x_ray.reset();
          cx.notify();
          return true;
        }
        input.command_x_ray =
            std::make_shared<const completion::CommandDescription>(std::move(*answer));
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
        return true;
      },
      &Input::inspector_generators, /*one_at_a_time=*/true, cx);
}

}  // namespace vorn::terminal::input
