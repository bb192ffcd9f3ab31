#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "app/editor/view/editor_view.h"
#include "app/services/telemetry/telemetry_event.h"
#include "app/settings/settings.h"
#include "app/terminal/file_links/editor.h"
#include "app/widgets/dropdown/dropdown.h"
#include "app/workspace/resources/global_resource_handles.h"
#include "app/workspace/settings_modal/features/features_page_action.h"
#include "app/workspace/settings_modal/page_rows/settings_page_rows.h"
#include "ui/common/action.h"
#include "ui/core/view_context.h"
#include "ui/elements/element.h"
#include "ui/elements/mouse_state.h"

namespace vorn::settings_modal {

// A whole decimal percentage, 0 to 255, with an optional leading "+"; none for anything else.
std::optional<std::uint8_t> parse_size_percentage(std::string_view text);
// Seconds as a positive finite decimal number, at most a billion; none for anything else.
std::optional<std::chrono::nanoseconds> parse_notification_threshold(std::string_view text);
// The threshold's seconds as a 32-bit float in its shortest decimal form: 30, 2.5.
std::string threshold_seconds_text(std::chrono::nanoseconds threshold);

// The usage event an action records, read from the settings the action left.
telemetry::TelemetryEvent features_usage_event(const FeaturesPageAction& action,
                                               const settings::Settings& after);

// Whether the editor's application is installed on this system.
using InstalledEditorLookup = std::function<bool(file_links::Editor)>;

// The Features page: switches for the boolean preferences, the file-link editor, the
// notification options and the hotkey-window editor.
class FeaturesPageView {
 public:
  using Event = std::monostate;
  using Action = FeaturesPageAction;
  using Cx = vuvodo::ViewContext<FeaturesPageView>;
  using PageDropdown = dropdown::Dropdown<FeaturesPageAction>;

  // `toggle_notifications` is the owner's action that asks for notifications and flips them; it
  // goes up the responder chain from the page.
  static FeaturesPageView create(GlobalResourceHandles handles,
                                 vuvodo::SharedAction toggle_notifications,
                                 InstalledEditorLookup installed, Cx& cx);

  static std::string_view ui_name() { return "FeaturesPage"; }
  vuvodo::ElementBox render(const vuvodo::AppContext& cx) const;

  void handle_action(const FeaturesPageAction& action, Cx& cx);
  void handle_settings_update(const watch::ValueChange<settings::Settings>& change, Cx& cx);
  void set_width_ratio(Cx& cx);
  void set_height_ratio(Cx& cx);
  // Selecting the page hides the note that an SSH wrapper change waits for new sessions.
  void on_page_selected(Cx& cx) {
    ssh_wrapper_toggled_ = false;
    cx.notify();
  }

  QuakeEditorState quake_editor_state() const { return quake_editor_state_; }
  const std::optional<vuvodo::Keystroke>& saved_keystroke() const { return saved_keystroke_; }
  const std::optional<vuvodo::Keystroke>& pending_keystroke() const { return pending_keystroke_; }
  bool ssh_wrapper_toggled() const { return ssh_wrapper_toggled_; }
  bool hotkey_refused() const { return hotkey_refused_; }
  const vuvodo::ViewHandle<editor::EditorView>& width_editor() const { return width_editor_; }
  const vuvodo::ViewHandle<editor::EditorView>& height_editor() const { return height_editor_; }
  const vuvodo::ViewHandle<editor::EditorView>& threshold_editor() const {
    return threshold_editor_;
  }
  const vuvodo::ViewHandle<PageDropdown>& pin_screen_dropdown() const {
    return pin_screen_dropdown_;
  }
  const vuvodo::ViewHandle<PageDropdown>& editor_dropdown() const { return editor_dropdown_; }

 private:
  struct MouseStates {
    std::array<vuvodo::MouseStateHandle, 13> row_switches;
    std::array<vuvodo::MouseStateHandle, 13> row_thumbs;
    std::array<vuvodo::MouseStateHandle, 13> row_infos;
    vuvodo::MouseStateHandle editor_row, save, cancel, reset, autohide, long_running,
        password_prompt;
  };

  FeaturesPageView(GlobalResourceHandles handles, vuvodo::SharedAction toggle_notifications,
                   InstalledEditorLookup installed,
                   vuvodo::ViewHandle<PageDropdown> pin_position_dropdown,
                   vuvodo::ViewHandle<PageDropdown> pin_screen_dropdown,
                   vuvodo::ViewHandle<editor::EditorView> width_editor,
                   vuvodo::ViewHandle<editor::EditorView> height_editor,
                   vuvodo::ViewHandle<editor::EditorView> threshold_editor,
                   vuvodo::ViewHandle<PageDropdown> editor_dropdown)
      : handles_(std::move(handles)),
        toggle_notifications_(std::move(toggle_notifications)),
        installed_(std::move(installed)),
        pin_position_dropdown_(std::move(pin_position_dropdown)),
        pin_screen_dropdown_(std::move(pin_screen_dropdown)),
        width_editor_(std::move(width_editor)),
        height_editor_(std::move(height_editor)),
        threshold_editor_(std::move(threshold_editor)),
        editor_dropdown_(std::move(editor_dropdown)) {}
  void perform(const FeaturesPageAction& action, Cx& cx);
  void fill_screen_dropdown(const settings::Settings& settings, Cx& cx);
  void fill_editor_dropdown(const settings::Settings& settings, Cx& cx);
  void set_editor_text(const vuvodo::ViewHandle<editor::EditorView>& editor, std::string_view text,
                       Cx& cx);
  std::string editor_text(const vuvodo::ViewHandle<editor::EditorView>& editor,
                          const vuvodo::AppContext& cx) const;
  void set_size_side(bool width, Cx& cx);
  void set_threshold(Cx& cx);
  void save_hotkey(Cx& cx);
  void toggle_quake_editor(Cx& cx);
  void sync_hotkey(Cx& cx);
  settings::UserDefaultsStore& store() const { return *handles_.user_defaults; }

  GlobalResourceHandles handles_;
  vuvodo::SharedAction toggle_notifications_;
  InstalledEditorLookup installed_;
  MouseStates mouse_;
  std::optional<vuvodo::Keystroke> saved_keystroke_;
  std::optional<vuvodo::Keystroke> pending_keystroke_;
  vuvodo::ViewHandle<PageDropdown> pin_position_dropdown_;
  vuvodo::ViewHandle<PageDropdown> pin_screen_dropdown_;
  vuvodo::ViewHandle<editor::EditorView> width_editor_;
  vuvodo::ViewHandle<editor::EditorView> height_editor_;
  vuvodo::ViewHandle<editor::EditorView> threshold_editor_;
  vuvodo::ViewHandle<PageDropdown> editor_dropdown_;
  PageScrollStates scroll_;
  QuakeEditorState quake_editor_state_ = QuakeEditorState::Off;
  bool ssh_wrapper_toggled_ = false;
  // The recorder refused the last key pressed: it lacked a modifier a global hotkey needs.
  bool hotkey_refused_ = false;
};

}  // namespace vorn::settings_modal

template <>
struct fmt::formatter<vorn::settings_modal::FeaturesPageAction> : fmt::formatter<std::string_view> {
  auto format(const vorn::settings_modal::FeaturesPageAction& action, format_context& ctx) const {
    return fmt::format_to(ctx.out(), "{}", vorn::settings_modal::debug_text(action));
  }
};
