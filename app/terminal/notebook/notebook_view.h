#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "app/editor/view/editor_view.h"
#include "app/settings/lifecycle.h"
#include "app/settings/settings.h"
#include "app/settings/watch/channel.h"
#include "app/terminal/notebook/command_target.h"
#include "app/terminal/notebook/notebook_action.h"
#include "app/terminal/notebook/notebook_block.h"
#include "ui/core/view_context.h"
#include "ui/elements/element.h"

namespace vorn::notebook {

// A title and a column of blocks, each an editor: documentation blocks hold free text, code
// blocks a command that their play button runs in the target session. Enter in any of its
// editors appends a documentation block, Cmd+Enter a code block.
class NotebookView {
 public:
  using Event = int;
  using Action = NotebookAction;
  using Cx = vuvodo::ViewContext<NotebookView>;

  static constexpr std::string_view kEmptyHint =
      "Press Enter to create a documentation block, or Cmd + Enter to create a code block";

  static NotebookView create(watch::Receiver<settings::Settings> settings,
                             watch::Receiver<settings::Lifecycle> lifecycle, Cx& cx);

  static std::string_view ui_name() { return "NotebookView"; }
  vuvodo::ElementBox render(const vuvodo::AppContext& cx) const;
  void handle_action(const NotebookAction& action, Cx& cx);

  void add_block(bool is_code, Cx& cx);
  void handle_editor_event(const vuvodo::ViewHandle<editor::EditorView>& emitter,
                           const editor::EditorViewEvent& event, Cx& cx);
  // Code blocks run in this target from now on.
  void set_target_input(std::unique_ptr<CommandTarget> target) { target_input = std::move(target); }

  vuvodo::ViewHandle<editor::EditorView> title_editor;
  watch::Receiver<settings::Settings> settings;
  watch::Receiver<settings::Lifecycle> lifecycle;
  std::vector<Block> blocks;
  std::unique_ptr<CommandTarget> target_input;

 private:
  // A code block shows the command it runs: control characters as their pictures.
  void show_control_pictures(const vuvodo::ViewHandle<editor::EditorView>& editor, Cx& cx);
  static vuvodo::ViewHandle<editor::EditorView> add_editor(
      std::optional<float> font_size, const watch::Receiver<settings::Settings>& settings,
      const watch::Receiver<settings::Lifecycle>& lifecycle, Cx& cx);
};

}  // namespace vorn::notebook
