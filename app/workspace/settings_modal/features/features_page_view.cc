#include "app/workspace/settings_modal/features/features_page_view.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "app/editor/view/single_line_editor.h"
#include "app/services/server/usage_event.h"
#include "app/settings/settings_setters.h"
#include "app/workspace/quake_mode/quake_mode_hotkey.h"
#include "base/logging.h"

namespace vorn::settings_modal {

namespace {

namespace tev = telemetry::events;

// Notifications far past a human wait are refused: they would overflow the duration.
constexpr double kMaxThresholdSeconds = 1e9;

// The editors offered for file links, in the dropdown's order.
constexpr file_links::Editor kOfferedEditors[] = {
    file_links::Editor::VSCode,   file_links::Editor::Atom,      file_links::Editor::CLion,
    file_links::Editor::CLionCE,  file_links::Editor::IntelliJ,  file_links::Editor::IntelliJCE,
    file_links::Editor::PyCharm,  file_links::Editor::PyCharmCE, file_links::Editor::Sublime2,
    file_links::Editor::Sublime3, file_links::Editor::Sublime4};

spdlog::logger& features_page_log() {
  static const auto logger = base::logger("vorn::settings_modal::features_page");
  return *logger;
}

std::string shortest_float(float value) { return fmt::format("{}", value); }

std::string bool_text(bool value) { return value ? "true" : "false"; }

settings::SizePercentages size_for(const settings::QuakeModeSettings& quake,
                                   settings::QuakeModePinPosition position) {
  if (auto found = quake.pin_position_to_size_percentages.find(position);
      found != quake.pin_position_to_size_percentages.end()) {
    return found->second;
  }
  return settings::DEFAULT_QUAKE_MODE_SIZE_PERCENTAGES().at(position);
}

std::size_t pin_position_index(settings::QuakeModePinPosition position) {
  return static_cast<std::size_t>(position);
}

}  // namespace

std::optional<std::uint8_t> parse_size_percentage(std::string_view text) {
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty() ||
      !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
    return std::nullopt;
  }
  unsigned value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value > 255) return std::nullopt;
  return static_cast<std::uint8_t>(value);
}

std::optional<std::chrono::nanoseconds> parse_notification_threshold(std::string_view text) {
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    if (text.empty() || text.front() == '-' || text.front() == '+') return std::nullopt;
  }
  float seconds = 0;
  const auto [end, error] =
      std::from_chars(text.data(), text.data() + text.size(), seconds, std::chars_format::general);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() ||
      !std::isfinite(seconds) || seconds <= 0 || seconds > kMaxThresholdSeconds) {
    return std::nullopt;
  }
  const double whole = std::floor(static_cast<double>(seconds));
  const auto nanos =
      static_cast<std::int64_t>(std::llround((static_cast<double>(seconds) - whole) * 1e9));
  return std::chrono::seconds(static_cast<std::int64_t>(whole)) + std::chrono::nanoseconds(nanos);
}

std::string threshold_seconds_text(std::chrono::nanoseconds threshold) {
  const auto whole = std::chrono::duration_cast<std::chrono::seconds>(threshold);
  const float seconds =
      static_cast<float>(whole.count()) + static_cast<float>((threshold - whole).count()) / 1e9f;
  return shortest_float(seconds);
}

