/*
 * Keeps the command palette's list and runs the chosen command. A change of the binding source
 * reloads and sorts the bindings, then rebuilds the filtered rows with an empty query; later
 * queries filter the same bindings again. Selection, speech and clicks all take positions in the
 * filtered rows, not in the full list. A click reports usage, then either switches or closes
 * palettes or sends the action to the source view.
 */
#include "app/workspace/palettes/command_palette.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <utility>

#include "app/config/flag_states.h"
#include "app/services/server/usage_event.h"
#include "app/workspace/palettes/palette_filter.h"
#include "base/char_positions.h"
#include "ui/common/linux_key_bindings.h"
#include "ui/core/entity_access.h"
#include "ui/core/spawn.h"
#include "ui/ui_components/accessibility_announcement.h"

namespace vorn::command_palette {
namespace {

using vuvodo::ui_components::AccessibilityRole;
using vuvodo::ui_components::internal_accessibility_content;

// Returns a reference into the binding, so the string views made from it during filtering last
// only as long as that binding stays in place.
const std::string& description_of(const keyboard::CommandBinding& binding) {
  return binding.description.in_context(std::nullopt);
}

bool is_name_char(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
         c == ':';
}

}  // namespace

// Cuts the debug text at the first character that can't be part of a name, so "pane::Open(/tmp/x)"
// becomes "pane::Open". Text that starts with such a character gives an empty name.
std::string action_name(const vuvodo::Action& action) {
  const std::string text = action.debug_text();
  const auto end = std::find_if_not(text.begin(), text.end(), is_name_char);
  return std::string(text.begin(), end);
}

CommandPalette::CommandPalette(vuvodo::ModelHandle<BindingSource> source,
                               watch::Receiver<settings::Settings> settings,
                               std::shared_ptr<server::ServerApi> server_api,
                               PaletteToggleReader toggle_reader)
    : binding_source(std::move(source)),
      settings(std::move(settings)),
      server_api(std::move(server_api)),
      toggle_reader_(std::move(toggle_reader)) {}

CommandPalette CommandPalette::create(watch::Receiver<settings::Settings> settings,
                                      std::shared_ptr<server::ServerApi> server_api,
                                      PaletteToggleReader toggle_reader, Cx& cx) {
  auto source = cx.add_model<BindingSource>(
      [](vuvodo::ModelContext<BindingSource>&) { return BindingSource{}; });
  cx.observe(source,
             [](CommandPalette& self, const auto&, Cx& cx) { self.on_binding_source_change(cx); });
  // Must come before the return below, which moves settings away.
  settings.notify_view_on_change(cx);
  return CommandPalette(std::move(source), std::move(settings), std::move(server_api),
                        std::move(toggle_reader));
}

std::string help_text() {
  return "Type a command or use arrow up and arrow down keys to navigate and find a command. Use "
         "enter to confirm the command, esc to quit command palette. Use " +
         vuvodo::displayed_binding("cmd-p") + " to re-open.";
}

void CommandPalette::on_focus(Cx& cx) {
  cx.notify();
  cx.app().announce_action(
      internal_accessibility_content("Command palette", help_text(), AccessibilityRole::Menu));
}

void CommandPalette::on_binding_source_change(Cx& cx) {
  const auto source = cx.model(binding_source).source_view;
  // With no source the previous list stays as it was and no event goes out.
  if (!source) return;
  std::vector<keyboard::CommandBinding> listed;
  for (const vuvodo::BindingLens& lens :
       cx.app().key_bindings_for_view(source->first, source->second)) {
    if (std::optional<keyboard::CommandBinding> binding =
            keyboard::CommandBinding::from_binding(lens)) {
      listed.push_back(std::move(*binding));
    }
  }
  // Byte-wise: capitals before small letters, a prefix before what it starts.
  std::stable_sort(listed.begin(), listed.end(),
                   [](const keyboard::CommandBinding& a, const keyboard::CommandBinding& b) {
                     // Bindings with equal descriptions keep the order in which the view listed
                     // them, because the sort is stable.
                     return description_of(a) < description_of(b);
                   });
  // Takes the size before listed is moved from. There is one state for each binding in the full
  // list, and rows use them by position, so filtering needs no resize.
  item_mouse_states.emplace(listed.size());
  bindings = std::move(listed);
  // The rows must be rebuilt before ItemsUpdated is emitted, so that a receiver asking for
  // item_count gets the new number.
  update_items_from_editor_text("", cx);
  cx.emit(palette::child_event::ItemsUpdated{});
  cx.notify();
}

void CommandPalette::update_items_from_editor_text(std::string_view query, Cx&) {
  filtered_items.clear();
  if (!bindings) return;
  const std::vector<keyboard::CommandBinding>& all = *bindings;
  for (palette::FuzzyCandidate& candidate : palette::fuzzy_filter(
           all.size(), [&](size_t i) -> std::string_view { return description_of(all[i]); },
           query)) {
    const keyboard::CommandBinding& binding = all[candidate.index];
    std::optional<std::vector<size_t>> positions;
    if (!query.empty()) {
      // The filter reports bytes but highlighting needs characters. In "Café x" the "é" takes two
      // bytes, so a match on "x" at byte 6 becomes character 5.
      positions = base::character_positions(description_of(binding), candidate.matched_bytes);
    }
    filtered_items.push_back({std::move(positions), binding});
  }
}

// Stores the index unchecked; a11y_on_selected does its own range check, as the rows may have
// shrunk since.
void CommandPalette::set_selected_index(size_t index, Cx&) { selected_index = index; }

std::optional<vuvodo::AccessibilityContent> CommandPalette::a11y_on_selected() const {
  if (selected_index >= filtered_items.size()) return std::nullopt;
  const keyboard::CommandBinding& binding = filtered_items[selected_index].binding;
  std::vector<std::string> words;
  for (const vuvodo::Keystroke& keystroke : binding.keystrokes) {
    words.push_back(keystroke.normalized());
  }
  // Several keystrokes are joined with spaces in the order they are pressed. A binding without
  // keystrokes gives an empty key, and the hint about using it is then left out.
  const std::string key = fmt::format("{}", fmt::join(words, " "));
  std::string help = "Press enter to confirm.";
  if (!key.empty()) help += " Use " + key + " binding to run this action in the future.";
  return internal_accessibility_content("Selected " + description_of(binding) + ", " + key + ".",
                                        std::move(help), AccessibilityRole::MenuItem);
}

void CommandPalette::clicked_on_item(size_t index, Cx& cx) {
  // A position past the end or a row without an action does nothing at all, and the palette stays
  // open.
  if (index >= filtered_items.size() || !filtered_items[index].binding.action) return;
  // Holds its own handle to the action, since dispatching it may lead to a reload that replaces
  // the rows.
  const vuvodo::SharedAction action = filtered_items[index].binding.action;
  server::send_usage_event(telemetry::events::SelectCommandPaletteOption{action_name(*action)}, cx,
                           *server_api);
  // The reader may be unset, and calling an empty std::function throws, hence the test first.
  if (std::optional<PaletteMode> mode = toggle_reader_ ? toggle_reader_(*action) : std::nullopt) {
    // Toggling the command palette from within itself means closing it. Any other mode asks for a
    // switch and sends no Close.
    if (*mode == PaletteMode::Command) {
      cx.emit(palette::child_event::Close{});
    } else {
      cx.emit(palette::child_event::SwitchMode{*mode});
    }
    return;
  }
  if (const auto source = cx.model(binding_source).source_view) {
    // The action goes to the view recorded in the source, not to the palette, and before Close is
    // emitted.
    cx.app().dispatch_typed_action_for_view(source->first, source->second, *action);
  }
  cx.emit(palette::child_event::Close{});
}

std::optional<std::string> CommandPalette::placeholder_editor_text() const {
  std::string text = "Search for a command";
  if (features::is_enabled(features::FeatureFlag::NavigationPalette)) {
    text += " (or type @ to navigate to session)";
  }
  return text;
}

}  // namespace vorn::command_palette
