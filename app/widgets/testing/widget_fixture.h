#pragma once

// For the widget kit's tests: an App on the headless platform with the built-in fonts and
// icons, the settings channel, and a root view that hosts one widget, handles one action type
// and records what reaches it.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/config/assets/asset_provider.h"
#include "app/settings/fonts/builtin_font_families.h"
#include "app/settings/settings.h"
#include "app/settings/theme/vorn_theme_config.h"
#include "app/settings/watch/channel.h"
#include "ui/core/action_registry.h"
#include "ui/core/app.h"
#include "ui/core/view_context.h"
#include "ui/elements/align.h"
#include "ui/elements/container.h"
#include "ui/elements/empty.h"
#include "ui/elements/stack.h"
#include "ui/platform/headless/headless_platform.h"
#include "ui/platform/headless/headless_window.h"
#include "ui/ui_components/component_test_support.h"

namespace vorn::widget_testing {

// An owner's own action: the choice it receives from a widget.
struct Pick {
  std::string name;
  friend bool operator==(const Pick&, const Pick&) = default;
};

}  // namespace vorn::widget_testing

template <>
struct fmt::formatter<vorn::widget_testing::Pick> : fmt::formatter<std::string_view> {
  auto format(const vorn::widget_testing::Pick& pick, format_context& ctx) const {
    return fmt::format_to(ctx.out(), "Pick({})", pick.name);
  }
};

namespace vorn::widget_testing {

using Log = std::shared_ptr<std::vector<std::string>>;

// The root view: draws its widget (when it has one) and logs the actions of type A it handles.
template <typename W, typename A>
struct Host {
  using Event = int;
  using Action = A;
  static std::string_view ui_name() { return "Host"; }

  vuvodo::ElementBox render(const vuvodo::AppContext&) const {
    if (!widget) return vuvodo::boxed(vuvodo::Empty());
    // Positions are saved for the children of a stack; the background fills the window.
    return vuvodo::boxed(
        vuvodo::Stack().with_child(vuvodo::Container(vuvodo::Align(widget->child_view(), {-1, -1}))
                                       .with_padding(padding)
                                       .with_background(background)));
  }
  void handle_action(const A& action, vuvodo::ViewContext<Host>&) {
    log->push_back(fmt::format("owner {}", action));
  }

  Log log;
  vuvodo::Insets padding;
  std::optional<vuvodo::ViewHandle<W>> widget;
  vuvodo::Fill background;
};

// Any empty view: a body, an editor, a view to move the focus to.
struct Plain {
  using Event = int;
  static std::string_view ui_name() { return "Plain"; }
  vuvodo::ElementBox render(const vuvodo::AppContext&) const {
    return vuvodo::boxed(vuvodo::Empty());
  }
  void on_focus(vuvodo::ViewContext<Plain>&) { log->push_back(name + " focused"); }
  std::string name;
  Log log;
};

// The App and the window of one test; mixed into test fixtures.
class WidgetHarness {
 public:
  WidgetHarness() {
    app.update([](vuvodo::MutableAppContext& store) {
      store.assets = std::make_shared<vuvodo::assets::Cache>(
          std::make_unique<EmbeddedAssetProvider>(), std::vector<std::filesystem::path>{});
    });
    auto fonts = load_builtin_font_families(
        *app.update([](vuvodo::MutableAppContext& store) { return store.font_cache; }));
    EXPECT_TRUE(fonts) << fonts.error().to_string();
    families = fonts ? *fonts : BuiltinFontFamilies{};
    settings = watch::channel(default_settings());
  }
  ~WidgetHarness() {
    for (auto& window : windows_) headless(*window).close();
  }
  WidgetHarness(const WidgetHarness&) = delete;
  WidgetHarness& operator=(const WidgetHarness&) = delete;

  static vuvodo::headless::HeadlessWindow& headless(vuvodo::platform::Window& window) {
    return static_cast<vuvodo::headless::HeadlessWindow&>(window);
  }

  settings::Settings default_settings() const {
    return settings::Settings::create({families.monospace, families.ui, families.rubik},
                                      user_config::VornConfig{});
  }

