#pragma once

// Test support for the terminal painters and elements: a terminal model fed through the
// parser with hooks as a bootstrapped shell sends them, the installed fonts, and a paint
// context over a fresh scene.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "app/settings/settings.h"
#include "app/settings/theme/vorn_theme_config.h"
#include "app/terminal/elements/terminal_action.h"
#include "app/terminal/elements/terminal_view_render_context.h"
#include "app/terminal/event_loop/test_session.h"
#include "app/terminal/model/vt/processor.h"
#include "ui/assets/cache.h"
#include "ui/elements/event_context.h"
#include "ui/elements/paint_context.h"
#include "ui/platform/linux/font_store.h"

namespace vorn::terminal::testing {

// The installed fonts, shared by every test of the process (opening faces is slow).
struct InstalledFonts {
  std::shared_ptr<vuvodo::linux_platform::FontStore> store =
      std::make_shared<vuvodo::linux_platform::FontStore>();
  std::shared_ptr<vuvodo::fonts::Cache> cache = std::make_shared<vuvodo::fonts::Cache>(store);
  vuvodo::fonts::FamilyId hack = *store->load_font_family({"Hack"});

  static InstalledFonts& get() {
    static InstalledFonts fonts;
    return fonts;
  }
};

// Terminal colours that differ slot by slot, so a wrong slot shows.
inline Colors distinct_colors() {
  return Colors::from(theme::built_in_theme(theme::ThemeKind::Dark));
}

inline settings::Settings test_settings(theme::ThemeKind::Variant theme = theme::ThemeKind::Dark) {
  const auto family = InstalledFonts::get().hack;
  settings::Settings settings =
      settings::Settings::create({family, family, family}, user_config::VornConfig{});
  settings.theme = theme::built_in_theme(theme);
  return settings;
}

// A session's model without a shell: bytes go through the parser, hooks are called directly.
struct ModelFixture : ListenerFixture {
  explicit ModelFixture(SizeInfo size = SizeInfo{8, 16, 10, 40, 320, 160},
                        const Colors& colors = plain_colors())
      : model(std::make_shared<base::FairMutex<TerminalModel>>(
            std::in_place, std::nullopt, BlockSize{size, 10'000, BlockPadding{}, 0.9f}, colors,
            listener, std::make_shared<ManualScheduler>(), /*show_bootstrap_block=*/false,
            /*honor_ps1=*/true, std::nullopt,
            TerminalModelOptions{.block_list = {.faster_blocks = false}})) {
    auto m = model->lock();
    m->block_list_mut().bootstrapped(BootstrappedValue{});
    m->block_list_mut().block_finished(BlockFinishedValue{0});
    m->block_list_mut().precmd(PrecmdValue{});
  }

  void feed(std::string_view bytes) {
    auto m = model->lock();
    processor.advance(*m, replies, bytes);
  }
  // A command submitted, run and finished.
  void run(std::string_view command, std::string_view output, uint64_t exit_code = 0) {
    model->lock()->block_list_mut().start_active_block();
    feed(command);
    model->lock()->block_list_mut().preexec();
    feed(output);
    auto m = model->lock();
    m->block_list_mut().block_finished(BlockFinishedValue{exit_code});
    PrecmdValue prompt;
    prompt.exit_code = exit_code;
    m->block_list_mut().precmd(prompt);
  }
  // The index of the block whose command starts with `command`; a failure when none does.
  BlockIndex block_running(std::string_view command) const {
    auto m = model->lock();
    const auto& blocks = m->block_list().blocks();
    for (size_t i = 0; i < blocks.size(); ++i) {
      if (blocks[i]->command_grid.contents_to_string(false, std::nullopt).starts_with(command)) {
        return BlockIndex{i};
      }
    }
    ADD_FAILURE() << "no block runs " << command;
    return {};
  }

  SharedModel model;
  Processor processor;
  DiscardingWriter replies;
};

// A scene and what painting into it needs.
struct PaintFixture {
  vuvodo::RenderedViews views;
  vuvodo::StackContext stack;
  vuvodo::assets::Cache assets;
  vuvodo::Scene scene{1, vuvodo::fonts::ThinStrokes::Never};
  vuvodo::PaintContext cx{views, *InstalledFonts::get().cache, assets, stack, scene};

  PaintFixture() {
    stack.start();
    scene.start_layer(std::nullopt);
  }
  const vuvodo::Layer& layer() const { return scene.layers().back(); }
};

// The terminal actions among what a dispatch asked for, in order.
// A pane of 40 × 10 cells of 8 × 16 pixels (320 × 160).
inline TerminalViewRenderContext forty_by_ten_context(bool focused) {
  TerminalViewRenderContext context;
  context.size_info.cell_width = 8;
  context.size_info.cell_height = 16;
  context.size_info.columns = 40;
  context.size_info.lines = 10;
  context.size_info.width = 320;
  context.size_info.height = 160;
  context.is_focused = focused;
  return context;
}

inline std::vector<TerminalAction> terminal_actions(const vuvodo::EventDispatchResult& result) {
  std::vector<TerminalAction> out;
  for (const auto& dispatched : result.dispatched_actions) {
    if (const auto* typed = std::get_if<vuvodo::TypedAction>(&dispatched.action)) {
      if (const auto* action = typed->action->downcast<TerminalAction>()) out.push_back(*action);
    }
  }
  return out;
}

template <typename A>
std::vector<A> actions_of(const vuvodo::EventDispatchResult& result) {
  std::vector<A> out;
  for (const TerminalAction& action : terminal_actions(result)) {
    if (const auto* typed = std::get_if<A>(&action)) out.push_back(*typed);
  }
  return out;
}

}  // namespace vorn::terminal::testing
