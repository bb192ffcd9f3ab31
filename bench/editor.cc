// Editor keystrokes into a 10,000-line buffer with one cursor and with 50 cursors spread over
// it: through the model's edit path alone (edit, selections, undo snapshot), and through a
// whole frame of an editor view in a headless window (the edit, then layout and paint of the
// visible rows). Then keystrokes at the end of one long line, as after a one-line paste, and the
// heap the editor holds for that line; and long runs of typing with brackets the editor closes.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "app/editor/buffer.h"
#include "base/sum_tree/cursor.h"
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

// 64,000 keystrokes through the editor's typing path, which closes brackets: an opening bracket
// again and again, each inside the pair before it; a bracket and three characters inside it; a
// bracket, a character and the closing bracket typed over. The buffer's fragment ids stay short,
// so neither a keystroke's time nor the heap per typed character grows with the keystrokes before
// it: the last 1,000 take at most twice the first 1,000.
enum class TypedPattern { Pairs, InsidePairs, OverClosing };

void BM_TypingWithClosedBrackets(benchmark::State& state, TypedPattern pattern) {
  constexpr int kKeystrokes = 64'000;
  constexpr int kWindow = 1'000;
  const std::vector<std::string> keys = pattern == TypedPattern::Pairs ? std::vector<std::string>{"("}
                                        : pattern == TypedPattern::InsidePairs
                                            ? std::vector<std::string>{"(", "a", "b", "c"}
                                            : std::vector<std::string>{"(", "a", ")"};
  for (auto _ : state) {
    const double before = heap_in_use();
    auto platform = std::make_shared<vuvodo::headless::HeadlessPlatform>(
        vuvodo::headless::HeadlessClock::kManual);
    vuvodo::App app = *vuvodo::App::create(platform);
    auto buffer =
        app.add_model<Buffer>([](vuvodo::ModelContext<Buffer>&) { return Buffer(0, "echo "); });
    auto editor = app.add_model<EditorModel>(
        [&](EditorModel::Cx& cx) { return EditorModel::for_buffer(buffer, 4, cx); });
    app.update([&](vuvodo::MutableAppContext& store) {
      editor.update(store, [&](EditorModel& model, EditorModel::Cx& cx) {
        const std::pair<std::size_t, std::size_t> end{5, 5};
        model.change_selections(cx, [&](EditorModel& m, EditorModel::Cx& cx) {
          m.select_ranges_by_offset(cx, std::span(&end, 1));
        });
      });
    });
    const double ready = heap_in_use();
    using Clock = std::chrono::steady_clock;
    Clock::time_point window_start = Clock::now();
    double first_us = 0;
    double last_us = 0;
    for (int keystroke = 1; keystroke <= kKeystrokes; ++keystroke) {
      const std::string& key = keys[(keystroke - 1) % keys.size()];
      app.update([&](vuvodo::MutableAppContext& store) {
        editor.update(store, [&](EditorModel& model, EditorModel::Cx& cx) {
          EditorModel::EditSteps steps;
          steps.change = [&](EditorModel& m, EditorModel::Cx& cx) {
            m.insert_and_maybe_autocomplete_symbols(cx, key);
          };
          steps.kind = EditKind::UserInsert;
          model.edit_model(cx, std::move(steps));
        });
      });
      if (keystroke % kWindow == 0) {
        const Clock::time_point now = Clock::now();
        const double us = std::chrono::duration<double, std::micro>(now - window_start).count();
        if (keystroke == kWindow) first_us = us;
        if (keystroke == kKeystrokes) last_us = us;
        window_start = now;
      }
    }
    std::size_t typed = 0;
    std::size_t longest_id = 0;
    app.update([&](vuvodo::MutableAppContext& store) {
      const Buffer& typed_into = store.model(buffer);
      typed = typed_into.len() - 5;
      auto walk = typed_into.fragments().cursor<base::sum_tree::Empty, base::sum_tree::Empty>();
      while (const vorn::editor::Fragment* fragment = walk.next_item()) {
        longest_id = std::max(longest_id, fragment->id.digits().size());
      }
    });
    state.counters["first_1000_us"] = first_us;
    state.counters["last_1000_us"] = last_us;
    state.counters["last_over_first"] = last_us / first_us;
    state.counters["heap_per_typed_char"] = (heap_in_use() - ready) / static_cast<double>(typed);
    state.counters["heap_before_typing_MB"] = (ready - before) / 1e6;
    state.counters["longest_id_digits"] = static_cast<double>(longest_id);
  }
}
BENCHMARK_CAPTURE(BM_TypingWithClosedBrackets, pairs, TypedPattern::Pairs)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TypingWithClosedBrackets, inside_pairs, TypedPattern::InsidePairs)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_TypingWithClosedBrackets, over_closing, TypedPattern::OverClosing)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