  // Opens a window of `size` whose host gets the widget `make(ViewContext<Host>&)` returns.
  template <typename W, typename A, typename Make>
  vuvodo::ViewHandle<Host<W, A>> open_host(Make make, vuvodo::Vector2F size = {300, 240},
                                           vuvodo::Insets padding = {}) {
    auto added = app.add_window<Host<W, A>>(
        vuvodo::platform::WindowStyle::Normal, [&](vuvodo::ViewContext<Host<W, A>>&) {
          return Host<W, A>{log, padding, std::nullopt, host_background};
        });
    app.update([&](vuvodo::MutableAppContext& store) { store.add_typed_action<Host<W, A>>(); });
    window = added.platform_window;
    window_id = added.window_id;
    windows_.push_back(window);
    headless(*window).resize(size, 1);
    app.update([&](vuvodo::MutableAppContext& store) {
      added.root_view.update(store, [&](Host<W, A>& host, vuvodo::ViewContext<Host<W, A>>& cx) {
        host.widget = make(cx);
        if constexpr (fmt::is_formattable<typename W::Event>::value) {
          cx.subscribe_to_view(*host.widget, [log = log](Host<W, A>&, const vuvodo::ViewHandle<W>&,
                                                         const typename W::Event& event,
                                                         vuvodo::ViewContext<Host<W, A>>&) {
            log->push_back(fmt::format("event {}", event));
          });
        }
        cx.notify();
      });
    });
    return added.root_view;
  }

  template <typename V>
  void focus(const vuvodo::ViewHandle<V>& view) {
    app.update([&](vuvodo::MutableAppContext& store) { store.focus(window_id, view.id()); });
  }

  // What the log gained from `act`.
  template <typename F>
  std::vector<std::string> logged(F&& act) {
    log->clear();
    act();
    return *log;
  }

  void press(std::string_view keystroke) {
    window->dispatch_event(vuvodo::event::KeyDown{*vuvodo::Keystroke::parse(keystroke), "", {}});
  }
  void click(vuvodo::Vector2F at) {
    window->dispatch_event(vuvodo::event::LeftMouseDown{at, false, false, 1});
    window->dispatch_event(vuvodo::event::LeftMouseUp{at, false, false});
  }
  std::optional<vuvodo::RectF> saved_position(std::string_view key) const {
    return app.presenter(window_id)->borrow()->saved_position(key);
  }
  void click_saved(std::string_view key) {
    auto rect = saved_position(key);
    ASSERT_TRUE(rect) << key;
    click((rect->min + rect->max) * 0.5f);
  }

  // The last frame the window was given.
  const vuvodo::Scene& last_frame() { return *headless(*window).last_scene(); }

  // Whether the last frame draws `text` (ASCII) in `family`'s regular face, glyph after glyph.
  bool draws_text(std::string_view text, vuvodo::fonts::FamilyId family) {
    auto cache = app.update([](vuvodo::MutableAppContext& store) { return store.font_cache; });
    const vuvodo::fonts::FontId font = cache->select_font(family, {});
    std::vector<vuvodo::fonts::GlyphId> wanted;
    for (char c : text) wanted.push_back(cache->glyph_for_char(font, c, false)->glyph_id);
    std::vector<vuvodo::fonts::GlyphId> drawn;
    for (const auto& glyph : vuvodo::ui_components::testing::all_glyphs(last_frame())) {
      if (glyph.glyph_key.font_id == font) drawn.push_back(glyph.glyph_key.glyph_id);
    }
    return std::search(drawn.begin(), drawn.end(), wanted.begin(), wanted.end()) != drawn.end();
  }

  std::shared_ptr<vuvodo::headless::HeadlessPlatform> platform =
      std::make_shared<vuvodo::headless::HeadlessPlatform>(
          vuvodo::headless::HeadlessClock::kManual);
  vuvodo::App app = *vuvodo::App::create(platform);
  BuiltinFontFamilies families;
  watch::Channel<settings::Settings> settings = watch::channel(settings::Settings{});
  Log log = std::make_shared<std::vector<std::string>>();
  // Painted behind the next host's widget.
  vuvodo::Fill host_background;
  std::shared_ptr<vuvodo::platform::Window> window;
  vuvodo::WindowId window_id{0};

 private:
  std::vector<std::shared_ptr<vuvodo::platform::Window>> windows_;
};

class WidgetTest : public ::testing::Test, public WidgetHarness {};

}  // namespace vorn::widget_testing
