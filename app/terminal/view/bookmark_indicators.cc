/*
 * Places and draws the small bookmark marks and builds the preview of a bookmarked block. The
 * positions are plain arithmetic on line counts, apart from any element. For the preview, the
 * texts are first extracted from the block into a plain struct and then laid out as a column
 * inside nested containers. A click on a mark only dispatches a JumpToBookmark action with the
 * block's index.
 */
#include "app/terminal/view/bookmark_indicators.h"

#include <fmt/format.h>

#include <algorithm>
#include <boost/algorithm/string/trim.hpp>
#include <cmath>
#include <string>

#include "app/settings/theme/element_fill.h"
#include "app/terminal/elements/terminal_action.h"
#include "app/terminal/elements/theme_opacities.h"
#include "app/terminal/view/command_summary.h"
#include "ui/elements/constrained_box.h"
#include "ui/elements/container.h"
#include "ui/elements/flex.h"
#include "ui/elements/hoverable.h"
#include "ui/elements/rect.h"

namespace vorn::terminal {

namespace {

constexpr float kIndicatorSpacing = 8;
constexpr vuvodo::Vector2F kIndicatorSize{15, 4};
constexpr float kDimmedIndicator = 0.48f;
constexpr float kPreviewWidth = 476;
constexpr float kPreviewMaxHeight = 150;
constexpr float kPreviewPadding = 16;
constexpr float kPreviewCornerRadius = 6;
constexpr float kSmallTextScale = 0.9f;
// Outputs this long show only their last two lines.
constexpr size_t kLongOutputLines = 4;

// Scales the colour channels and leaves alpha alone, so the mark gets darker, not more
// transparent. Rounding is upwards: 255 * 0.48 = 122.4 becomes 123, and only a zero channel stays
// zero.
base::ColorU dimmed(base::ColorU color) {
  auto scale = [](uint8_t channel) {
    return static_cast<uint8_t>(std::clamp(std::ceil(channel * kDimmedIndicator), 0.0f, 255.0f));
  };
  return {scale(color.r), scale(color.g), scale(color.b), color.a};
}

// Returns at least one entry, since an empty text gives one empty line. A trailing newline would
// add an empty last line, which is why the caller passes trimmed text.
std::vector<std::string> split_lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (true) {
    const size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return lines;
    start = end + 1;
  }
}

// Trims both ends, so blank lines around the output don't count towards its length; the
// indentation of the first line goes too.
std::string trimmed_text(const BlockGrid& grid) {
  return boost::algorithm::trim_copy(grid.contents_to_string(false, std::nullopt));
}

// The wrap flag picks the component: wrappable text when set, a plain span otherwise. Both share
// the terminal's monospace font and the style built here.
vuvodo::ElementBox preview_text(const settings::Settings& settings, std::string text,
                                float font_size, const theme::Fill& color, bool bold, bool wrap) {
  vuvodo::ui_components::UiComponentStyles style;
  style.font_family_id = settings.monospace_font_family;
  style.font_size = font_size;
  style.font_color = color.into_solid();
  if (bold) style.font_weight = vuvodo::fonts::Weight::Bold;
  auto component = wrap ? settings.ui_builder.wrappable_text(std::move(text), true)
                        : settings.ui_builder.span(std::move(text));
  return vuvodo::boxed(std::move(component).with_style(style).build());
}

}  // namespace

std::vector<float> bookmark_indicator_tops(float visible_height, float total_lines,
                                           const std::vector<float>& lines_above) {
  std::vector<float> tops;
  tops.reserve(lines_above.size());
  float previous = 0;
  for (size_t i = 0; i < lines_above.size(); ++i) {
    // A block's share of the lines becomes the same share of the height: with height 400 and 100
    // lines in total, 10 lines above give 40.
    const float raw = visible_height * lines_above[i] / total_lines;
    // No lines at all make this 0 / 0, a NaN. It needs its own branch because std::max with NaN as
    // first argument returns the NaN, which would then spread to the later marks through previous.
    // Otherwise close marks are spread out: after a top at 40, a raw 44 becomes 48.
    float y = std::isnan(raw) ? previous + kIndicatorSpacing
                              : std::max(raw, previous + kIndicatorSpacing);
    const float still_to_come = static_cast<float>(lines_above.size() - i - 1);
    const float room_below = kIndicatorSpacing * still_to_come;
    if (visible_height - (y + kIndicatorSpacing) < room_below &&
        previous < visible_height - room_below) {
      y = visible_height - room_below;
    }
    tops.push_back(y);
    previous = y;
  }
  return tops;
}