telemetry::TelemetryEvent features_usage_event(const FeaturesPageAction& action,
                                               const settings::Settings& after) {
  if (std::holds_alternative<fa::ToggleRestoreSession>(action)) {
    return tev::ToggleRestoreSession{after.restore_session};
  }
  const settings::QuakeModeSettings& quake = after.quake_mode_settings;
  std::string name(action_name(action));
  std::string value = std::visit(
      [&](const auto& taken) -> std::string {
        using T = std::decay_t<decltype(taken)>;
        if constexpr (std::is_same_v<T, fa::ToggleShortcuts>) return bool_text(after.shortcuts);
        if constexpr (std::is_same_v<T, fa::ToggleCopyOnSelect>) {
          return bool_text(after.copy_on_select);
        }
        if constexpr (std::is_same_v<T, fa::ToggleNotifications>) {
          return bool_text(after.notifications.mode == settings::NotificationsMode::Enabled);
        }
        if constexpr (std::is_same_v<T, fa::ToggleAutocompleteSymbols>) {
          return bool_text(after.autocomplete_symbols);
        }
        if constexpr (std::is_same_v<T, fa::ToggleHonorPS1>) return bool_text(after.honor_ps1);
        if constexpr (std::is_same_v<T, fa::ToggleSshWrapper>) return bool_text(after.ssh_wrapper);
        if constexpr (std::is_same_v<T, fa::ToggleQuakeModeEditor>) {
          return bool_text(after.quake_mode_enabled);
        }
        if constexpr (std::is_same_v<T, fa::ToggleXRayHover>) return bool_text(after.xray_hover);
        if constexpr (std::is_same_v<T, fa::ToggleLinkTooltip>) {
          return bool_text(after.link_tooltip);
        }
        if constexpr (std::is_same_v<T, fa::ToggleCompletionsOpenWhileTyping>) {
          return bool_text(after.completions_open_while_typing);
        }
        if constexpr (std::is_same_v<T, fa::KeystrokeDefined>) return taken.keystroke.normalized();
        if constexpr (std::is_same_v<T, fa::QuakeEditorSetPinPosition>) {
          return std::string(pin_position_name(taken.position));
        }
        if constexpr (std::is_same_v<T, fa::QuakeEditorSetPinScreen>) {
          return taken.screen ? display_text(*taken.screen) : std::string("Active Screen");
        }
        if constexpr (std::is_same_v<T, fa::QuakeEditorSetWidthPercentage> ||
                      std::is_same_v<T, fa::QuakeEditorSetHeightPercentage>) {
          const settings::SizePercentages size = size_for(quake, quake.active_pin_position);
          return fmt::format("width: {}, height: {}", size.width, size.height);
        }
        if constexpr (std::is_same_v<T, fa::QuakeEditorTogglePinWindow>) {
          return bool_text(quake.hide_window_when_unfocused);
        }
        if constexpr (std::is_same_v<T, fa::OpenUrl>) return taken.url;
        if constexpr (std::is_same_v<T, fa::SetExtraMetaKeys>) {
          return fmt::format("ExtraMetaKeys {{ left_alt: {}, right_alt: {} }}", taken.keys.left_alt,
                             taken.keys.right_alt);
        }
        if constexpr (std::is_same_v<T, fa::ToggleLeftMetaKey>) {
          return bool_text(after.extra_meta_keys.left_alt);
        }
        if constexpr (std::is_same_v<T, fa::ToggleRightMetaKey>) {
          return bool_text(after.extra_meta_keys.right_alt);
        }
        if constexpr (std::is_same_v<T, fa::ToggleLongRunningNotifications>) {
          return bool_text(after.notifications.is_long_running_enabled);
        }
        if constexpr (std::is_same_v<T, fa::SetLongRunningNotificationThreshold>) {
          return threshold_seconds_text(after.notifications.long_running_threshold) + "s";
        }
        if constexpr (std::is_same_v<T, fa::TogglePasswordPromptNotifications>) {
          return bool_text(after.notifications.is_password_prompt_enabled);
        }
        if constexpr (std::is_same_v<T, fa::SetEditor>) {
          return taken.editor ? fmt::format("Some({})", *taken.editor) : std::string("None");
        }
        return std::string();
      },
      action);
  if (std::holds_alternative<fa::QuakeEditorSetWidthPercentage>(action) ||
      std::holds_alternative<fa::QuakeEditorSetHeightPercentage>(action)) {
    name = "QuakeEditorSetSizePercentage";
  }
  return tev::FeaturesPageActionTaken{std::move(name), std::move(value)};
}

