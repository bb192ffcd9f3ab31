#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "ui/common/entity_id.h"
#include "ui/common/type_id.h"
#include "ui/elements/element.h"
#include "ui/common/context.h"

namespace vuvodo {

class AppContext;
class MutableAppContext;

// The form in which a window's view map holds a view of any type. Made only by ViewHolder.
class AnyView {
 public:
  virtual ~AnyView() = default;

  virtual AnyRef as_any() const = 0;
  virtual AnyMut as_any_mut() = 0;
  virtual std::string_view ui_name() const = 0;
  virtual ElementBox render(const AppContext& cx) const = 0;
  virtual void on_focus(MutableAppContext& store, WindowId window_id, EntityId view_id) = 0;
  virtual void on_blur(MutableAppContext& store, WindowId window_id, EntityId view_id) = 0;
  virtual Context keymap_context(const AppContext& cx) const = 0;
  // What a window's root view calls its window; none from a view that names no window.
  virtual std::optional<std::string> window_title(const AppContext& cx) const = 0;
};

// The form in which the store's model map holds a model of any type.
class AnyModel {
 public:
  virtual ~AnyModel() = default;

  virtual AnyRef as_any() const = 0;
  virtual AnyMut as_any_mut() = 0;
};

}  // namespace vuvodo
