#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "app/editor/view/editor_view.h"
#include "app/services/server/server_api.h"
#include "app/settings/lifecycle.h"
#include "app/settings/referral/referral_theme_status.h"
#include "app/settings/settings.h"
#include "app/settings/user_defaults_store.h"
#include "app/settings/watch/channel.h"
#include "app/workspace/theme_chooser/theme_chooser_item.h"
#include "app/workspace/theme_chooser/theme_chooser_mode.h"
#include "ui/common/alternative_name.h"
#include "ui/core/app.h"
#include "ui/core/view_context.h"
#include "ui/elements/element.h"
#include "ui/elements/mouse_state.h"
#include "ui/elements/scrollable.h"
#include "ui/elements/uniform_list.h"

namespace vorn::workspace {

namespace theme_chooser_action {
struct Close {
  friend bool operator==(const Close&, const Close&) = default;
};
struct Save {
  friend bool operator==(const Save&, const Save&) = default;
};
// A row was pressed: apply its theme.
struct Click {
  theme::ThemeKind theme;
  friend bool operator==(const Click&, const Click&) = default;
};
struct Up {
  friend bool operator==(const Up&, const Up&) = default;
};
struct Down {
  friend bool operator==(const Down&, const Down&) = default;
};
}  // namespace theme_chooser_action

using ThemeChooserAction =
    std::variant<theme_chooser_action::Close, theme_chooser_action::Save,
                 theme_chooser_action::Click, theme_chooser_action::Up, theme_chooser_action::Down>;

namespace theme_chooser_event {
// A theme was applied live.
struct Selected {};
// The selection was stored for the mode.
struct Saved {
  ThemeChooserMode mode = ThemeChooserMode::SystemAgnostic;
};
// Closed without saving: the owner puts the earlier theme back.
struct Closed {};
}  // namespace theme_chooser_event

using ThemeChooserEvent = std::variant<theme_chooser_event::Selected, theme_chooser_event::Saved,
                                       theme_chooser_event::Closed>;

// The side panel that lists every theme with a preview, filters them by name and applies the
// highlighted one at once; only Save stores it, for the panel's mode.
class ThemeChooser {
 public:
  using Event = ThemeChooserEvent;
  using Action = ThemeChooserAction;
  using Cx = vuvodo::ViewContext<ThemeChooser>;
  using Selected = theme_chooser_event::Selected;
  using Saved = theme_chooser_event::Saved;
  using Closed = theme_chooser_event::Closed;

  static ThemeChooser create(watch::Channel<settings::Settings> settings,
                             std::shared_ptr<settings::UserDefaultsStore> user_defaults,
                             std::shared_ptr<server::ServerApi> server_api,
                             watch::Receiver<settings::Lifecycle> lifecycle,
                             vuvodo::ModelHandle<referral::ReferralThemeStatus> referral, Cx& cx);
  // Up, Down, Escape and Enter while the panel has the keyboard.
  static void init(const vuvodo::App& app);

  static std::string_view ui_name() { return "ThemeChooser"; }
  vuvodo::ElementBox render(const vuvodo::AppContext& cx) const;
  void on_focus(Cx& cx);
  void handle_action(const ThemeChooserAction& action, Cx& cx);

  void record_open_theme(Cx& cx);
  // The theme a panel opened in `mode` starts from.
  static theme::ThemeKind into_theme_kind(ThemeChooserMode mode,
                                          const settings::Settings& settings);
  // Applies the theme and scrolls to it.
  void select_theme(const theme::ThemeKind& theme, Cx& cx);
  void handle_vorn_config_update(const theme::VornThemeConfig& themes, Cx& cx);
  void handle_editor_event(const editor::EditorViewEvent& event, Cx& cx);

  void click_action(const theme::ThemeKind& theme, Cx& cx);
  void up(Cx& cx);
  void down(Cx& cx);
  void save(Cx& cx);
  void close(Cx& cx);

  // Filtered while the search text is not empty.
  const std::vector<ThemeChooserItem>& visible_items() const {
    return filtered_items_ ? *filtered_items_ : items_;
  }
  const std::optional<theme::ThemeKind>& selected_theme() const { return selected_theme_; }
  const vuvodo::ViewHandle<editor::EditorView>& search_editor() const { return search_editor_; }
  const vuvodo::UniformListStateHandle& list_state() const { return list_state_; }

  ThemeChooserMode mode = ThemeChooserMode::SystemAgnostic;

 private:
  ThemeChooser(watch::Channel<settings::Settings> settings,
               std::shared_ptr<settings::UserDefaultsStore> user_defaults,
               std::shared_ptr<server::ServerApi> server_api,
               vuvodo::ViewHandle<editor::EditorView> search_editor);

  void move_to(size_t index, Cx& cx);
  void rebuild_items(const theme::VornThemeConfig& themes);

  watch::Channel<settings::Settings> settings_;
  std::shared_ptr<settings::UserDefaultsStore> user_defaults_;
  std::shared_ptr<server::ServerApi> server_api_;
  vuvodo::fonts::FamilyId font_family_{};
  vuvodo::fonts::FamilyId preview_font_family_{};
  vuvodo::MouseStateHandle close_button_;
  vuvodo::MouseStateHandle save_button_;
  vuvodo::UniformListStateHandle list_state_ = std::make_shared<vuvodo::UniformListState>();
  vuvodo::ScrollStateHandle scroll_state_ = std::make_shared<vuvodo::ScrollState>();
  std::optional<theme::ThemeKind> selected_theme_;
  // The referral themes are listed once the service has unlocked them.
  ReferralThemesUnlocked referral_unlocked_;
  std::vector<ThemeChooserItem> items_;
  std::optional<std::vector<ThemeChooserItem>> filtered_items_;
  vuvodo::ViewHandle<editor::EditorView> search_editor_;
};

}  // namespace vorn::workspace

// Logged by the name of the action it holds.
template <>
struct fmt::formatter<vorn::workspace::ThemeChooserAction>
    : vuvodo::AlternativeNameFormatter<vorn::workspace::ThemeChooserAction> {};
