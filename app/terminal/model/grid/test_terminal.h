#pragma once

// Test support: a grid handler fed through a processor, recording replies and events.

#include <memory>
#include <string>
#include <vector>

#include "app/terminal/model/grid/grid_handler.h"
#include "app/terminal/model/grid/test_points.h"
#include "app/terminal/model/vt/processor.h"
#include "app/terminal/model/vt/single_screen_handler.h"
#include "base/utf8.h"

namespace vorn::terminal::testing {

class RecordingEvents final : public EventListener {
 public:
  void send_event(GridEvent event) override { events.push_back(std::move(event)); }
  std::vector<GridEvent> events;
};

class CollectingWriter final : public ReplyWriter {
 public:
  void write(std::string_view b) override { bytes.append(b); }
  std::string bytes;
};

// The cells a grid holds in memory, over all its rows.
inline size_t stored_cells(const Grid& grid) {
  size_t n = 0;
  for (size_t r = 0; r < grid.total_lines(); ++r) {
    n += grid.absolute_row(AbsoluteRow(r)).stored_cells();
  }
  return n;
}

struct TestTerminal {
  explicit TestTerminal(size_t lines = 24, size_t columns = 80, GridHandlerOptions options = {})
      : handler(SizeInfo{10, 20, lines, columns}, options, events) {}

  void feed(std::string_view bytes) { processor.advance(receiver, replies, bytes); }

  const Grid& grid() const { return handler.grid(); }
  const Cell& cell(size_t line, size_t col) const {
    return grid().visible_row(VisibleLine(line))[col];
  }
  std::span<const char32_t> zero_width(size_t line, size_t col) const {
    return grid().visible_row(VisibleLine(line)).zero_width(col);
  }
  VisiblePoint cursor() const { return grid().cursor.point; }

  // The first half of a double-width character found without its other half, in history or
  // on screen, as "row,col"; empty when every one is whole.
  std::string split_wide_cell() const {
    for (size_t r = 0; r < grid().total_lines(); ++r) {
      const Row& row = grid().absolute_row(AbsoluteRow(r));
      for (size_t col = 0; col < row.size(); ++col) {
        const bool wide = row[col].has(cell_flags::kWide);
        const bool spacer_next = col + 1 < row.size() && row[col + 1].has(cell_flags::kWideSpacer);
        const bool spacer = row[col].has(cell_flags::kWideSpacer);
        const bool wide_before = col > 0 && row[col - 1].has(cell_flags::kWide);
        if (wide != spacer_next || (spacer && !wide_before)) {
          return std::to_string(r) + "," + std::to_string(col);
        }
      }
    }
    return {};
  }

  // A visible line's characters (wide characters once), trailing spaces removed.
  std::string line(size_t index) const {
    std::string text;
    const Row& row = grid().visible_row(VisibleLine(index));
    for (size_t col = 0; col < row.size(); ++col) {
      if (row[col].has(cell_flags::kWideSpacer)) continue;
      base::append_utf8(text, row[col].c);
      for (char32_t z : row.zero_width(col)) base::append_utf8(text, z);
    }
    return text.substr(0, text.find_last_not_of(' ') + 1);
  }

  std::shared_ptr<RecordingEvents> events = std::make_shared<RecordingEvents>();
  GridHandler handler;
  SingleScreenHandler receiver{handler};
  Processor processor;
  CollectingWriter replies;
};

}  // namespace vorn::terminal::testing
