// Editor keystrokes into a 10,000-line buffer with one cursor and with 50 cursors spread over
// it: through the model's edit path alone (edit, selections, undo snapshot), and through a
// whole frame of an editor view in a headless window (the edit, then layout and paint of the
// visible rows). Then keystrokes at the end of one long line, as after a one-line paste, and the
// heap the editor holds for that line.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "app/editor/buffer.h"
#include "app/editor/view/editor_model.h"
#include "app/editor/view/editor_view_test_support.h"
#include "ui/core/app.h"
#include "ui/core/model_context.h"
#include "ui/platform/headless/headless_platform.h"

namespace {

using vorn::editor::Buffer;
using vorn::editor::EditKind;
using vorn::editor::EditorModel;

std::string lines(int count) {
  std::string text;
  for (int i = 0; i < count; ++i)
    text += "echo line number " + std::to_string(i) + " of the text\n";
  return text;
}

void BM_Keystroke(benchmark::State& state) {
  const auto cursors = static_cast<std::size_t>(state.range(0));
  auto platform = std::make_shared<vuvodo::headless::HeadlessPlatform>(
      vuvodo::headless::HeadlessClock::kManual);
  vuvodo::App app = *vuvodo::App::create(platform);
  auto buffer =
      app.add_model<Buffer>([](vuvodo::ModelContext<Buffer>&) { return Buffer(0, lines(10000)); });
  auto editor = app.add_model<EditorModel>(
      [&](EditorModel::Cx& cx) { return EditorModel::for_buffer(buffer, 4, cx); });
  app.update([&](vuvodo::MutableAppContext& store) {
    editor.update(store, [&](EditorModel& model, EditorModel::Cx& cx) {
      std::vector<std::pair<std::size_t, std::size_t>> ranges;
      const std::size_t step = model.buffer(cx).len() / cursors;
      for (std::size_t i = 0; i < cursors; ++i) ranges.emplace_back(i * step, i * step);
      model.change_selections(
          cx, [&](EditorModel& m, EditorModel::Cx& cx) { m.select_ranges_by_offset(cx, ranges); });
    });
  });
  for (auto _ : state) {
    app.update([&](vuvodo::MutableAppContext& store) {
      editor.update(store, [&](EditorModel& model, EditorModel::Cx& cx) {
        EditorModel::EditSteps steps;
        steps.change = [](EditorModel& m, EditorModel::Cx& cx) {
          m.insert_internal(cx, "x", std::nullopt, true, true);
        };
        steps.kind = EditKind::UserInsert;
        model.edit_model(cx, std::move(steps));
      });
    });
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Keystroke)->Arg(1)->Arg(50)->Unit(benchmark::kMicrosecond);

void BM_KeystrokeThroughFrame(benchmark::State& state) {
  const auto cursors = static_cast<std::size_t>(state.range(0));
  const std::string text = lines(10000);
  vorn::editor::testing::EditorViewFixture editor({.text = text, .size = {800, 600}});
  editor.activate_window();
  editor.focus();
  editor.update([&](vorn::editor::EditorView& view, vorn::editor::EditorView::Cx& cx) {
    // Spread over the text as in the model's benchmark; those on the first screen are drawn.
    std::vector<std::pair<std::size_t, std::size_t>> ranges;
    const std::size_t step = text.size() / cursors;
    for (std::size_t i = 0; i < cursors; ++i) ranges.emplace_back(i * step, i * step);
    view.select_byte_ranges(ranges, cx);
  });
  editor.scene();
  for (auto _ : state) {
    editor.act(vorn::editor::EditorAction::user_insert("x"));
    benchmark::DoNotOptimize(editor.scene());
  }
  state.SetItemsProcessed(state.iterations());
}
// A burst of typing: rows grow by one character per keystroke, as they do for a user.
BENCHMARK(BM_KeystrokeThroughFrame)
    ->Arg(1)
    ->Arg(50)
    ->Iterations(500)
    ->Unit(benchmark::kMicrosecond);

// Bytes the allocator has handed out and not had back, mapped blocks included.
double heap_in_use() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<double>(info.uordblks + info.hblkhd);
}

// One line of `bytes` like a long command: words and blanks, no line break.
std::string one_line(std::size_t bytes) {
  std::string text;
  text.reserve(bytes + 16);
  for (std::size_t i = 0; text.size() < bytes; ++i) text += "word" + std::to_string(i % 1000) + ' ';
  text.resize(bytes);
  return text;
}

void BM_KeystrokeAtEndOfLongLine(benchmark::State& state) {
  const auto bytes = static_cast<std::size_t>(state.range(0));
  const double before = heap_in_use();
  vorn::editor::testing::EditorViewFixture editor({.text = one_line(bytes), .size = {800, 600}});
  editor.activate_window();
  editor.focus();
  editor.update([&](vorn::editor::EditorView& view, vorn::editor::EditorView::Cx& cx) {
    const std::pair<std::size_t, std::size_t> end{bytes, bytes};
    view.select_byte_ranges(std::span(&end, 1), cx);
  });
  editor.scene();
  const double drawn = heap_in_use();
  for (auto _ : state) {
    editor.act(vorn::editor::EditorAction::user_insert("x"));
    benchmark::DoNotOptimize(editor.scene());
  }
  if (bytes > 0) {
    state.counters["heap_per_line_byte"] = (drawn - before) / static_cast<double>(bytes);
    state.counters["heap_per_line_byte_after_keys"] =
        (heap_in_use() - before) / static_cast<double>(bytes);
  }
  state.SetItemsProcessed(state.iterations());
}
// The cursor sits at the end, so the frame shows the line's far end, scrolled into view. The heap
// counted includes the window's and the fonts' own, which only a long line makes negligible.
BENCHMARK(BM_KeystrokeAtEndOfLongLine)
    ->Arg(0)
    ->Arg(10'000)
    ->Arg(1 << 20)
    ->Iterations(200)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
