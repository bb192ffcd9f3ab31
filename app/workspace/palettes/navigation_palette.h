#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/services/server/server_api.h"
#include "app/settings/settings.h"
#include "app/settings/watch/channel.h"
#include "app/terminal/model/session/session_navigation_data.h"
#include "app/workspace/palettes/command_render_info.h"
#include "app/workspace/palettes/palette_child_event.h"
#include "app/workspace/palettes/palette_item_selection_state.h"
#include "app/workspace/palettes/session_source.h"
#include "ui/common/accessibility_content.h"
#include "ui/core/view_context.h"
#include "ui/elements/element.h"
#include "ui/elements/mouse_state.h"

namespace vorn::navigation_palette {

using palette::PaletteChildEvent;
using palette::PaletteItemSelectionState;

// Every open session of every window, in the order the windows and their tabs give them. The
// workspace knows where they live, so it supplies them.
using GlobalSessions =
    std::function<std::vector<terminal::SessionNavigationData>(const vuvodo::MutableAppContext&)>;

// What the screen reader hears after "Navigation palette": how to find, go and leave.
std::string help_text();

// The palette of the open sessions of all windows, most recently focused first.
class NavigationPalette {
 public:
  using Event = PaletteChildEvent;
  using Cx = vuvodo::ViewContext<NavigationPalette>;

  static NavigationPalette create(watch::Receiver<settings::Settings> settings,
                                  std::shared_ptr<server::ServerApi> server_api,
                                  GlobalSessions global_sessions, Cx& cx);

  static std::string_view ui_name() { return "NavigationPalette"; }
  vuvodo::ElementBox render(const vuvodo::AppContext& cx) const;
  void on_focus(Cx& cx);

  void on_session_source_change(Cx& cx);

  // The child contract of the palette.
  void update_items_from_editor_text(std::string_view query, Cx& cx);
  size_t item_count() const { return filtered_items.size(); }
  void set_selected_index(size_t index, Cx& cx);
  std::optional<vuvodo::AccessibilityContent> a11y_on_selected() const;
  void clicked_on_item(size_t index, Cx& cx);
  std::vector<vuvodo::ElementBox> render_with_range(size_t start, size_t end,
                                                    const vuvodo::AppContext& cx) const;
  vuvodo::ElementBox render_placeholder_element(const vuvodo::AppContext& cx) const;
  std::optional<vuvodo::ElementBox> render_elements_after_editor(const vuvodo::AppContext&) const {
    return std::nullopt;
  }
  std::optional<std::string> placeholder_editor_text() const { return std::nullopt; }

  static vuvodo::ElementBox render_navigation_session(
      const terminal::SessionNavigationData& session, const settings::Settings& settings,
      PaletteItemSelectionState state, bool is_current,
      const std::optional<SessionHighlightIndices>& highlights);
  static vuvodo::ElementBox render_navigation_session_internal(vuvodo::ElementBox content,
                                                               PaletteItemSelectionState state,
                                                               const settings::Settings& settings);

  vuvodo::ModelHandle<session_management::SessionSource> session_source;
  std::optional<std::vector<terminal::SessionNavigationData>> sessions;
  std::vector<FilteredSession> filtered_items;
  watch::Receiver<settings::Settings> settings;
  std::shared_ptr<server::ServerApi> server_api;
  size_t selected_index = 0;
  std::optional<std::vector<vuvodo::MouseStateHandle>> item_mouse_states;
  std::optional<uint64_t> current_session;

 private:
  NavigationPalette(vuvodo::ModelHandle<session_management::SessionSource> source,
                    watch::Receiver<settings::Settings> settings,
                    std::shared_ptr<server::ServerApi> server_api, GlobalSessions global_sessions);

  GlobalSessions global_sessions_;
};

}  // namespace vorn::navigation_palette
