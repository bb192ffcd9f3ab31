/*
 * Draws the label line of a block: the prompt, then the run time if the block has both timestamps
 * and a positive span between them. Hovering the run time adds a tooltip with the start and
 * completion times. The finished row is saved under an id derived from the block index, so other
 * elements can be placed against it. All texts are computed from the block list at build time, so
 * a label shows new times only once it is built again.
 */
#include "app/terminal/view/block_label.h"

#include <chrono>
#include <ctime>

#include "app/terminal/model/blocks/duration_text.h"
#include "ui/elements/container.h"
#include "ui/elements/flex.h"
#include "ui/elements/hoverable.h"
#include "ui/elements/save_position.h"
#include "ui/elements/stack.h"
#include "ui/elements/text.h"

namespace vorn::terminal {

namespace {

constexpr float kLabelFontScale = 0.9f;
constexpr float kLabelLineHeightRatio = 1.2f;
constexpr float kLabelBottomPadding = 16;
// The tooltip stands above the duration, a little to its right.
constexpr float kTooltipGap = 5;
constexpr float kTooltipRightShift = 30;

// "Tue Mar 5 at 4:07 PM".
std::string label_time_text(const LocalDateTime& time) {
  using namespace std::chrono;
  // Splitting at midnight gives the calendar date from the day part and the clock time from the
  // rest.
  const local_days day = floor<days>(time);
  const year_month_day date{day};
  const hh_mm_ss<nanoseconds> clock{time - day};
  std::tm tm{};
  // std::tm counts years from 1900 and months from 0, so March 2026 is stored as 126 and 2.
  tm.tm_year = static_cast<int>(date.year()) - 1900;
  tm.tm_mon = static_cast<int>(static_cast<unsigned>(date.month())) - 1;
  tm.tm_mday = static_cast<int>(static_cast<unsigned>(date.day()));
  // c_encoding numbers Sunday as 0, as tm_wday does. strftime takes the weekday from this field
  // and does not work it out from the date, so it has to be filled in.
  tm.tm_wday = static_cast<int>(weekday{day}.c_encoding());
  tm.tm_hour = static_cast<int>(clock.hours().count());
  tm.tm_min = static_cast<int>(clock.minutes().count());
  char text[64];
  // The "-" in %-d and %-I drops the leading zero; it is an extension of the C library, not
  // standard C. strftime returns 0 when the text does not fit, which would give an empty string
  // here.
  const size_t length = std::strftime(text, sizeof text, "%a %b %-d at %-I:%M %p", &tm);
  return std::string(text, length);
}

// Splits the run time into whole seconds and the remainder below one second: 75.5 s gives 75 and
// half a second. The remainder is at most 999,999,999 even in nanoseconds, so it fits an int32_t.
std::optional<std::string> duration_text(const Block& block) {
  if (!block.start_ts || !block.completed_ts) return std::nullopt;
  const auto run_time = *block.completed_ts - *block.start_ts;
  // Local times can run backwards when the clock is set, so a negative span is treated like an
  // empty one and gives no duration.
  if (run_time <= std::chrono::nanoseconds::zero()) return std::nullopt;
  const auto secs = std::chrono::floor<std::chrono::seconds>(run_time);
  return format_duration(secs.count(), static_cast<int32_t>((run_time - secs).count()));
}

}  // namespace

std::string block_label_position_id(BlockIndex index) {
  return "block_index:" + std::to_string(index.value);
}

std::string block_times_tooltip_text(const BlockList& blocks, BlockIndex index) {
  if (index.value >= blocks.blocks().size()) return "";
  const Block& block = *blocks.blocks()[index.value];
  std::string text;
  if (block.start_ts) text += "Started at: " + label_time_text(*block.start_ts);
  if (block.completed_ts) text += "\nCompleted at: " + label_time_text(*block.completed_ts);
  return text;
}

vuvodo::ElementBox render_label_element(BlockIndex index, const BlockList& blocks,
                                        std::string prompt,
                                        const std::optional<vuvodo::MouseStateHandle>& label_state,
                                        const settings::Settings& settings,
                                        float horizontal_padding) {
  const float font_size = kLabelFontScale * settings.font_size;
  const base::ColorU color = settings.theme.sub_text_color(settings.theme.background).into_solid();
  vuvodo::Flex row = vuvodo::Flex::row();
  row.add_child(
      vuvodo::boxed(vuvodo::Text(std::move(prompt), settings.monospace_font_family, font_size)
                        .with_line_height_ratio(kLabelLineHeightRatio)
                        .with_color(color)));
  // An index past the end still gets a label, with the prompt alone.
  const std::optional<std::string> duration = index.value < blocks.blocks().size()
                                                  ? duration_text(*blocks.blocks()[index.value])
                                                  : std::nullopt;
  if (duration && label_state) {
    // A duration exists only when both times are set, so the tooltip built here has both of its
    // lines.
    const std::string tooltip = block_times_tooltip_text(blocks, index);
    row.add_child(
        vuvodo::boxed(vuvodo::Hoverable(*label_state, [&](const vuvodo::MouseState& state) {
          vuvodo::Stack stack;
          stack.add_child(
              vuvodo::boxed(vuvodo::Text(*duration, settings.monospace_font_family, font_size)
                                .with_color(color)));
          // The tooltip joins the stack only while the pointer is over the duration; otherwise the
          // stack holds the duration text alone.
          if (state.is_hovered) {
            vuvodo::OffsetPositioning above;
            // Horizontally the two middles are matched and the tooltip is then moved 30 to the
            // right.
            above.x = {std::nullopt, kTooltipRightShift, false, vuvodo::XAxisAnchor::Middle,
                       vuvodo::XAxisAnchor::Middle};
            // The tooltip's bottom edge is set against the duration's top edge; the negative
            // offset lifts it by the gap.
            above.y = {std::nullopt, -kTooltipGap, false, vuvodo::YAxisAnchor::Top,
                       vuvodo::YAxisAnchor::Bottom};
            stack.add_positioned_child(vuvodo::boxed(settings.ui_builder.tool_tip(tooltip).build()),
                                       std::move(above));
          }
          return stack;
        })));
  } else if (duration) {
    // Without a mouse state there is nothing to track the hover with, so the duration is drawn as
    // plain text.
    row.add_child(vuvodo::boxed(
        vuvodo::Text(*duration, settings.monospace_font_family, font_size).with_color(color)));
  }
  return vuvodo::boxed(vuvodo::SavePosition(
      vuvodo::Container(vuvodo::boxed(std::move(row)))
          .with_padding({0, horizontal_padding, kLabelBottomPadding, horizontal_padding}),
      block_label_position_id(index)));
}

}  // namespace vorn::terminal
