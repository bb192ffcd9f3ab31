#pragma once

// Helpers shared by the buffer's tests.

#include <string>
#include <vector>

#include "app/editor/buffer.h"
#include "app/editor/buffer_chars.h"
#include "app/editor/buffer_event.h"

namespace vorn::editor::testing {

inline std::u32string chars_of_buffer(const Buffer& buffer) {
  std::u32string text;
  CharsWithStyle chars = buffer.stylized_chars_at(0);
  while (std::optional<StylizedChar> c = chars.next()) text += c->character;
  return text;
}

inline std::string text_of(const Buffer& buffer) {
  std::string text;
  TextStyleRuns runs = buffer.text_style_runs();
  while (std::optional<TextRun> run = runs.next()) text += run->text;
  return text;
}

// Records what an edit reports, in order.
struct RecordingSink : BufferEventSink {
  std::vector<std::string> calls;
  std::vector<Event> events;
  void notify() override { calls.push_back("notify"); }
  void emit(Event event) override {
    calls.push_back("emit");
    events.push_back(std::move(event));
  }
};

}  // namespace vorn::editor::testing
