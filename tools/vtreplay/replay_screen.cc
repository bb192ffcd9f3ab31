/*
 * Turns a stream of terminal output into screens and then into printable text. feed() drives the
 * processor, whose operations come back to the ReplayScreen as their handler and are routed to the
 * primary or the alternate screen; replies and events are collected on the side. report() then
 * reads all of that state without changing it.
 */
#include "tools/vtreplay/replay_screen.h"

#include <fmt/format.h>

#include "base/utf8.h"

namespace vorn::terminal::replay {
namespace {

std::string_view clipboard_name(ClipboardKind kind) {
  return kind == ClipboardKind::Clipboard ? "clipboard" : "selection";
}

}  // namespace

void EventLog::send_event(GridEvent event) {
  std::visit(
      [this](const auto& e) {
        using T = std::decay_t<decltype(e)>;
        // The test is made at compile time because the event types have different fields. Whatever
        // type has no branch of its own ends in the last one and is logged as a bell, so a new
        // event needs a branch here.
        if constexpr (std::is_same_v<T, grid_event::MouseModeChanged>) {
          lines.push_back("mouse mode changed");
        } else if constexpr (std::is_same_v<T, grid_event::ClipboardStore>) {
          // The debug format quotes and escapes the text, so a line break in it cannot split the
          // entry.
          lines.push_back(fmt::format("clipboard store ({}): {:?}", clipboard_name(e.kind), e.text));
        } else if constexpr (std::is_same_v<T, grid_event::ClipboardLoad>) {
          lines.push_back(fmt::format("clipboard load ({})", clipboard_name(e.kind)));
        } else if constexpr (std::is_same_v<T, grid_event::CursorBlinkingChanged>) {
          lines.push_back(fmt::format("cursor blinking: {}", e.blinking));
        } else {
          lines.push_back("bell");
        }
      },
      event);
}

// Both screens share one event log, so their events end up in a single order. events_ must stay
// declared ahead of them, as members are built in that order.
ReplayScreen::ReplayScreen(const SizeInfo& size, size_t history_limit)
    : primary_(size, GridHandlerOptions{.history_limit = history_limit}, events_),
      screens_(size, events_) {}

void ReplayScreen::feed(std::string_view bytes) {
  // The tracer was made around this same object, so tracing stands between the processor and the
  // screen.
  if (tracing_) {
    processor_.advance(*tracing_, replies_, bytes);
  } else {
    processor_.advance(*this, replies_, bytes);
  }
}

void ReplayScreen::resize(const SizeInfo& size) {
  screens_.alt_screen_mut().resize(size);
  primary_.resize(size);
}

std::vector<std::string> screen_text(const Grid& grid) {
  std::vector<std::string> lines;
  for (VisibleLine line(0); line.value < grid.lines(); ++line) {
    const Row& row = grid.visible_row(line);
    std::string text;
    // The byte length up to the last cell that is not blank, its zero-width characters included.
    // For "ab" followed by blanks it stays at 2, and the resize below cuts the rest.
    size_t keep = 0;
    for (size_t col = 0; col < row.size(); ++col) {
      const Cell& cell = row[col];
      if (cell.has(cell_flags::kWideSpacer)) continue;
      base::append_utf8(text, cell.c == U'\t' ? U' ' : cell.c);
      for (char32_t c : row.zero_width(col)) base::append_utf8(text, c);
      if (cell.c != U' ' && cell.c != U'\t') keep = text.size();
    }
    text.resize(keep);
    lines.push_back(std::move(text));
  }
  return lines;
}

std::string report(const ReplayScreen& screen) {
  const GridHandler& active = screen.active();
  const Grid& grid = active.grid();
  std::string out = fmt::format("screen: {} lines x {} columns ({}), history {}\n", grid.lines(),
                                grid.columns(), screen.alt_active() ? "alternate" : "primary",
                                screen.primary().grid().history_size());
  for (const auto& line : screen_text(grid)) out += "|" + line + "\n";
  out += fmt::format("cursor: line {}, column {}{}\n", grid.cursor.point.line.value,
                     grid.cursor.point.col.value, grid.cursor.wrap_pending ? ", wrap pending" : "");
  // The width of 7 counts the "0x", so a mode value of 3 prints as 0x00003.
  out += fmt::format("modes: {:#07x}\n", active.mode());
  if (screen.title()) out += fmt::format("title: {:?}\n", *screen.title());
  std::string hex;
  // Read as unsigned, so bytes from 0x80 up do not turn negative. ESC [ comes out as 1b5b.
  for (unsigned char b : screen.replies()) hex += fmt::format("{:02x}", b);
  out += "replies: " + hex + "\n";
  for (const auto& e : screen.events().lines) out += "event: " + e + "\n";
  return out;
}

}  // namespace vorn::terminal::replay