vuvodo::ElementBox create_bookmark_indicator(BlockIndex index,
                                             const vuvodo::MouseStateHandle& hover_state,
                                             const settings::Settings& settings) {
  const base::ColorU accent = settings.theme.accent.into_solid();
  return vuvodo::boxed(
      vuvodo::Hoverable(hover_state, [&](const vuvodo::MouseState& state) {
        return vuvodo::ConstrainedBox(vuvodo::SizeConstraint::strict(kIndicatorSize),
                                      vuvodo::Rect().with_background(vuvodo::Fill::solid(
                                          state.is_hovered ? accent : dimmed(accent))));
      }).on_click([index](vuvodo::EventContext& cx, const vuvodo::AppContext&, vuvodo::Vector2F) {
        cx.dispatch_typed_action(TerminalAction(terminal_action::JumpToBookmark{index}));
      }));
}

BookmarkPreviewText bookmark_preview_text(const Block& block) {
  BookmarkPreviewText text;
  text.directory = block.pwd;
  text.command = command_summary(block);
  text.output = trimmed_text(block.output_grid);
  const std::vector<std::string> output = split_lines(text.output);
  // Three lines are shown whole; four become a note of 2 omitted lines and the last two. The
  // threshold also keeps the subtractions of 2 below from wrapping around.
  if (output.size() >= kLongOutputLines) {
    text.omitted_note = fmt::format("({} lines omitted)...", output.size() - 2);
    // The split lines are copies, so text.output can be overwritten while they are read.
    text.output = output[output.size() - 2] + "\n" + output.back();
  }
  return text;
}

vuvodo::ElementBox render_bookmark_preview(const Block& block, const settings::Settings& settings) {
  const theme::VornTheme& theme = settings.theme;
  const theme::Fill overlay = settings.ui_builder.overlay_background();
  const float fs = settings.font_size;
  const theme::Fill main = theme.main_text_color(overlay);
  const theme::Fill sub = theme.sub_text_color(overlay);

  // Not const, because its strings are moved into the elements below; each is used once, and the
  // optional ones only after a check.
  BookmarkPreviewText text = bookmark_preview_text(block);
  vuvodo::Flex column = vuvodo::Flex::column();
  if (text.directory) {
    column.add_child(preview_text(settings, std::move(*text.directory), kSmallTextScale * fs, main,
                                  false, false));
  }
  column.add_child(vuvodo::boxed(
      vuvodo::Container(preview_text(settings, std::move(text.command), fs, main, true, false))
          .with_padding({10, 0, 0, 0})));
  if (text.omitted_note) {
    column.add_child(
        vuvodo::boxed(vuvodo::Container(preview_text(settings, std::move(*text.omitted_note),
                                                     kSmallTextScale * fs, sub, false, false))
                          .with_padding({10, 0, 0, 0})));
  }
  // The output is the only text that wraps; the directory, the command and the note are plain
  // spans.
  column.add_child(vuvodo::boxed(
      vuvodo::Container(preview_text(settings, std::move(text.output), fs, main, false, true))
          .with_padding({5, 0, 0, 0})));

  // The fallback passed for the strength of the black shade is 10 with Lighter theme details and
  // 20 with any other kind.
  const uint8_t search_percent =
      theme.detail(&theme::CustomDetails::voltron_search,
                   std::holds_alternative<theme::Lighter>(theme.details) ? 10 : 20);
  vuvodo::Container padded = vuvodo::Container(vuvodo::boxed(std::move(column)))
                                 .with_padding(vuvodo::Insets::uniform(kPreviewPadding));
  vuvodo::Container shaded =
      vuvodo::Container(vuvodo::boxed(std::move(padded)))
          .with_background(
              vuvodo::Fill::solid(at_opacity(base::ColorU{0, 0, 0, 255}, search_percent)))
          .with_corner_radius(vuvodo::CornerRadius::pixels(kPreviewCornerRadius));
  // Equal minimum and maximum fix the width at 476, while the height follows the content up to
  // 150. The padding lies inside this box, so the text gets at most 476 - 32 = 444 by 150 - 32 =
  // 118.
  vuvodo::ConstrainedBox sized(
      vuvodo::SizeConstraint{{kPreviewWidth, 0}, {kPreviewWidth, kPreviewMaxHeight}},
      std::move(shaded));
  // The outer container paints the overlay colour under the translucent shade. Both use the same
  // corner radius, so the shade's corners follow the outer ones.
  return vuvodo::boxed(vuvodo::Container(vuvodo::boxed(std::move(sized)))
                           .with_background(theme::to_element_fill(overlay))
                           .with_border(vuvodo::Border::all(
                               1, theme::to_element_fill(settings.ui_builder.outline_color())))
                           .with_corner_radius(vuvodo::CornerRadius::pixels(kPreviewCornerRadius)));
}

}  // namespace vorn::terminal
