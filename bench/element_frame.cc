// One frame of a window showing a 200-row list: each row a container around a flex row of a
// coloured badge, an expanded text in Hack, a fixed-width end cell with a second text, the list
// in a clipped column inside a stack. Every iteration renders the tree again, then lays it out
// and paints it; the text is shaped once and found in the layout cache after that.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/hack_font.h"
#include "ui/elements/clipped.h"
#include "ui/elements/constrained_box.h"
#include "ui/elements/container.h"
#include "ui/elements/flex.h"
#include "ui/elements/rect.h"
#include "ui/elements/save_position.h"
#include "ui/elements/stack.h"
#include "ui/elements/text.h"

namespace {

using namespace vuvodo;

constexpr int kRows = 200;

ElementBox row(int index, fonts::FamilyId family) {
  base::ColorU shade{static_cast<uint8_t>(index), 40, 80, 255};
  auto badge = ConstrainedBox(
      SizeConstraint::strict({16, 16}),
      Rect().with_background(Fill::solid(shade)).with_corner_radius(CornerRadius::pixels(4)));
  auto middle = Expanded(
      1, Container(Text("row " + std::to_string(index) + ": cargo build --release", family, 13))
             .with_padding(Insets::uniform(2)));
  auto end = ConstrainedBox(SizeConstraint::strict({60, 16}),
                            Container(Text("0." + std::to_string(index) + "s", family, 11))
                                .with_border(Border::all(1, Fill::solid(shade))));
  return boxed(
      Container(Flex::row()
                    .with_cross_axis_alignment(CrossAxisAlignment::Center)
                    .with_child(std::move(badge))
                    .with_child(std::move(middle))
                    .with_child(SavePosition(std::move(end), "end")))
          .with_padding(Insets::uniform(4))
          .with_background(Fill::solid({20, 20, 20, 255}))
          .with_border(Border{Fill::solid({60, 60, 60, 255}), 1, false, false, true, false}));
}

ElementBox list(fonts::FamilyId family) {
  auto column = Flex::column();
  for (int i = 0; i < kRows; ++i) {
    column.add_child(row(i, family));
  }
  return boxed(Stack().with_child(Clipped(std::move(column))));
}

void BM_ElementFrame(benchmark::State& state) {
  bench::HackPresenter window;
  if (!window.family) {
    state.SkipWithError("Hack is not installed");
    return;
  }
  const fonts::FamilyId family = *window.family;
  for (auto _ : state) {
    WindowInvalidation invalidation;
    invalidation.updated.insert(window.root);
    window.presenter.invalidate(std::move(invalidation),
                                [&](EntityId) -> base::Result<ElementBox> { return list(family); });
    auto scene = window.presenter.build_scene({800, 600}, 2, fonts::ThinStrokes::Never, window.root,
                                              window.app);
    benchmark::DoNotOptimize(scene);
  }
}
BENCHMARK(BM_ElementFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
