#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "base/color.h"
#include "ui/elements/element.h"
#include "ui/fonts/cache.h"
#include "ui/fonts/font_id.h"
#include "ui/fonts/properties.h"
#include "ui/text_layout/clip_direction.h"
#include "ui/text_layout/line.h"
#include "ui/text_layout/style_run.h"
#include "ui/text_layout/text_style.h"

namespace vuvodo {

struct Highlight {
  fonts::Properties properties;
  TextStyle text_style;
};

// A highlight over some characters (Unicode scalar values, not bytes), given in ascending
// order.
struct HighlightedRange {
  Highlight highlight;
  std::vector<size_t> highlight_indices;
};

// One string, on one line or soft-wrapped, in a font family with highlighted characters; a line
// break in the string starts a new line. Takes no input.
class Text final : public SizedElement {
 public:
  Text(std::string text, fonts::FamilyId family_id, float font_size)
      : text_(std::move(text)), family_id_(family_id), font_size_(font_size) {}

  Text with_properties(fonts::Properties properties) && {
    properties_ = properties;
    return std::move(*this);
  }
  Text with_color(base::ColorU color) && {
    color_ = color;
    return std::move(*this);
  }
  Text with_line_height_ratio(float ratio) && {
    line_height_ratio_ = ratio;
    return std::move(*this);
  }
  // A single line too tall for its constraint is shrunk down to this size before it is dropped.
  Text with_min_font_size(float size) && {
    min_font_size_ = size;
    return std::move(*this);
  }
  Text with_soft_wrap(bool soft_wrap) && {
    soft_wrap_ = soft_wrap;
    return std::move(*this);
  }
  Text with_clip_direction(text_layout::ClipDirection direction) && {
    clip_direction_ = direction;
    return std::move(*this);
  }
  Text with_highlights(std::vector<HighlightedRange> highlights) && {
    highlights_ = std::move(highlights);
    return std::move(*this);
  }
  // Appends `text` highlighted with the properties and foreground colour.
  Text add_text_with_highlights(std::string text, fonts::Properties properties,
                                base::ColorU color) &&;

  Vector2F layout(SizeConstraint constraint, LayoutContext& cx, const AppContext& app) override;
  void paint(Vector2F origin, PaintContext& cx, const AppContext& app) override;
  bool dispatch_event(const DispatchedEvent& /*event*/, EventContext& /*cx*/,
                      const AppContext& /*app*/) override {
    return false;
  }

  // The text's style runs: unhighlighted stretches in the base font between the highlights.
  std::vector<text_layout::StyleRun> style_runs(fonts::Cache& font_cache) const;

 private:
  using LaidOut = std::variant<std::monostate, std::shared_ptr<const text_layout::Line>,
                               std::shared_ptr<const text_layout::TextFrame>>;

  std::string text_;
  fonts::FamilyId family_id_;
  float font_size_;
  float line_height_ratio_ = 1.2f;
  std::optional<float> min_font_size_;
  fonts::Properties properties_;
  base::ColorU color_{0, 0, 0, 255};
  bool soft_wrap_ = false;
  text_layout::ClipDirection clip_direction_ = text_layout::ClipDirection::End;
  std::vector<HighlightedRange> highlights_;
  LaidOut laid_out_;
};

}  // namespace vuvodo
