// The tab bar of a window with 30 tabs, 1,600 px wide, in the Dark theme with the built-in
// fonts: every iteration builds the bar's element tree afresh, as each frame does, and lays it
// out (BuildAndLayout); BuildLayoutPaint also paints it into a scene.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <memory>
#include <string>

#include "app/config/assets/asset_provider.h"
#include "app/settings/fonts/builtin_font_families.h"
#include "app/settings/settings.h"
#include "app/settings/theme/vorn_theme_config.h"
#include "app/workspace/tab_bar.h"
#include "ui/assets/cache.h"
#include "ui/core/app_context.h"
#include "ui/elements/layout_context.h"
#include "ui/elements/paint_context.h"
#include "ui/platform/linux/font_store.h"
#include "ui/text_layout/layout_cache.h"

namespace {

namespace vu = vuvodo;
using vorn::workspace::TabBarProps;

constexpr std::size_t kTabs = 30;
constexpr vu::Vector2F kWindow{1600, vorn::workspace::kTabBarHeight + 1};

// Members are initialised in the order they are declared: `store` must come before `fonts` and
// `text_layout`, which are built from it, and `fonts` before `app`.
struct Fixture {
  std::shared_ptr<vu::linux_platform::FontStore> store =
      std::make_shared<vu::linux_platform::FontStore>();
  std::shared_ptr<vu::fonts::Cache> fonts = std::make_shared<vu::fonts::Cache>(store);
  vorn::settings::Settings settings;
  TabBarProps props;
  vu::assets::Cache assets{std::make_unique<vorn::EmbeddedAssetProvider>(), {}};
  vu::RenderedViews rendered;
  vu::ViewParents parents;
  vu::text_layout::LayoutCache text_layout{store};
  vu::StackContext stack;
  vu::AppContext app{fonts};

  Fixture() {
    auto families = vorn::load_builtin_font_families(*fonts);
    // When the families do not load, `settings` keeps its default value; the theme and the tabs
    // below are set either way.
    if (families) {
      settings = vorn::settings::Settings::create(
          {families->monospace, families->ui, families->rubik}, vorn::user_config::VornConfig{});
    }
    // Must follow the assignment above, which replaces the whole of `settings` and would discard a
    // theme set earlier.
    settings.replace_theme(vorn::theme::built_in_theme(vorn::theme::ThemeKind::Dark));
    for (std::size_t i = 0; i < kTabs; ++i) {
      vorn::workspace::TabBarTab tab;
      tab.title = fmt::format("~/src/project-{}", i);
      props.tabs.push_back(std::move(tab));
    }
    // The fixed indices 3 and 7 need kTabs to be at least 8.
    props.tabs[3].color = vorn::theme::AnsiColorIdentifier::Cyan;
    props.active_tab_index = 7;
  }

  // The contexts last for one call, but `rendered`, `parents` and `text_layout` belong to the
  // fixture, so anything they keep from one iteration is there for the next.
  vu::ElementBox laid_out_bar() {
    vu::ElementBox bar =
        vorn::workspace::render_tab_bar(props, vorn::workspace::UpdateStage::NoUpdate, settings);
    vu::LayoutContext layout(rendered, parents, *fonts, text_layout);
    bar->layout(vu::SizeConstraint::strict(kWindow), layout, app);
    vu::AfterLayoutContext after(rendered, *fonts);
    bar->after_layout(after, app);
    return bar;
  }
};

// Built on the first call, which each benchmark makes before its loop, so loading the fonts is not
// timed; both benchmarks share the one instance.
Fixture& fixture() {
  static Fixture instance;
  return instance;
}

void BuildAndLayout(benchmark::State& state) {
  Fixture& f = fixture();
  // The returned tree is a temporary destroyed within the iteration, so its teardown is timed too.
  for (auto _ : state) benchmark::DoNotOptimize(f.laid_out_bar());
}
BENCHMARK(BuildAndLayout)->Unit(benchmark::kMicrosecond);

void BuildLayoutPaint(benchmark::State& state) {
  Fixture& f = fixture();
  for (auto _ : state) {
    vu::ElementBox bar = f.laid_out_bar();
    // A fresh scene per iteration keeps painted content from piling up; its construction and
    // destruction count in the time.
    vu::Scene scene(1, vu::fonts::ThinStrokes::Never);
    scene.start_layer(std::nullopt);
    vu::PaintContext cx(f.rendered, *f.fonts, f.assets, f.stack, scene);
    bar->paint({0, 0}, cx, f.app);
    scene.stop_layer();
    benchmark::DoNotOptimize(scene);
  }
}
BENCHMARK(BuildLayoutPaint)->Unit(benchmark::kMicrosecond);

}  // namespace
