/*
 * Turns editor, child and user interface events into one mode and one selected row, and passes
 * both on to the active child view. An edit picks the mode from the text, then filters that
 * child's rows by the text without the mode's prefix. Enter or a click hands a row index to the
 * child, which can answer with an event that closes the palette, switches the mode or reports new
 * rows. The selected index is held here and in the child, so a change to one must reach the other.
 * The mode has to be settled before filtering, because it decides which prefix is cut off.
 */
#include "app/workspace/palettes/palette_view.h"

#include <utility>

#include "app/editor/view/single_line_editor.h"
#include "app/services/server/usage_event.h"
#include "base/logging.h"
#include "ui/core/entity_access.h"
#include "ui/core/spawn.h"
#include "ui/ui_components/accessibility_announcement.h"

namespace vorn::palette {
namespace {

using vuvodo::ui_components::AccessibilityRole;
using vuvodo::ui_components::internal_accessibility_content;

spdlog::logger& palette_view_log() {
  static const auto logger = base::logger("vorn::palette");
  return *logger;
}

// `f(child, child_cx)` on the child behind the handle, as one update of it.
template <typename F>
void update_child(const PaletteViewHandle& view, PaletteView::Cx& cx, F&& f) {
  // The callable is compiled once for each child type in the variant, so any member it uses must
  // exist on all of them. The children need no common base class.
  std::visit(
      [&](const auto& handle) {
        cx.update_view(handle, [&](auto& child, auto& child_cx) { f(child, child_cx); });
      },
      view);
}

template <typename F>
decltype(auto) read_child(const PaletteViewHandle& view, const vuvodo::AppContext& cx, F&& f) {
  // std::visit requires the same return type for every alternative, so the callable must not
  // return a different type per child. decltype(auto) keeps a returned reference a reference
  // instead of copying it.
  return std::visit([&](const auto& handle) -> decltype(auto) { return f(cx.view(handle)); }, view);
}

}  // namespace

PaletteView::PaletteView(watch::Receiver<settings::Settings> settings,
                         std::shared_ptr<server::ServerApi> server_api,
                         vuvodo::ViewHandle<editor::EditorView> editor, float editor_font_size)
    : settings(std::move(settings)),
      server_api(std::move(server_api)),
      editor_(std::move(editor)),
      editor_font_size_(editor_font_size) {}

// Builds the mode table with the head at index 0, which is also the initial active index, so a
// created palette has an active child from the start.
PaletteView PaletteView::create(watch::Receiver<settings::Settings> settings,
                                watch::Receiver<settings::Lifecycle> lifecycle,
                                std::shared_ptr<server::ServerApi> server_api, PaletteModeView head,
                                std::vector<PaletteModeView> others, Cx& cx) {
  settings.notify_view_on_change(cx);
  auto subscribe = [&](const PaletteViewHandle& view) {
    std::visit(
        [&](const auto& handle) {
          cx.subscribe_to_view(
              handle, [](PaletteView& self, const auto&, const PaletteChildEvent& event, Cx& cx) {
                self.handle_child_event(event, cx);
              });
        },
        view);
  };
  // Read here because settings is moved into the palette further down.
  const float font_size = settings.read()->font_size;
  auto editor = editor::add_single_line_editor(cx, settings, std::move(lifecycle),
                                               {.navigation_as_events = true},
                                               &PaletteView::handle_editor_event);

  PaletteView palette(std::move(settings), std::move(server_api), std::move(editor), font_size);
  subscribe(head.view);
  // Only the mode of the head is recorded, not a prefix: it is the mode for text that starts with
  // no registered prefix. It is read before the head is moved from.
  palette.default_mode = head.mode;
  palette.palette_views.push_back(std::move(head));
  for (PaletteModeView& entry : others) {
    subscribe(entry.view);
    if (entry.prefix) palette.insert_prefix(*entry.prefix, entry.mode);
    palette.palette_views.push_back(std::move(entry));
  }
  return palette;
}

// Keeps characters and modes paired one to one. With '@' for Navigation and '#' for LaunchConfig,
// adding '@' for LaunchConfig removes both old pairs and leaves one. The erase must come first,
// because emplace leaves an existing key unchanged.
void PaletteView::insert_prefix(char prefix, PaletteMode mode) {
  std::erase_if(prefix_map,
                [&](const auto& pair) { return pair.first == prefix || pair.second == mode; });
  prefix_map.emplace(prefix, mode);
}

void PaletteView::on_focus(Cx& cx) {
  cx.focus(editor_);
  cx.notify();
  if (std::optional<vuvodo::AccessibilityContent> content = accessibility_contents()) {
    cx.app().announce_action(std::move(*content));
  }
}

std::optional<vuvodo::AccessibilityContent> PaletteView::accessibility_contents() const {
  if (active_palette_index >= palette_views.size()) return std::nullopt;
  switch (active_mode()) {
    case PaletteMode::Command:
      return internal_accessibility_content("Command palette", command_palette::help_text(),
                                            AccessibilityRole::Menu);
    case PaletteMode::Navigation:
      return internal_accessibility_content("Navigation palette", navigation_palette::help_text(),
                                            AccessibilityRole::Menu);
    case PaletteMode::LaunchConfig:
      // Leaves the switch for the return below it, which gives the function a result on every
      // path.
      break;
  }
  return internal_accessibility_content(
      "Launch Configuration Palette",
      "Type a name of a saved launch configuration or use arrow up and arrow down keys to "
      "navigate and find a launch configuration. Use enter to open the launch configuration, esc "
      "to quit the launch configuration palette.",
      AccessibilityRole::Menu);
}

void PaletteView::handle_action(const PaletteViewAction& action, Cx& cx) {
  if (const auto* click = std::get_if<palette_action::Click>(&action)) {
    click_action(click->index, cx);
  } else {
    close(cx);
  }
}

// Enter acts on selected_index as held here, not on an index asked of the child. Navigation keys
// other than up and down are ignored.
void PaletteView::handle_editor_event(const editor::EditorViewEvent& event, Cx& cx) {
  namespace ve = editor::view_event;
  if (std::holds_alternative<ve::Edited>(event)) {
    on_edit(cx);
  } else if (const auto* navigate = std::get_if<ve::Navigate>(&event)) {
    if (navigate->key == editor::NavigationKey::Up) move_selection(false, cx);
    if (navigate->key == editor::NavigationKey::Down) move_selection(true, cx);
  } else if (std::holds_alternative<ve::Enter>(event)) {
    click_action(selected_index, cx);
  } else if (std::holds_alternative<ve::Escape>(event)) {
    close(cx);
  }
}

void PaletteView::handle_child_event(const PaletteChildEvent& event, Cx& cx) {
  if (std::holds_alternative<child_event::Close>(event)) {
    close(cx);
  } else if (std::holds_alternative<child_event::ItemsUpdated>(event)) {
    // The rows changed under the selection: Enter must act on the row shown as selected.
    selected_index = 0;
    list_state->scroll_to(0);
    update_filtered_items(cx);
    cx.notify();
  } else if (const auto* mode = std::get_if<child_event::SwitchMode>(&event)) {
    // The editor must be empty before the switch, because set_child_palette inserts a prefix only
    // into an empty query. Otherwise the text that found the toggle row would stay as the new
    // mode's query.
    clear_editor(cx);
    set_child_palette(mode->mode, cx);
  }
}

std::string PaletteView::query(const vuvodo::AppContext& cx) const {
  return cx.view(editor_).buffer_text(cx);
}

// Resets the selection, picks the mode, then filters, in that order. Typing "@" in Command mode
// looks up '@', switches to Navigation and filters with an empty string. Empty text, or a first
// character without a registered prefix, goes back to default_mode.
void PaletteView::on_edit(Cx& cx) {
  selected_index = 0;
  list_state->scroll_to(0);
  const std::string text = query(cx.app());
  if (active_palette_index >= palette_views.size()) {
    palette_view_log().error("Current child palette mode is None.");
  } else {
    PaletteMode wanted = default_mode;
    if (!text.empty()) {
      if (auto found = prefix_map.find(text.front()); found != prefix_map.end()) {
        wanted = found->second;
      }
    }
    if (wanted != active_mode()) set_child_palette(wanted, cx);
  }
  update_filtered_items(cx);
  const auto& ghost = cx.view(editor_).autosuggestion_state();
  // The query is read again because the switch above can change the editor. Ghost text that is
  // already there is kept.
  if (query(cx.app()).empty() && (!ghost || !ghost->ghost_text)) {
    set_editor_placeholder_text(cx);
  }
  cx.notify();
}

void PaletteView::move_selection(bool down, Cx& cx) {
  if (active_palette_index >= palette_views.size()) return;
  if (down) {
    const size_t count = child_palette_item_count(cx.app());
    // An empty list gives 0 instead of wrapping the unsigned subtraction. With 3 rows last is 2,
    // so down stops at index 2; with 0 or 1 rows it does nothing.
    const size_t last = count == 0 ? 0 : count - 1;
    if (selected_index >= last) return;
    ++selected_index;
  } else {
    if (selected_index == 0) return;
    --selected_index;
  }
  list_state->scroll_to(selected_index);
  // The child has to learn the new index before announce_selected, which asks the child to
  // describe its own selected row.
  update_child(palette_views[active_palette_index].view, cx, [&](auto& child, auto& child_cx) {
    child.set_selected_index(selected_index, child_cx);
  });
  announce_selected(cx);
  cx.notify();
}

// Indexes the table without a range check, so callers test active_palette_index first.
void PaletteView::announce_selected(Cx& cx) {
  std::optional<vuvodo::AccessibilityContent> content =
      read_child(palette_views[active_palette_index].view, cx.app(),
                 [](const auto& child) { return child.a11y_on_selected(); });
  if (content) cx.app().announce_action(std::move(*content));
}

// Activates the first entry with this mode; if there is none, it returns with the state and the
// editor unchanged.
void PaletteView::set_child_palette(PaletteMode mode, Cx& cx) {
  size_t index = 0;
  while (index < palette_views.size() && palette_views[index].mode != mode) ++index;
  if (index == palette_views.size()) return;
  active_palette_index = index;
  // Shows the prefix when a mode is opened without typing it: Navigation on an empty editor yields
  // "@". When on_edit switches because "@" was typed, the query is not empty and no second one is
  // added. Index 0 is left out because it is the default and needs no prefix.
  if (const std::optional<char> prefix = palette_views[index].prefix;
      prefix && index != 0 && query(cx.app()).empty()) {
    cx.update_view(editor_, [&](editor::EditorView& editor, editor::EditorView::Cx& ecx) {
      editor.system_insert(std::string(1, *prefix), editor::EditKind::SystemInsert, ecx);
    });
  }
  set_editor_placeholder_text(cx);
  server::send_usage_event(telemetry::events::OpenPalette{mode, "PrefixChange"}, cx, *server_api);
}

void PaletteView::set_editor_placeholder_text(Cx& cx) {
  if (active_palette_index >= palette_views.size()) return;
  std::optional<std::string> text;
  switch (active_mode()) {
    case PaletteMode::Command:
      text = read_child(palette_views[active_palette_index].view, cx.app(),
                        [](const auto& child) { return child.placeholder_editor_text(); });
      break;
    case PaletteMode::Navigation:
      text = "Search for a session by prompt or command";
      break;
    case PaletteMode::LaunchConfig:
      text = "Search for a launch configuration to open";
      break;
  }
  // Ghost text is set only while nothing follows the prefix: "@" still gets it, "@x" does not.
  if (!text || !search_query_without_prefix(cx.app()).empty()) return;
  cx.update_view(editor_, [&](editor::EditorView& editor, editor::EditorView::Cx& ecx) {
    // The leading space separates the hint from a prefix standing before it in the editor.
    editor.set_autosuggestion(" " + *text, ecx);
  });
}

// Cuts one character, and only if it is the active mode's own prefix. In Navigation "@@x" becomes
// "@x"; in Command mode "s@" comes back whole.
std::string PaletteView::search_query_without_prefix(const vuvodo::AppContext& cx) const {
  std::string text = query(cx);
  if (active_palette_index >= palette_views.size() || text.empty()) return text;
  for (const auto& [prefix, mode] : prefix_map) {
    if (mode == active_mode() && text.front() == prefix) return text.substr(1);
  }
  return text;
}

// Resets only the child's index to row 0, since the old one may point past the new rows. Callers
// reset selected_index themselves.
void PaletteView::update_filtered_items(Cx& cx) {
  if (active_palette_index >= palette_views.size()) return;
  const std::string query_text = search_query_without_prefix(cx.app());
  update_child(palette_views[active_palette_index].view, cx, [&](auto& child, auto& child_cx) {
    child.update_items_from_editor_text(query_text, child_cx);
    child.set_selected_index(0, child_cx);
    child_cx.notify();
  });
}

// The index counts the child's current, filtered rows. The palette does not close here; that
// follows if the child sends a Close event.
void PaletteView::click_action(size_t index, Cx& cx) {
  if (active_palette_index >= palette_views.size()) return;
  update_child(palette_views[active_palette_index].view, cx,
               [&](auto& child, auto& child_cx) { child.clicked_on_item(index, child_cx); });
}

// Both copies of the selection go back to row 0 before the announcement reads the child. The mode
// is not set here: it returns to default_mode when on_edit handles the emptied text.
void PaletteView::close(Cx& cx) {
  selected_index = 0;
  if (active_palette_index < palette_views.size()) {
    update_child(palette_views[active_palette_index].view, cx,
                 [](auto& child, auto& child_cx) { child.set_selected_index(0, child_cx); });
    announce_selected(cx);
  }
  // A fresh list state drops the scroll position, so the next showing starts at the top.
  list_state = std::make_shared<vuvodo::UniformListState>();
  // Without a root view in the window, the editor is left alone and no event is emitted.
  if (cx.app().root_view_id(cx.window_id())) {
    clear_editor(cx);
    cx.emit(PaletteEvent{});
  }
}

void PaletteView::clear_editor(Cx& cx) {
  cx.update_view(editor_, [](editor::EditorView& editor, editor::EditorView::Cx& ecx) {
    editor.clear_buffer_and_reset_undo(ecx);
  });
}

size_t PaletteView::child_palette_item_count(const vuvodo::AppContext& cx) const {
  if (active_palette_index >= palette_views.size()) return 0;
  return read_child(palette_views[active_palette_index].view, cx,
                    [](const auto& child) { return child.item_count(); });
}

}  // namespace vorn::palette