FeaturesPageView FeaturesPageView::create(GlobalResourceHandles handles,
                                          vuvodo::SharedAction toggle_notifications,
                                          InstalledEditorLookup installed, Cx& cx) {
  const auto snapshot = handles.settings.receiver.read();
  const settings::Settings& current = *snapshot;
  cx.spawn_stream_local(
      handles.settings.receiver.subscribe(),
      [](FeaturesPageView& self, watch::ValueChange<settings::Settings> change, Cx& cx) {
        self.handle_settings_update(change, cx);
      },
      [](FeaturesPageView&, Cx&) {});
  auto dropdown = [&] {
    return cx.template add_typed_action_view<PageDropdown>([&](PageDropdown::Cx& dcx) {
      return PageDropdown::create(handles.settings.receiver, dcx);
    });
  };
  auto field = [&](float size) {
    return editor::add_single_line_editor(cx, handles.settings.receiver, handles.lifecycle.receiver,
                                          {.font_size_override = size, .escape_leaves = true});
  };
  auto pin_position = dropdown();
  auto pin_screen = dropdown();
  auto editors = dropdown();
  auto width = field(current.ui_font_size);
  auto height = field(current.ui_font_size);
  auto threshold = field(current.ui_font_size - 2);
  FeaturesPageView page(std::move(handles), std::move(toggle_notifications), std::move(installed),
                        std::move(pin_position), std::move(pin_screen), std::move(width),
                        std::move(height), std::move(threshold), std::move(editors));
  const settings::QuakeModeSettings& quake = current.quake_mode_settings;
  page.pin_position_dropdown_.update(cx, [&](PageDropdown& menu, PageDropdown::Cx& dcx) {
    using P = settings::QuakeModePinPosition;
    menu.add_items({{"Pin to top", fa::QuakeEditorSetPinPosition{P::Top}, std::nullopt},
                    {"Pin to bottom", fa::QuakeEditorSetPinPosition{P::Bottom}, std::nullopt},
                    {"Pin to left", fa::QuakeEditorSetPinPosition{P::Left}, std::nullopt},
                    {"Pin to right", fa::QuakeEditorSetPinPosition{P::Right}, std::nullopt}},
                   dcx);
    menu.set_selected_by_index(pin_position_index(quake.active_pin_position), dcx);
  });
  page.fill_screen_dropdown(current, cx);
  page.fill_editor_dropdown(current, cx);
  const settings::SizePercentages size = size_for(quake, quake.active_pin_position);
  page.set_editor_text(page.width_editor_, fmt::format("{}", size.width), cx);
  page.set_editor_text(page.height_editor_, fmt::format("{}", size.height), cx);
  page.set_editor_text(page.threshold_editor_,
                       threshold_seconds_text(current.notifications.long_running_threshold), cx);
  auto on_field = [&](const vuvodo::ViewHandle<editor::EditorView>& editor, bool is_width) {
    cx.subscribe_to_view(editor, [is_width](FeaturesPageView& self, const auto&,
                                            const editor::EditorViewEvent& event, Cx& cx) {
      if (std::holds_alternative<editor::view_event::Enter>(event) ||
          std::holds_alternative<editor::view_event::Blurred>(event)) {
        self.set_size_side(is_width, cx);
      }
    });
  };
  on_field(page.width_editor_, true);
  on_field(page.height_editor_, false);
  page.saved_keystroke_ = quake.keybinding;
  page.pending_keystroke_ = quake.keybinding;
  page.quake_editor_state_ =
      current.quake_mode_enabled ? QuakeEditorState::Summary : QuakeEditorState::Off;
  return page;
}

void FeaturesPageView::set_editor_text(const vuvodo::ViewHandle<editor::EditorView>& editor,
                                       std::string_view text, Cx& cx) {
  editor.update(cx, [&](editor::EditorView& view, editor::EditorView::Cx& ecx) {
    view.set_buffer_text(text, ecx);
  });
}

std::string FeaturesPageView::editor_text(const vuvodo::ViewHandle<editor::EditorView>& editor,
                                          const vuvodo::AppContext& cx) const {
  return cx.view(editor).buffer_text(cx);
}

