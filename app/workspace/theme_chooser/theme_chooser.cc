/*
 * Runs the theme panel: a searchable list in which moving or clicking applies a theme at once, and
 * saving makes it stick. Key bindings, clicks and events of the search editor all end in the same
 * few methods, and those meet in `click_action`. `items_` holds every theme on offer and
 * `filtered_items_` the matches of the current search, while `selected_theme_` is the pick that
 * `save` will store. `save` and `close` both clear that pick and report to the owner through an
 * emitted event.
 */
#include "app/workspace/theme_chooser/theme_chooser.h"

#include <algorithm>
#include <utility>

#include "app/editor/view/single_line_editor.h"
#include "app/onboarding/tips/tip.h"
#include "app/onboarding/tips/tips_completed.h"
#include "app/services/server/usage_event.h"
#include "app/settings/settings_setters.h"
#include "base/logging.h"
#include "ui/core/action_registry.h"
#include "ui/keymap/binding.h"

namespace vorn::workspace {
namespace {

namespace tca = theme_chooser_action;

// The logger is created on first use and kept for the life of the program.
spdlog::logger& theme_chooser_log() {
  static const auto logger = base::logger("vorn::theme_chooser");
  return *logger;
}

// Only an `Active` status unlocks a theme; any other status leaves it locked.
ReferralThemesUnlocked unlocked_by(const referral::ReferralThemeStatus& status) {
  using referral::ReferralThemeFetchStatus;
  return {status.sent_referral_theme_status == ReferralThemeFetchStatus::Active,
          status.received_referral_theme_status == ReferralThemeFetchStatus::Active};
}

}  // namespace

// Only stores what it is given. `create` adds the fonts, the unlocked themes, the list and the
// mode, so a chooser built directly would lack them.
ThemeChooser::ThemeChooser(watch::Channel<settings::Settings> settings,
                           std::shared_ptr<settings::UserDefaultsStore> user_defaults,
                           std::shared_ptr<server::ServerApi> server_api,
                           vuvodo::ViewHandle<editor::EditorView> search_editor)
    : settings_(std::move(settings)),
      user_defaults_(std::move(user_defaults)),
      server_api_(std::move(server_api)),
      search_editor_(std::move(search_editor)) {}

ThemeChooser ThemeChooser::create(watch::Channel<settings::Settings> settings,
                                  std::shared_ptr<settings::UserDefaultsStore> user_defaults,
                                  std::shared_ptr<server::ServerApi> server_api,
                                  watch::Receiver<settings::Lifecycle> lifecycle,
                                  vuvodo::ModelHandle<referral::ReferralThemeStatus> referral,
                                  Cx& cx) {
  // Held for the whole function, because `current` refers into it and is still read after
  // `settings` has been moved into the chooser.
  const auto snapshot = settings.receiver.read();
  const settings::Settings& current = *snapshot;
  settings.receiver.notify_view_on_change(cx);
  // With navigation sent as events, the up and down keys reach `handle_editor_event` while the
  // search field has focus, instead of being used up by the editor.
  auto editor = editor::add_single_line_editor(cx, settings.receiver, std::move(lifecycle),
                                               {.navigation_as_events = true},
                                               &ThemeChooser::handle_editor_event);
  cx.subscribe_to_model(referral, [](ThemeChooser& self, const auto& status,
                                     const referral::ReferralThemeStatusEvent&, Cx& cx) {
    // The list depends on what is unlocked, so the flags are updated first. The theme config is
    // read afresh, as it may have changed since the chooser was created.
    self.referral_unlocked_ = unlocked_by(cx.app().model(status));
    self.rebuild_items(self.settings_.receiver.read()->vorn_config.theme_config);
    cx.notify();
  });
  // Everything above that needs `settings` has to come before this move.
  ThemeChooser chooser(std::move(settings), std::move(user_defaults), std::move(server_api),
                       std::move(editor));
  chooser.font_family_ = current.ui_font_family;
  chooser.preview_font_family_ = current.monospace_font_family;
  // Must precede `rebuild_items`, which reads these flags to decide on the list.
  chooser.referral_unlocked_ = unlocked_by(cx.app().model(referral));
  chooser.rebuild_items(current.vorn_config.theme_config);
  // A pair of system themes means the user follows the system's appearance, so the chooser edits
  // the half in use now. Without a pair the mode keeps its default.
  if (current.selected_system_themes) {
    chooser.mode = current.system_theme == settings::SystemTheme::Dark
                       ? ThemeChooserMode::SystemDark
                       : ThemeChooserMode::SystemLight;
  }
  return chooser;
}

// The bindings apply in the "ThemeChooser" context. `handle_editor_event` leads the editor's
// matching events to the same four methods.
void ThemeChooser::init(const vuvodo::App& app) {
  app.add_bindings({
      vuvodo::Binding::make("up", ThemeChooserAction{tca::Up{}}, "ThemeChooser"),
      vuvodo::Binding::make("down", ThemeChooserAction{tca::Down{}}, "ThemeChooser"),
      vuvodo::Binding::make("escape", ThemeChooserAction{tca::Close{}}, "ThemeChooser"),
      vuvodo::Binding::make("enter", ThemeChooserAction{tca::Save{}}, "ThemeChooser"),
  });
}

void ThemeChooser::on_focus(Cx& cx) {
  // The panel passes its focus on to the search field, so typing filters the list straight away.
  cx.focus(search_editor_);
  cx.notify();
  cx.app().announce_action(vuvodo::AccessibilityContent{
      "Theme chooser. Unfortunately, theme chooser window isn't compatible with screen readers "
      "yet.",
      "Press escape to close.", "Window", std::nullopt});
}

void ThemeChooser::handle_action(const ThemeChooserAction& action, Cx& cx) {
  std::visit(
      [&](const auto& value) {
        using A = std::decay_t<decltype(value)>;
        // `Down` has no test of its own and takes the final branch, so a new kind of action needs
        // a branch above it or it would move the selection.
        if constexpr (std::is_same_v<A, tca::Close>) {
          close(cx);
        } else if constexpr (std::is_same_v<A, tca::Save>) {
          save(cx);
        } else if constexpr (std::is_same_v<A, tca::Click>) {
          click_action(value.theme, cx);
        } else if constexpr (std::is_same_v<A, tca::Up>) {
          up(cx);
        } else {
          down(cx);
        }
      },
      action);
}

void ThemeChooser::record_open_theme(Cx& cx) {
  server::send_usage_event(telemetry::events::OpenThemeChooser{}, cx, *server_api_);
}

theme::ThemeKind ThemeChooser::into_theme_kind(ThemeChooserMode mode,
                                               const settings::Settings& settings) {
  switch (mode) {
    case ThemeChooserMode::SystemAgnostic:
      return settings.theme_kind;
    case ThemeChooserMode::SystemLight:
      return settings.selected_system_themes ? settings.selected_system_themes->light
                                             : theme::ThemeKind::Dark;
    case ThemeChooserMode::SystemDark:
      return settings.selected_system_themes ? settings.selected_system_themes->dark
                                             : theme::ThemeKind::Dark;
  }
  // Not reached for the listed modes, which all return above; it gives the function a result for
  // any other value.
  return theme::ThemeKind::Dark;
}

// Picks a theme by its kind rather than by its row. It also counts as using the theme picker tip
// and scrolls the theme into view, which a plain click has no need of.
void ThemeChooser::select_theme(const theme::ThemeKind& theme, Cx& cx) {
  tips::mark_feature_used(cx.app(), tips::Tip::action(tips::TipAction::ThemePicker));
  list_state_->scroll_to(theme_position(visible_items(), theme));
  click_action(theme, cx);
}

// The common last step of clicks, arrow keys and `select_theme`. The theme takes effect through
// the settings channel alone; the user defaults are not passed here and are written only in
// `save`.
void ThemeChooser::click_action(const theme::ThemeKind& theme, Cx& cx) {
  selected_theme_ = theme;
  settings::set_theme(settings_.sender, theme);
  cx.notify();
  cx.emit(Selected{});
}

// `index` must lie within the visible items unless there are none. `up` and `down` see to that by
// clamping.
void ThemeChooser::move_to(size_t index, Cx& cx) {
  const std::vector<ThemeChooserItem>& visible = visible_items();
  // Nothing to apply while a search matches nothing.
  if (visible.empty()) return;
  list_state_->scroll_to(index);
  // A copy, so applying the theme does not depend on the list entry staying in place.
  const theme::ThemeKind theme = visible[index].theme_kind;
  click_action(theme, cx);
}

// Stops at the top instead of wrapping: position 3 goes to 2, and 0 stays 0. Without a selection
// it picks the first item.
void ThemeChooser::up(Cx& cx) {
  size_t index = 0;
  if (selected_theme_) {
    const size_t position = theme_position(visible_items(), *selected_theme_);
    index = position == 0 ? 0 : position - 1;
  }
  move_to(index, cx);
}

void ThemeChooser::down(Cx& cx) {
  const std::vector<ThemeChooserItem>& visible = visible_items();
  size_t index = 0;
  if (selected_theme_) {
    // Searched by hand so that a selection hidden by the filter can be told apart from one in the
    // first row. It leaves the index at 0, and the first match gets picked instead of the second.
    auto found = std::find_if(visible.begin(), visible.end(), [&](const ThemeChooserItem& item) {
      return item.theme_kind == *selected_theme_;
    });
    if (found != visible.end()) {
      // Stops at the bottom: of five items, position 3 goes to 4 and 4 stays 4. Something was
      // found, so the size is at least 1 and the subtraction cannot wrap.
      index = std::min(static_cast<size_t>(found - visible.begin()) + 1, visible.size() - 1);
    }
  }
  move_to(index, cx);
}

void ThemeChooser::save(Cx& cx) {
  if (!selected_theme_) {
    theme_chooser_log().warn(
        "Handled save event in theme chooser, but no index was selected. This shouldn't happen.");
    return;
  }
  // Copied because the member is cleared below, after the last use of this value.
  const theme::ThemeKind selected = *selected_theme_;
  server::send_usage_event(telemetry::events::SelectTheme{selected.display_name()}, cx,
                           *server_api_);
  // Setting one half of the pair rewrites both, so the other half is taken from here. With light A
  // and dark B stored, saving C in light mode stores C and B.
  const std::optional<theme::SelectedSystemThemes> pair =
      settings_.receiver.read()->selected_system_themes;
  switch (mode) {
    case ThemeChooserMode::SystemAgnostic:
      settings::write_theme_to_user_defaults(*user_defaults_, selected);
      break;
    case ThemeChooserMode::SystemLight:
      settings::set_selected_system_themes(settings_.sender, *user_defaults_, selected,
                                           pair ? pair->dark : theme::ThemeKind::Dark);
      break;
    case ThemeChooserMode::SystemDark:
      // The mirror of the case above: the pick becomes the dark half, and a missing light half is
      // filled with `Light`.
      settings::set_selected_system_themes(settings_.sender, *user_defaults_,
                                           pair ? pair->light : theme::ThemeKind::Light, selected);
      break;
  }
  // Ends this pick. Another save without a new selection stops at the check above and only logs a
  // warning.
  selected_theme_.reset();
  cx.emit(Saved{mode});
}

// Forgets the pick and the search, so neither is left over when the panel is shown again. The
// theme that `click_action` already applied is not changed here.
void ThemeChooser::close(Cx& cx) {
  selected_theme_.reset();
  filtered_items_.reset();
  cx.update_view(search_editor_, [](editor::EditorView& editor, editor::EditorView::Cx& ecx) {
    editor.clear_buffer(ecx);
  });
  cx.notify();
  cx.emit(Closed{});
}

void ThemeChooser::handle_editor_event(const editor::EditorViewEvent& event, Cx& cx) {
  namespace ve = editor::view_event;
  if (std::holds_alternative<ve::Edited>(event)) {
    const std::string text = cx.view(search_editor_).buffer_text(cx.app());
    if (text.empty()) {
      // An unset filter means no search, whereas an empty vector is a search without matches, the
      // case `move_to` guards against.
      filtered_items_.reset();
    } else {
      std::vector<ThemeChooserItem> matching;
      for (const ThemeChooserItem& item : items_) {
        if (item.theme_kind.matches(text)) matching.push_back(item);
      }
      filtered_items_ = std::move(matching);
    }
    // The list has just changed, so the selected theme may be in another row. Without a selection
    // the position of `Dark` is used.
    list_state_->scroll_to(
        theme_position(visible_items(), selected_theme_.value_or(theme::ThemeKind::Dark)));
    cx.notify();
  } else if (const auto* navigate = std::get_if<ve::Navigate>(&event)) {
    if (navigate->key == editor::NavigationKey::Up) up(cx);
    if (navigate->key == editor::NavigationKey::Down) down(cx);
  } else if (std::holds_alternative<ve::Enter>(event)) {
    save(cx);
  } else if (std::holds_alternative<ve::Escape>(event)) {
    close(cx);
  }
}

// Takes over a changed set of themes while keeping the referral unlocks known so far.
void ThemeChooser::handle_vorn_config_update(const theme::VornThemeConfig& themes, Cx& cx) {
  rebuild_items(themes);
  cx.notify();
}

// Builds the list anew from the unlock flags and the given config, so whoever changes either of
// them has to call this afterwards. The caller also has to call `notify` if the view is already on
// screen.
void ThemeChooser::rebuild_items(const theme::VornThemeConfig& themes) {
  items_ = theme_chooser_items(referral_unlocked_, themes);
}

}  // namespace vorn::workspace
