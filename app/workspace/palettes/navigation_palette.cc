#include "app/workspace/palettes/navigation_palette.h"

#include <utility>

#include "app/services/server/usage_event.h"
#include "app/workspace/pane_group/pane_view_locator.h"
#include "ui/common/linux_key_bindings.h"
#include "ui/core/entity_access.h"
#include "ui/core/spawn.h"
#include "ui/ui_components/accessibility_announcement.h"

namespace vorn::navigation_palette {
namespace {

using vuvodo::ui_components::AccessibilityRole;
using vuvodo::ui_components::internal_accessibility_content;

}  // namespace

NavigationPalette::NavigationPalette(vuvodo::ModelHandle<session_management::SessionSource> source,
                                     watch::Receiver<settings::Settings> settings,
                                     std::shared_ptr<server::ServerApi> server_api,
                                     GlobalSessions global_sessions)
    : session_source(std::move(source)),
      settings(std::move(settings)),
      server_api(std::move(server_api)),
      global_sessions_(std::move(global_sessions)) {}

NavigationPalette NavigationPalette::create(watch::Receiver<settings::Settings> settings,
                                            std::shared_ptr<server::ServerApi> server_api,
                                            GlobalSessions global_sessions, Cx& cx) {
  settings.notify_view_on_change(cx);
  auto source = cx.add_model<session_management::SessionSource>(
      [](vuvodo::ModelContext<session_management::SessionSource>&) {
        return session_management::SessionSource{};
      });
  cx.observe(source, [](NavigationPalette& self, const auto&, Cx& cx) {
    self.on_session_source_change(cx);
  });
  return NavigationPalette(std::move(source), std::move(settings), std::move(server_api),
                           std::move(global_sessions));
}

std::string help_text() {
  return "Type a command or use arrow up and arrow down keys to navigate and find a session. Use "
         "enter to navigate to the session, esc to quit navigation palette. Use " +
         vuvodo::displayed_binding("cmd-shift-p") + " to re-open.";
}

void NavigationPalette::on_focus(Cx& cx) {
  cx.notify();
  cx.app().announce_action(
      internal_accessibility_content("Navigation palette", help_text(), AccessibilityRole::Menu));
}

void NavigationPalette::on_session_source_change(Cx& cx) {
  std::vector<terminal::SessionNavigationData> all =
      global_sessions_ ? global_sessions_(cx.app())
                       : std::vector<terminal::SessionNavigationData>{};
  item_mouse_states.emplace(all.size());
  sort_by_last_focus(all);
  sessions = std::move(all);
  update_items_from_editor_text("", cx);
  cx.emit(palette::child_event::ItemsUpdated{});
  cx.notify();
}

void NavigationPalette::update_items_from_editor_text(std::string_view query, Cx&) {
  filtered_items.clear();
  if (!sessions) return;
  for (auto& [score, highlights, session] : filter_sessions(*sessions, query)) {
    filtered_items.push_back({std::move(session), std::move(highlights)});
  }
}

void NavigationPalette::set_selected_index(size_t index, Cx&) { selected_index = index; }

std::optional<vuvodo::AccessibilityContent> NavigationPalette::a11y_on_selected() const {
  if (selected_index >= filtered_items.size()) return std::nullopt;
  const terminal::SessionNavigationData& session = filtered_items[selected_index].session;
  return internal_accessibility_content(
      "Selected " + session.prompt + ". " +
          session.command_context.a11y_description().value_or("") + ".",
      "Press enter to navigate to this session.", AccessibilityRole::MenuItem);
}

void NavigationPalette::clicked_on_item(size_t index, Cx& cx) {
  if (index >= filtered_items.size()) return;
  const terminal::SessionNavigationData session = filtered_items[index].session;
  const vuvodo::WindowId window{session.window_id};
  if (const std::optional<vuvodo::EntityId> root = cx.app().root_view_id(window)) {
    const pane_group::PaneViewLocator pane{vuvodo::EntityId{session.pane_group_id},
                                           vuvodo::EntityId{session.pane_id}};
    cx.app().dispatch_action_for_view(window, *root, "root_view:handle_pane_navigation_event",
                                      vuvodo::AnyRef::of(pane));
  }
  server::send_usage_event(telemetry::events::SelectNavigationPaletteItem{}, cx, *server_api);
  cx.emit(palette::child_event::Close{});
}

}  // namespace vorn::navigation_palette