void FeaturesPageView::fill_screen_dropdown(const settings::Settings& settings, Cx& cx) {
  std::vector<dropdown::DropdownItem<FeaturesPageAction>> items = {
      {"Active Screen", fa::QuakeEditorSetPinScreen{std::nullopt}, std::nullopt},
      {"Main Screen", fa::QuakeEditorSetPinScreen{vuvodo::DisplayIdx{}}, std::nullopt}};
  for (std::uint64_t i = 0; i + 1 < settings.display_count; ++i) {
    vuvodo::DisplayIdx external{vuvodo::DisplayIdx::External{i}};
    items.push_back({display_text(external), fa::QuakeEditorSetPinScreen{external}, std::nullopt});
  }
  std::string selected = "Active Screen";
  if (const auto& screen = settings.quake_mode_settings.pin_screen) {
    const auto* external = std::get_if<vuvodo::DisplayIdx::External>(&screen->screen);
    const bool valid =
        external ? external->index + 1 < settings.display_count : settings.display_count != 0;
    if (valid) selected = display_text(*screen);
  }
  pin_screen_dropdown_.update(cx, [&](PageDropdown& menu, PageDropdown::Cx& dcx) {
    menu.set_items(std::move(items), dcx);
    menu.set_selected_by_name(selected, dcx);
  });
}

void FeaturesPageView::fill_editor_dropdown(const settings::Settings& settings, Cx& cx) {
  std::vector<dropdown::DropdownItem<FeaturesPageAction>> items = {
      {"Default App", fa::SetEditor{std::nullopt}, std::nullopt}};
  std::string selected = "Default App";
  for (file_links::Editor editor : kOfferedEditors) {
    if (!installed_ || !installed_(editor)) continue;
    const std::string label(file_links::editor_display_name(editor));
    items.push_back({label, fa::SetEditor{editor}, std::nullopt});
    if (settings.open_file_editor && *settings.open_file_editor == fmt::format("{}", editor)) {
      selected = label;
    }
  }
  editor_dropdown_.update(cx, [&](PageDropdown& menu, PageDropdown::Cx& dcx) {
    menu.set_items(std::move(items), dcx);
    menu.set_selected_by_name(selected, dcx);
  });
}

void FeaturesPageView::set_width_ratio(Cx& cx) { set_size_side(true, cx); }
void FeaturesPageView::set_height_ratio(Cx& cx) { set_size_side(false, cx); }

void FeaturesPageView::set_size_side(bool width, Cx& cx) {
  const auto value = parse_size_percentage(editor_text(width ? width_editor_ : height_editor_, cx));
  if (!value) return;
  settings::set_quake_mode_width_or_height_and_write_to_user_defaults(
      handles_.settings.sender, store(), width ? value : std::nullopt,
      width ? std::nullopt : value);
}

void FeaturesPageView::set_threshold(Cx& cx) {
  cx.focus_self();
  const auto threshold = parse_notification_threshold(editor_text(threshold_editor_, cx));
  if (!threshold) return;
  settings::NotificationsSettings notifications = handles_.settings.receiver.read()->notifications;
  notifications.long_running_threshold = *threshold;
  settings::set_notifications_and_write_to_user_defaults(handles_.settings.sender, store(),
                                                         notifications);
}

void FeaturesPageView::sync_hotkey(Cx& cx) {
  quake_mode::sync_quake_mode_hotkey(*handles_.settings.receiver.read(), handles_, cx.app());
}

void FeaturesPageView::toggle_quake_editor(Cx& cx) {
  settings::toggle_quake_mode_and_write_to_user_defaults(handles_.settings.sender, store());
  if (quake_editor_state_ == QuakeEditorState::Off) {
    quake_editor_state_ = QuakeEditorState::Summary;
  } else {
    cx.enable_key_bindings_dispatching();
    hotkey_refused_ = false;
    pending_keystroke_ = saved_keystroke_;
    quake_editor_state_ = QuakeEditorState::Off;
  }
  sync_hotkey(cx);
  cx.notify();
}

void FeaturesPageView::save_hotkey(Cx& cx) {
  hotkey_refused_ = false;
  cx.enable_key_bindings_dispatching();
  quake_editor_state_ = QuakeEditorState::Summary;
  saved_keystroke_ = pending_keystroke_;
  settings::set_quake_mode_keybinding_and_write_to_user_defaults(handles_.settings.sender, store(),
                                                                 saved_keystroke_);
  sync_hotkey(cx);
  cx.notify();
}

void FeaturesPageView::handle_action(const FeaturesPageAction& action, Cx& cx) {
  if (std::holds_alternative<fa::QuakeEditorSave>(action) &&
      pending_keystroke_ == saved_keystroke_) {
    cx.enable_key_bindings_dispatching();
    hotkey_refused_ = false;
    quake_editor_state_ = QuakeEditorState::Summary;
    cx.notify();
    return;
  }
  perform(action, cx);
  server::send_usage_event(features_usage_event(action, *handles_.settings.receiver.read()), cx,
                           *handles_.server_api);
}

