/*
 * Runs a panel in which several search features share one query editor and one dropdown for
 * switching between them. Each feature is a view of its own type behind a variant handle, and the
 * panel reaches it by visiting that handle. Opening or switching goes through
 * select_and_refresh_by_name(), which resets the editor, loads the feature and takes the focus.
 * After that, editor events go to the selected feature alone, while settings changes go to all of
 * them. Closing tells the feature first and then emits an event for the panel's owner.
 */
#include "app/terminal/voltron/voltron.h"

#include <utility>

#include "app/editor/view/single_line_editor.h"
#include "app/settings/keyboard/command_binding.h"
#include "base/fatal.h"
#include "base/logging.h"
#include "ui/core/action_registry.h"
#include "ui/keymap/binding.h"

namespace vorn::voltron {
namespace {

using terminal::history_search::HistorySearchView;
using workflows::natural_language_search_view::NaturalLanguageSearchView;
using workflows::view::WorkflowsView;

constexpr float kMenuWidth = 170;

spdlog::logger& voltron_log() {
  static const auto logger = base::logger("vorn::voltron");
  return *logger;
}

// Asks at compile time whether the view type has a static placeholder text. A feature without one
// gets an empty text, so the placeholder of the feature before it does not linger.
template <typename V>
std::string_view placeholder_editor_text(const V&) {
  if constexpr (requires { V::placeholder_editor_text(); }) {
    return V::placeholder_editor_text();
  } else {
    return "";
  }
}

// One overload for each feature type, each passing on just the metadata its view needs. The
// visitor picks by type, so a new type in the variant does not compile until it has an overload
// here.
void on_load(HistorySearchView& view, const VoltronMetadata& metadata, HistorySearchView::Cx& cx) {
  view.on_load(metadata.history_commands, metadata.input_text, cx);
}
void on_load(WorkflowsView& view, const VoltronMetadata& metadata, WorkflowsView::Cx& cx) {
  view.on_load(metadata.current_directory, cx);
}
// Takes nothing from the metadata, but must exist for the visitor to compile.
void on_load(NaturalLanguageSearchView&, const VoltronMetadata&, NaturalLanguageSearchView::Cx&) {}

// The feature's own close, where it has one.
template <typename V, typename C>
void close_feature(V& view, C& cx) {
  if constexpr (requires { view.close(cx); }) view.close(cx);
}

template <typename F>
void update_feature(const VoltronFeatureViewHandle& handle, Voltron::Cx& cx, F&& f) {
  // The callable must accept every view type in the variant, which is why callers pass generic
  // lambdas.
  std::visit([&](const auto& view) { cx.update_view(view, f); }, handle);
}

}  // namespace

Voltron Voltron::create(watch::Receiver<settings::Settings> settings,
                        watch::Receiver<settings::Lifecycle> lifecycle,
                        std::vector<VoltronFeatureView> features, Cx& cx) {
  // selected() needs a feature to point at, and the index starts at 0.
  if (features.empty())
    base::fatal("Voltron is only rendered when it's visible and the feature exists");
  // The subscription, the editor and the menu all use `settings` before it is moved into the panel
  // at the end.
  cx.spawn_stream_local(
      settings.subscribe(),
      [](Voltron& panel, watch::ValueChange<settings::Settings> change, Cx& panel_cx) {
        panel.handle_settings_update(*change.next, *change.previous, panel_cx);
      },
      [](Voltron&, Cx&) {});

  auto query_editor =
      editor::add_single_line_editor(cx, settings, std::move(lifecycle),
                                     {.navigation_as_events = true}, &Voltron::handle_editor_event);

  auto dropdown = cx.add_typed_action_view<menu::Menu<VoltronAction>>(
      [&](vuvodo::ViewContext<menu::Menu<VoltronAction>>& menu_cx) {
        return menu::Menu<VoltronAction>(settings, kMenuWidth, menu_cx).with_outline_border();
      });
  cx.subscribe_to_view(dropdown,
                       [](Voltron& panel, const auto&, const menu::MenuEvent& event, Cx& panel_cx) {
                         // Moving through the items keeps the menu open; any other menu event
                         // means it is done.
                         if (event == menu::MenuEvent::SelectionChanged) return;
                         panel.is_dropdown_open = false;
                         panel_cx.notify();
                       });

  // The first feature is selected but not loaded: its on_load waits for
  // select_and_refresh_by_name().
  Voltron panel{
      .features = std::move(features),
      .selected_index = 0,
      .settings = std::move(settings),
      .editor = std::move(query_editor),
      .dropdown_mouse_state = {},
      .menu = std::move(dropdown),
      .metadata = {},
      .is_dropdown_open = false,
  };
  return panel;
}

void Voltron::init(const vuvodo::App& app) {
  // The last argument limits the key to the "Voltron" context, so Escape keeps its other meanings
  // elsewhere.
  app.add_bindings(
      {vuvodo::Binding::make("escape", VoltronAction(voltron_action::Close{}), "Voltron")});
}

void Voltron::on_focus(Cx& cx) {
  // The panel takes no text itself, so it hands the focus on to the query editor.
  cx.focus(editor);
  cx.notify();
  if (auto content = accessibility_contents(cx.app())) cx.app().announce_action(*content);
}

std::optional<vuvodo::AccessibilityContent> Voltron::accessibility_contents(
    const vuvodo::AppContext& cx) const {
  return std::visit([&](const auto& view) { return cx.view(view).accessibility_contents(); },
                    selected().handle);
}

// `next` is taken by value because handle_action() passes the panel's own metadata. The move below
// then assigns from a copy, not from the member to itself.
void Voltron::select_and_refresh_by_name(VoltronFeatureName name, VoltronMetadata next, Cx& cx) {
  // The size of the list stands for "not found", as no feature can have that index.
  std::size_t found = features.size();
  for (std::size_t i = 0; i < features.size(); ++i) {
    if (features[i].name == name) {
      found = i;
      break;
    }
  }
  if (found == features.size()) {
    voltron_log().info("Trying to open {} in Voltron, but no such feature registered",
                       display_name(name));
    // The index has not changed yet, so this closes the feature that was selected before, and
    // `next` is dropped.
    close(cx);
    return;
  }
  // Set before anything below calls selected(), which must already give the new feature.
  selected_index = found;
  // The panel may have been hidden from outside (a feature's own Escape) with its menu open:
  // whenever it is opened or switched, its menu starts closed.
  is_dropdown_open = false;
  const std::string_view placeholder =
      std::visit([&](const auto& view) { return placeholder_editor_text(cx.app().view(view)); },
                 selected().handle);
  // Text typed for the previous feature is cleared even when the new metadata brings none; the
  // placeholder then shows in the empty editor.
  cx.update_view(editor, [&](editor::EditorView& view, editor::EditorView::Cx& editor_cx) {
    view.clear_buffer(editor_cx);
    view.set_autosuggestion(std::string(placeholder), editor_cx);
  });
  metadata = std::move(next);
  if (metadata.input_text) {
    cx.update_view(editor, [&](editor::EditorView& view, editor::EditorView::Cx& editor_cx) {
      view.clear_buffer(editor_cx);
      view.system_insert(*metadata.input_text, editor::EditKind::SystemInsert, editor_cx);
    });
  }
  // on_load reads a local copy, which stays the same whatever happens to the panel's member during
  // the update.
  const VoltronMetadata copy = metadata;
  update_feature(selected().handle, cx,
                 [&](auto& view, auto& view_cx) { on_load(view, copy, view_cx); });
  // Comes after the feature has loaded, because on_focus() asks it for the accessibility text to
  // announce.
  cx.focus_self();
  cx.notify();
}

void Voltron::close(Cx& cx) {
  // The feature closes before the event goes out, so whoever receives it finds the feature already
  // closed. The metadata and the selection are kept.
  update_feature(selected().handle, cx,
                 [](auto& view, auto& view_cx) { close_feature(view, view_cx); });
  is_dropdown_open = false;
  cx.notify();
  cx.emit(VoltronEvent::Close);
  cx.notify();
}

void Voltron::handle_action(const VoltronAction& action, Cx& cx) {
  if (std::holds_alternative<voltron_action::Close>(action)) {
    close(cx);
  } else if (const auto* select = std::get_if<voltron_action::SelectAndRefresh>(&action)) {
    // Switching reuses the metadata of the last opening. If the panel was opened with "git" and
    // the user has typed on to "git st", the next feature starts with "git" again, since typing
    // does not change the metadata.
    select_and_refresh_by_name(select->name, metadata, cx);
  } else {
    // The remaining action toggles the dropdown.
    is_dropdown_open = !is_dropdown_open;
    if (is_dropdown_open) {
      // Built at each opening rather than once, so the shortcuts follow key bindings changed in
      // the meantime.
      std::vector<menu::MenuItem<VoltronAction>> items = dropdown_items(cx.app());
      cx.update_view(menu, [&](menu::Menu<VoltronAction>& dropdown,
                               vuvodo::ViewContext<menu::Menu<VoltronAction>>& menu_cx) {
        dropdown.set_items(std::move(items));
        menu_cx.notify();
      });
    }
    cx.notify();
  }
}

std::vector<menu::MenuItem<VoltronAction>> Voltron::dropdown_items(
    const vuvodo::MutableAppContext& cx) const {
  std::vector<menu::MenuItem<VoltronAction>> items;
  for (const VoltronFeatureView& feature : features) {
    auto fields =
        menu::MenuItemFields<VoltronAction>::create(std::string(display_name(feature.name)))
            .with_on_select_action(voltron_action::SelectAndRefresh{feature.name});
    // The key that opens the feature now, the user's own when it was rebound.
    const std::vector<vuvodo::Keystroke> keystrokes = keyboard::registered_action_keystrokes(
        cx.keystroke_matcher.keymap(), opening_action_name(feature.name));
    // A feature with no key bound is still listed, without a shortcut.
    if (!keystrokes.empty()) fields.key_shortcut = vuvodo::displayed_sequence(keystrokes);
    items.push_back(menu::MenuItem<VoltronAction>::item(std::move(fields)));
  }
  return items;
}

void Voltron::handle_editor_event(const editor::EditorViewEvent& event, Cx& cx) {
  // Read before the feature is updated, so it gets the event together with the editor's whole text
  // and need not reach the editor itself.
  const std::string text = cx.view(editor).buffer_text(cx.app());
  update_feature(selected().handle, cx, [&](auto& view, auto& view_cx) {
    view.handle_editor_event(event, text, view_cx);
  });
}

void Voltron::handle_settings_update(const settings::Settings& next,
                                     const settings::Settings& previous, Cx& cx) {
  // Features that are not selected are told too; otherwise they would show old settings when the
  // user switches to them.
  for (const VoltronFeatureView& feature : features) {
    update_feature(feature.handle, cx, [&](auto& view, auto& view_cx) {
      view.handle_settings_update(next, previous, view_cx);
    });
  }
  cx.notify();
}

}  // namespace vorn::voltron
