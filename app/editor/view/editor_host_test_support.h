#pragma once

// For tests that put an editor view in a window: the window's root view and the settings.

#include <cmath>

#include "app/editor/view/editor_view.h"
#include "app/settings/fonts/builtin_font_families.h"
#include "app/settings/settings.h"
#include "base/fatal.h"
#include "ui/core/app.h"
#include "ui/elements/child_view.h"
#include "ui/elements/constrained_box.h"
#include "ui/elements/flex.h"
#include "ui/elements/size_constraint.h"

namespace vorn::editor::testing {

// The window's root: the editor in a box of a fixed size at the top-left corner.
struct EditorHost {
  using Event = int;
  static std::string_view ui_name() { return "EditorHost"; }
  vuvodo::ElementBox render(const vuvodo::AppContext&) const {
    const vuvodo::SizeConstraint constraint =
        auto_height ? vuvodo::SizeConstraint{{size.x, 0}, {size.x, vuvodo::kUnbounded}}
                    : vuvodo::SizeConstraint::strict(size);
    return vuvodo::boxed(vuvodo::Flex::column().with_child(vuvodo::boxed(
        vuvodo::ConstrainedBox(constraint, vuvodo::boxed(vuvodo::ChildView(editor.id()))))));
  }
  vuvodo::ViewHandle<EditorView> editor;
  vuvodo::Vector2F size;
  // The editor is offered all the height there is.
  bool auto_height = false;
};

// The default settings, with the built-in fonts loaded into the App's font cache.
inline settings::Settings editor_settings(const vuvodo::App& app) {
  auto fonts = app.update([](vuvodo::MutableAppContext& store) { return store.font_cache; });
  base::Result<BuiltinFontFamilies> families = load_builtin_font_families(*fonts);
  if (!families) base::fatal("the built-in fonts should load");
  return settings::Settings::create({families->monospace, families->ui, families->rubik},
                                    user_config::VornConfig{});
}

}  // namespace vorn::editor::testing
