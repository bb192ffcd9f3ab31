#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/editor/view/editor_view.h"
#include "app/services/server/server_api.h"
#include "app/settings/lifecycle.h"
#include "app/settings/settings.h"
#include "app/settings/watch/channel.h"
#include "app/workspace/palettes/command_palette.h"
#include "app/workspace/palettes/launch_config_palette.h"
#include "app/workspace/palettes/navigation_palette.h"
#include "app/workspace/palettes/palette_child_event.h"
#include "ui/common/accessibility_content.h"
#include "ui/core/view_context.h"
#include "ui/elements/element.h"
#include "ui/elements/scrollable.h"
#include "ui/elements/uniform_list.h"

namespace vorn::palette {

using PaletteViewHandle =
    std::variant<vuvodo::ViewHandle<command_palette::CommandPalette>,
                 vuvodo::ViewHandle<navigation_palette::NavigationPalette>,
                 vuvodo::ViewHandle<launch_config_palette::LaunchConfigPalette>>;

// One entry of the mode table.
struct PaletteModeView {
  PaletteViewHandle view;
  std::optional<char> prefix;
  PaletteMode mode = PaletteMode::Command;
};

// The one overlay palette of a workspace: a query editor over the active child's rows. The
// first typed character picks the child (the mode); the child owns its items and what choosing
// one does.
class PaletteView {
 public:
  using Event = PaletteEvent;
  using Action = PaletteViewAction;
  using Cx = vuvodo::ViewContext<PaletteView>;

  static PaletteView create(watch::Receiver<settings::Settings> settings,
                            watch::Receiver<settings::Lifecycle> lifecycle,
                            std::shared_ptr<server::ServerApi> server_api, PaletteModeView head,
                            std::vector<PaletteModeView> others, Cx& cx);

  static std::string_view ui_name() { return "PaletteView"; }
  vuvodo::ElementBox render(const vuvodo::AppContext& cx) const;
  void on_focus(Cx& cx);
  void handle_action(const PaletteViewAction& action, Cx& cx);

  void handle_editor_event(const editor::EditorViewEvent& event, Cx& cx);
  void handle_child_event(const PaletteChildEvent& event, Cx& cx);
  void set_child_palette(PaletteMode mode, Cx& cx);
  void set_editor_placeholder_text(Cx& cx);
  std::string search_query_without_prefix(const vuvodo::AppContext& cx) const;
  void update_filtered_items(Cx& cx);
  void click_action(size_t index, Cx& cx);
  void close(Cx& cx);
  size_t child_palette_item_count(const vuvodo::AppContext& cx) const;
  // Empties the query editor and its undo history.
  void clear_editor(Cx& cx);

  PaletteMode active_mode() const { return palette_views[active_palette_index].mode; }
  std::optional<vuvodo::AccessibilityContent> accessibility_contents() const;
  const vuvodo::ViewHandle<editor::EditorView>& editor() const { return editor_; }
  std::string query(const vuvodo::AppContext& cx) const;

  watch::Receiver<settings::Settings> settings;
  std::shared_ptr<server::ServerApi> server_api;
  vuvodo::UniformListStateHandle list_state = std::make_shared<vuvodo::UniformListState>();
  vuvodo::ScrollStateHandle scroll_state = std::make_shared<vuvodo::ScrollState>();
  size_t active_palette_index = 0;
  std::vector<PaletteModeView> palette_views;
  size_t selected_index = 0;
  std::map<char, PaletteMode> prefix_map;
  PaletteMode default_mode = PaletteMode::Command;

 private:
  PaletteView(watch::Receiver<settings::Settings> settings,
              std::shared_ptr<server::ServerApi> server_api,
              vuvodo::ViewHandle<editor::EditorView> editor, float editor_font_size);

  void on_edit(Cx& cx);
  void move_selection(bool down, Cx& cx);
  // The active child's announcement of its selected row, when it gives one.
  void announce_selected(Cx& cx);
  // Inserts the pair, replacing an earlier pair with its character or its mode.
  void insert_prefix(char prefix, PaletteMode mode);

  vuvodo::ViewHandle<editor::EditorView> editor_;
  float editor_font_size_;
};

}  // namespace vorn::palette
