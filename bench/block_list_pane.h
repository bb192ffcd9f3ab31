#pragma once

// A 200 x 50 terminal pane's block list as the terminal benchmarks paint it: a model with
// 10,000 lines of history in Hack and the dark theme, built, laid out and painted into a scene
// the way the view does, with no window.

#include <memory>

#include "app/settings/settings.h"
#include "app/settings/theme/vorn_theme_config.h"
#include "app/terminal/elements/block_list_element.h"
#include "bench/idle_scheduler.h"
#include "ui/core/app_context.h"
#include "ui/elements/layout_context.h"
#include "ui/elements/paint_context.h"
#include "ui/platform/linux/font_store.h"
#include "ui/text_layout/layout_cache.h"

namespace bench {

class BlockListPane {
 public:
  static constexpr size_t kColumns = 200;
  static constexpr size_t kLines = 50;
  static constexpr size_t kHistory = 10'000;
  static constexpr float kCellWidth = 8;
  static constexpr float kCellHeight = 16;
  static constexpr vuvodo::Vector2F kSize{kColumns * kCellWidth, kLines* kCellHeight};

  // `fill` is given the model and its bootstrapped block list.
  template <typename Fill>
  explicit BlockListPane(Fill fill) {
    using namespace vorn::terminal;
    const auto hack = *store->load_font_family({"Hack"});
    settings =
        vorn::settings::Settings::create({hack, hack, hack}, vorn::user_config::VornConfig{});
    settings.theme = vorn::theme::built_in_theme(vorn::theme::ThemeKind::Dark);
    const SizeInfo size{kCellWidth, kCellHeight, kLines, kColumns, kSize.x, kSize.y};
    auto [listener, receivers] = make_channel_event_listener();
    model = std::make_shared<::base::FairMutex<TerminalModel>>(
        std::in_place, std::nullopt, BlockSize{size, kHistory, BlockPadding{}, 0.9f},
        Colors::from(settings.theme), listener, std::make_shared<IdleScheduler>(), false, true,
        std::nullopt);
    auto m = model->lock();
    BlockList& blocks = m->block_list_mut();
    blocks.bootstrapped(BootstrappedValue{});
    fill(*m, blocks);
    context.size_info.cell_width = kCellWidth;
    context.size_info.cell_height = kCellHeight;
    context.size_info.columns = kColumns;
    context.size_info.lines = kLines;
    context.size_info.width = kSize.x;
    context.size_info.height = kSize.y;
  }

  // The lines of every block.
  float total_lines() const { return model->lock()->block_list().block_heights().summary().height; }

  // Builds, lays out and paints a frame scrolled to `scroll_position` (lines from the top).
  std::unique_ptr<vuvodo::Scene> paint(float scroll_position) {
    using namespace vorn::terminal;
    context.scroll_position = scroll_position;
    BlockListElement element(model, context, {}, settings, nullptr, nullptr, layouts.sender());
    auto scene = std::make_unique<vuvodo::Scene>(1, vuvodo::fonts::ThinStrokes::Never);
    scene->start_layer(std::nullopt);
    vuvodo::LayoutContext layout(rendered, parents, *fonts, text_layout);
    element.layout(vuvodo::SizeConstraint::strict(kSize), layout, app);
    vuvodo::AfterLayoutContext after(rendered, *fonts);
    element.after_layout(after, app);
    vuvodo::PaintContext cx(rendered, *fonts, assets, stack, *scene);
    element.paint({0, 0}, cx, app);
    scene->stop_layer();
    return scene;
  }

  std::shared_ptr<vuvodo::linux_platform::FontStore> store =
      std::make_shared<vuvodo::linux_platform::FontStore>();
  std::shared_ptr<vuvodo::fonts::Cache> fonts = std::make_shared<vuvodo::fonts::Cache>(store);
  vorn::settings::Settings settings;
  vorn::terminal::SharedModel model;

 private:
  vorn::terminal::TerminalViewRenderContext context;
  vorn::terminal::ScreenLayoutChannel layouts;
  vuvodo::assets::Cache assets;
  vuvodo::RenderedViews rendered;
  vuvodo::ViewParents parents;
  vuvodo::text_layout::LayoutCache text_layout{store};
  vuvodo::StackContext stack;
  vuvodo::AppContext app{fonts};
};

}  // namespace bench
