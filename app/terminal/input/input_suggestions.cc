#include "app/terminal/input/input_suggestions.h"

#include <algorithm>
#include <utility>

#include "app/settings/theme/element_fill.h"
#include "app/terminal/input/input_layout.h"
#include "base/control_pictures.h"
#include "base/fuzzy_match.h"
#include "ui/elements/container.h"
#include "ui/elements/flex.h"
#include "ui/elements/text.h"
#include "ui/ui_components/accessibility_announcement.h"

namespace vorn::terminal::input {
namespace {

using vuvodo::ui_components::accessibility_content;
using vuvodo::ui_components::AccessibilityRole;

constexpr float kRowLineHeightRatio = 1.2f;
constexpr float kRowVerticalPadding = 4;
constexpr float kRowHorizontalPadding = 8;

std::string_view trim(std::string_view text) {
  constexpr std::string_view kBlank = " \t\n\r\f\v";
  const std::size_t start = text.find_first_not_of(kBlank);
  if (start == std::string_view::npos) return {};
  return text.substr(start, text.find_last_not_of(kBlank) - start + 1);
}

}  // namespace

std::string_view debug_text(SuggestionKind kind) {
  return kind == SuggestionKind::Prefix ? "Prefix" : "Fuzzy";
}

std::string debug_text(const SuggestionsEvent& event) {
  struct Name {
    std::string operator()(const suggestions_event::Confirmed& confirmed) const {
      return fmt::format("Confirmed({:?}, {})", confirmed.text, debug_text(confirmed.kind));
    }
    std::string operator()(const suggestions_event::Dismissed&) const { return "Dismissed"; }
    std::string operator()(const suggestions_event::Selected& selected) const {
      return fmt::format("Selected({:?})", selected.text);
    }
  };
  return std::visit(Name{}, event);
}

InputSuggestions InputSuggestions::create(watch::Receiver<settings::Settings> settings, Cx& cx) {
  settings.notify_view_on_change(cx);
  return InputSuggestions(std::move(settings));
}

void InputSuggestions::set_items(std::vector<SuggestionItem> items, Cx& cx) {
  items_ = std::move(items);
  selected_.reset();
  wrap_ = false;
  if (!items_.empty()) select_index(items_.size() - 1, cx);
  cx.notify();
}

void InputSuggestions::prefix_search(std::string_view query,
                                     const std::vector<std::string_view>& texts, Cx& cx) {
  const std::string_view prefix = trim(query);
  std::vector<SuggestionItem> kept;
  for (std::string_view text : texts) {
    if (text.starts_with(prefix)) kept.push_back({std::string(trim(text)), SuggestionKind::Prefix});
  }
  set_items(std::move(kept), cx);
}

void InputSuggestions::fuzzy_substring_search(std::string_view query,
                                              const std::vector<std::string_view>& texts, Cx& cx) {
  const std::string_view pattern = trim(query);
  struct Scored {
    std::int64_t score;
    std::size_t order;
    std::string_view text;
  };
  std::vector<Scored> scored;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    if (auto match = base::match_indices_case_insensitive(texts[i], pattern)) {
      scored.push_back({match->score, i, texts[i]});
    }
  }
  // Best last, next to the input; among equals the newer entry is nearer.
  std::stable_sort(scored.begin(), scored.end(),
                   [](const Scored& a, const Scored& b) { return a.score < b.score; });
  std::vector<SuggestionItem> kept;
  kept.reserve(scored.size());
  for (const Scored& entry : scored)
    kept.push_back({std::string(entry.text), SuggestionKind::Fuzzy});
  set_items(std::move(kept), cx);
}

void InputSuggestions::select(SelectDirection direction, Cx& cx) {
  if (items_.empty()) return;
  const std::size_t last = items_.size() - 1;
  const std::size_t current = selected_.value_or(last);
  if (direction == SelectDirection::Up) {
    if (current > 0) {
      select_index(current - 1, cx);
    } else if (wrap_) {
      select_index(last, cx);
    } else {
      select_index(0, cx);
    }
    return;
  }
  if (current < last) {
    select_index(current + 1, cx);
  } else if (wrap_) {
    select_index(0, cx);
  } else {
    dismiss(cx);
  }
}

void InputSuggestions::select_index(std::size_t index, Cx& cx) {
  if (index >= items_.size()) return;
  selected_ = index;
  cx.emit(suggestions_event::Selected{items_[index].text});
  cx.app().announce_action(accessibility_content(base::with_control_pictures(items_[index].text),
                                                 "", AccessibilityRole::MenuItem));
  cx.notify();
}

void InputSuggestions::confirm(Cx& cx) {
  const SuggestionItem* item = selected_item();
  if (item == nullptr) return;
  cx.app().announce_action(
      accessibility_content(fmt::format("Selected {}.", base::with_control_pictures(item->text)),
                            "", AccessibilityRole::MenuItem));
  cx.emit(suggestions_event::Confirmed{item->text, item->kind});
}

void InputSuggestions::dismiss(Cx& cx) {
  cx.app().announce_action(
      accessibility_content("Closed suggestions.", "", AccessibilityRole::Menu));
  cx.emit(suggestions_event::Dismissed{});
}

vuvodo::ElementBox InputSuggestions::render(const vuvodo::AppContext&) const {
  const settings::Settings settings = settings_.read();
  const theme::VornTheme& theme = settings.ui_builder.theme;
  const theme::Fill surface = settings.ui_builder.overlay_background();
  const float row_height = settings.font_size * kRowLineHeightRatio + 2 * kRowVerticalPadding;
  const auto rows_that_fit =
      std::max<std::size_t>(1, static_cast<std::size_t>(kSuggestionsMenuMaxHeight / row_height));
  // The rows around the selection that fit, ending at it when it is far down the list.
  const std::size_t anchor = selected_.value_or(items_.empty() ? 0 : items_.size() - 1);
  const std::size_t end = std::min(items_.size(), std::max(anchor + 1, rows_that_fit));
  const std::size_t begin = end > rows_that_fit ? end - rows_that_fit : 0;

  vuvodo::Flex column = vuvodo::Flex::column();
  for (std::size_t i = begin; i < end; ++i) {
    const bool selected = selected_ == i;
    const theme::Fill background =
        selected ? theme.accent.with_opacity(40) : theme::Fill::solid(base::ColorU{0, 0, 0, 0});
    const theme::Fill text_color =
        theme.main_text_color(selected ? surface.blend(background) : surface);
    column.add_child(vuvodo::boxed(
        vuvodo::Container(
            vuvodo::boxed(vuvodo::Text(base::with_control_pictures(items_[i].text),
                                       settings.monospace_font_family, settings.font_size)
                              .with_color(text_color.into_solid())
                              .with_line_height_ratio(kRowLineHeightRatio)))
            .with_padding({.top = kRowVerticalPadding,
                           .left = kRowHorizontalPadding,
                           .bottom = kRowVerticalPadding,
                           .right = kRowHorizontalPadding})
            .with_background(theme::to_element_fill(background))));
  }
  return vuvodo::boxed(std::move(column));
}

}  // namespace vorn::terminal::input