void FeaturesPageView::perform(const FeaturesPageAction& action, Cx& cx) {
  const auto& sender = handles_.settings.sender;
  std::visit(
      [&](const auto& taken) {
        using T = std::decay_t<decltype(taken)>;
        if constexpr (std::is_same_v<T, fa::ToggleShortcuts>) {
          settings::toggle_shortcuts_and_write_to_user_defaults(sender, store());
        } else if constexpr (std::is_same_v<T, fa::ToggleCopyOnSelect>) {
          settings::toggle_copy_on_select_and_write_to_user_defaults(sender, store());
        } else if constexpr (std::is_same_v<T, fa::ToggleNotifications>) {
          if (toggle_notifications_) {
            cx.app().dispatch_typed_action_for_view(cx.window_id(), cx.view_id(),
                                                    *toggle_notifications_);
          }
        } else if constexpr (std::is_same_v<T, fa::ToggleRestoreSession>) {
          settings::toggle_restore_session_and_write_to_user_defaults(sender, store());
        } else if constexpr (std::is_same_v<T, fa::ToggleAutocompleteSymbols>) {
          settings::toggle_autocomplete_symbols_and_write_to_user_defaults(sender, store());
        } else if constexpr (std::is_same_v<T, fa::ToggleHonorPS1>) {
          settings::toggle_honor_ps1_and_write_to_user_defaults(sender, store());
        } else if constexpr (std::is_same_v<T, fa::ToggleSshWrapper>) {
          ssh_wrapper_toggled_ = true;
          settings::toggle_ssh_wrapper_and_write_to_user_defaults(sender, store());
        } else if constexpr (std::is_same_v<T, fa::ToggleQuakeModeEditor>) {
          toggle_quake_editor(cx);
        } else if constexpr (std::is_same_v<T, fa::ToggleXRayHover>) {
          settings::toggle_xray_hover_and_write_to_user_defaults(sender, store());
        } else if constexpr (std::is_same_v<T, fa::ToggleLinkTooltip>) {
          settings::toggle_link_tooltip_and_write_to_user_defaults(sender, store());
        } else if constexpr (std::is_same_v<T, fa::ToggleCompletionsOpenWhileTyping>) {
          settings::toggle_completions_open_while_typing_and_write_to_user_defaults(sender,
                                                                                    store());
        } else if constexpr (std::is_same_v<T, fa::QuakeEditorClicked>) {
          if (quake_editor_state_ == QuakeEditorState::Summary) {
            // The recorder reads key-downs from the page's own tree.
            cx.focus_self();
            cx.disable_key_bindings_dispatching();
            quake_editor_state_ = QuakeEditorState::Clicked;
            cx.notify();
          }
        } else if constexpr (std::is_same_v<T, fa::KeystrokeDefined>) {
          hotkey_refused_ = !settings::is_global_hotkey(taken.keystroke);
          if (!hotkey_refused_) pending_keystroke_ = taken.keystroke;
          cx.notify();
        } else if constexpr (std::is_same_v<T, fa::QuakeEditorCancel>) {
          hotkey_refused_ = false;
          pending_keystroke_ = saved_keystroke_;
          quake_editor_state_ = QuakeEditorState::Summary;
          cx.enable_key_bindings_dispatching();
          cx.notify();
        } else if constexpr (std::is_same_v<T, fa::QuakeEditorSave>) {
          save_hotkey(cx);
        } else if constexpr (std::is_same_v<T, fa::QuakeEditorSetPinPosition>) {
          settings::set_quake_mode_pin_position_and_write_to_user_defaults(sender, store(),
                                                                           taken.position);
          const settings::SizePercentages size =
              size_for(handles_.settings.receiver.read()->quake_mode_settings, taken.position);
          set_editor_text(width_editor_, fmt::format("{}", size.width), cx);
          set_editor_text(height_editor_, fmt::format("{}", size.height), cx);
          cx.notify();
        } else if constexpr (std::is_same_v<T, fa::QuakeEditorSetPinScreen>) {
          settings::set_quake_mode_pin_screen_and_write_to_user_defaults(sender, store(),
                                                                         taken.screen);
          cx.notify();
        } else if constexpr (std::is_same_v<T, fa::QuakeEditorSetWidthPercentage>) {
          set_size_side(true, cx);
        } else if constexpr (std::is_same_v<T, fa::QuakeEditorSetHeightPercentage>) {
          set_size_side(false, cx);
        } else if constexpr (std::is_same_v<T, fa::QuakeEditorResetWidthHeight>) {
          const auto position =
              handles_.settings.receiver.read()->quake_mode_settings.active_pin_position;
          const settings::SizePercentages size =
              settings::DEFAULT_QUAKE_MODE_SIZE_PERCENTAGES().at(position);
          set_editor_text(height_editor_, fmt::format("{}", size.height), cx);
          set_editor_text(width_editor_, fmt::format("{}", size.width), cx);
          settings::set_quake_mode_width_or_height_and_write_to_user_defaults(
              sender, store(), size.width, size.height);
          cx.notify();
        } else if constexpr (std::is_same_v<T, fa::QuakeEditorTogglePinWindow>) {
          settings::toggle_hide_quake_mode_window_when_unfocused_and_write_to_user_defaults(
              sender, store());
        } else if constexpr (std::is_same_v<T, fa::OpenUrl>) {
          if (auto opened = cx.app().platform->open_url(taken.url); !opened) {
            features_page_log().error("Could not open the link: {}", opened.error().to_string());
          }
        } else if constexpr (std::is_same_v<T, fa::SetExtraMetaKeys>) {
          settings::set_extra_meta_keys_and_write_to_user_defaults(
              sender, store(), taken.keys.left_alt, taken.keys.right_alt);
        } else if constexpr (std::is_same_v<T, fa::ToggleLeftMetaKey> ||
                             std::is_same_v<T, fa::ToggleRightMetaKey>) {
          settings::ExtraMetaKeys keys = handles_.settings.receiver.read()->extra_meta_keys;
          if constexpr (std::is_same_v<T, fa::ToggleLeftMetaKey>) {
            keys.left_alt = !keys.left_alt;
          } else {
            keys.right_alt = !keys.right_alt;
          }
          settings::set_extra_meta_keys_and_write_to_user_defaults(sender, store(), keys.left_alt,
                                                                   keys.right_alt);
        } else if constexpr (std::is_same_v<T, fa::ToggleLongRunningNotifications> ||
                             std::is_same_v<T, fa::TogglePasswordPromptNotifications>) {
          settings::NotificationsSettings notifications =
              handles_.settings.receiver.read()->notifications;
          if constexpr (std::is_same_v<T, fa::ToggleLongRunningNotifications>) {
            notifications.is_long_running_enabled = !notifications.is_long_running_enabled;
          } else {
            notifications.is_password_prompt_enabled = !notifications.is_password_prompt_enabled;
          }
          settings::set_notifications_and_write_to_user_defaults(sender, store(), notifications);
          cx.notify();
        } else if constexpr (std::is_same_v<T, fa::SetLongRunningNotificationThreshold>) {
          set_threshold(cx);
        } else if constexpr (std::is_same_v<T, fa::SetEditor>) {
          settings::set_editor_and_write_to_user_defaults(
              sender, store(),
              taken.editor ? std::optional<std::string>(fmt::format("{}", *taken.editor))
                           : std::nullopt);
        }
      },
      action);
}

void FeaturesPageView::handle_settings_update(const watch::ValueChange<settings::Settings>& change,
                                              Cx& cx) {
  if (change.next->theme != change.previous->theme) {
    pin_position_dropdown_.update(cx, [](PageDropdown&, PageDropdown::Cx& dcx) { dcx.notify(); });
    pin_screen_dropdown_.update(cx, [](PageDropdown&, PageDropdown::Cx& dcx) { dcx.notify(); });
  }
  if (change.next->display_count != change.previous->display_count) {
    fill_screen_dropdown(*handles_.settings.receiver.read(), cx);
  }
  cx.notify();
}

}  // namespace vorn::settings_modal
