#pragma once

#include <variant>

#include "app/editor/view/editor_view.h"
#include "ui/core/handles.h"
#include "ui/elements/mouse_state.h"

namespace vorn::notebook {

// Free text.
struct DocumentationBlock {
  vuvodo::ViewHandle<editor::EditorView> editor;
};

// A command with a play button that runs it in the target session.
struct CodeBlock {
  vuvodo::ViewHandle<editor::EditorView> editor;
  vuvodo::MouseStateHandle run_button_state;
};

using Block = std::variant<DocumentationBlock, CodeBlock>;

}  // namespace vorn::notebook
