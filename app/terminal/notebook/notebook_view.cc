/*
 * Holds the notebook's behaviour: every editor it makes, for the title or a block, reports to one
 * event handler. Enter and Cmd+Enter there append blocks, while an edit in a code block has its
 * control characters replaced by visible pictures. Running a block reads that same buffer back and
 * passes the text to the target, so what runs is what is shown.
 */
#include "app/terminal/notebook/notebook_view.h"

#include <algorithm>
#include <utility>

#include "app/editor/buffer.h"
#include "base/control_pictures.h"
#include "ui/core/action_registry.h"

namespace vorn::notebook {
namespace {

// A command's line breaks and tabs are its layout, not hidden input.
constexpr std::string_view kKeptControls = "\n\t";
constexpr float kTitleFontSize = 27;

}  // namespace

// Static because `create` needs the title's editor before a NotebookView exists. Each call makes a
// fresh buffer, so no two editors share text.
vuvodo::ViewHandle<editor::EditorView> NotebookView::add_editor(
    std::optional<float> font_size, const watch::Receiver<settings::Settings>& settings,
    const watch::Receiver<settings::Lifecycle>& lifecycle, Cx& cx) {
  auto buffer = cx.add_model<editor::Buffer>(
      [](vuvodo::ModelContext<editor::Buffer>&) { return editor::Buffer(0, ""); });
  auto view = cx.add_typed_action_view<editor::EditorView>([&](editor::EditorView::Cx& editor_cx) {
    // Up, Down and the tabs come back as events, which the notebook ignores.
    return editor::EditorView::for_buffer(buffer, font_size, settings, lifecycle,
                                          /*navigation_as_events=*/true, editor_cx);
  });
  // The emitter is passed along so that one handler can tell which editor was edited.
  cx.subscribe_to_view(
      view, [](NotebookView& notebook, const vuvodo::ViewHandle<editor::EditorView>& emitter,
               const editor::EditorViewEvent& event,
               Cx& cx) { notebook.handle_editor_event(emitter, event, cx); });
  return view;
}

NotebookView NotebookView::create(watch::Receiver<settings::Settings> settings,
                                  watch::Receiver<settings::Lifecycle> lifecycle, Cx& cx) {
  auto title = add_editor(kTitleFontSize, settings, lifecycle, cx);
  // An empty title shows the word as ghost text.
  cx.update_view(title, [](editor::EditorView& editor, editor::EditorView::Cx& editor_cx) {
    editor.set_autosuggestion("Untitled", editor_cx);
  });
  // Must come before the return below, which moves `settings` away.
  settings.notify_view_on_change(cx);
  return NotebookView{std::move(title), std::move(settings), std::move(lifecycle), {}, nullptr};
}

// Appends at the end whichever editor had the focus. The font size is read once, when the block is
// made.
void NotebookView::add_block(bool is_code, Cx& cx) {
  const float font_size = settings.read()->ui_font_size;
  auto editor = add_editor(font_size, settings, lifecycle, cx);
  if (is_code) {
    blocks.emplace_back(CodeBlock{std::move(editor), vuvodo::MouseStateHandle()});
  } else {
    blocks.emplace_back(DocumentationBlock{std::move(editor)});
  }
  cx.notify();
}

void NotebookView::handle_editor_event(const vuvodo::ViewHandle<editor::EditorView>& emitter,
                                       const editor::EditorViewEvent& event, Cx& cx) {
  if (std::holds_alternative<editor::view_event::Edited>(event)) {
    show_control_pictures(emitter, cx);
  } else if (std::holds_alternative<editor::view_event::Enter>(event)) {
    add_block(false, cx);
  } else if (std::holds_alternative<editor::view_event::CmdEnter>(event)) {
    add_block(true, cx);
  }
}

// Compares view ids to find out whether the editor belongs to a code block; the title and
// documentation blocks keep their text as it is.
void NotebookView::show_control_pictures(const vuvodo::ViewHandle<editor::EditorView>& editor,
                                         Cx& cx) {
  const bool is_code_editor = std::any_of(blocks.begin(), blocks.end(), [&](const Block& block) {
    const auto* code = std::get_if<CodeBlock>(&block);
    return code != nullptr && code->editor.id() == editor.id();
  });
  if (!is_code_editor) return;
  const std::string text = cx.view(editor).buffer_text(cx.app());
  // Ordinary edits stop here, so the buffer is rewritten only when there is something to replace.
  if (!base::has_control_character(text, kKeptControls)) return;
  // Escape, 0x1b, becomes the single character U+241B, for example, while line breaks and tabs
  // stay.
  const std::string visible = base::with_control_pictures(text, kKeptControls);
  cx.update_view(editor, [&](editor::EditorView& view, editor::EditorView::Cx& editor_cx) {
    view.replace_buffer_text_silently(visible, editor_cx);
  });
}

void NotebookView::handle_action(const NotebookAction& action, Cx& cx) {
  // Must precede the lookup, as operator[] does not check its range: with three blocks, index 7
  // ends here. A documentation block passes this check and stops at the next one.
  if (action.execute_block >= blocks.size()) return;
  const auto* code = std::get_if<CodeBlock>(&blocks[action.execute_block]);
  if (code == nullptr || !target_input) return;
  // Exactly the text the block shows, through the target's own checks.
  const std::string command = cx.view(code->editor).buffer_text(cx.app());
  target_input->try_execute_command(command, cx.app());
}

}  // namespace vorn::notebook
