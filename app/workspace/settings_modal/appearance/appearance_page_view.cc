/*
 * Builds the settings page for the terminal font, its size and line height, thin strokes and
 * spacing, and carries out the actions it raises. Input arrives as actions in handle_action or as
 * Enter and blur events from the two text fields; most changes go out through the settings sender
 * and the user-defaults store. Published settings come back through handle_settings_update, which
 * brings the size field in line and redraws. Installed fonts are listed off the page and handed to
 * set_fonts, so the code must work while the font map is still empty.
 */
#include "app/workspace/settings_modal/appearance/appearance_page_view.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/editor/view/single_line_editor.h"
#include "app/services/server/usage_event.h"
#include "app/services/telemetry/event_values.h"
#include "app/settings/settings_setters.h"
#include "app/workspace/settings_modal/appearance/font_field_values.h"
#include "base/logging.h"
#include "ui/core/background.h"

namespace vorn::settings_modal {

namespace {

namespace tev = telemetry::events;
using vuvodo::fonts::ThinStrokes;

constexpr std::string_view kLogTarget = "vorn::settings_modal::appearance_page";

// The static is set up once, on first use, and serves the page's own error messages. The font
// listing takes a separate handle because it can outlast this one.
spdlog::logger& appearance_page_log() {
  static const auto logger = base::logger(kLogTarget);
  return *logger;
}

// Gives the shortest decimal that reads back as the same float, so 1.2f becomes "1.2" and not a
// long expansion. Comparing a parsed line height with the stored one by == depends on this.
std::string shortest_text(float value) { return fmt::format("{}", value); }

}  // namespace

InstalledFonts load_installed_fonts(vuvodo::fonts::Cache& fonts, spdlog::logger& log) {
  InstalledFonts loaded;
  // The platform's whole list is fetched before the first stop check; after that a stop is noticed
  // between two families.
  for (const vuvodo::fonts::FontInfo& info : fonts.platform().load_all_fonts()) {
    // A quit stops the pool: the page that asked is gone, and the quit waits for this.
    if (vuvodo::Background::stop_requested()) return loaded;
    auto family = fonts.platform().load_font_family({info.family_name});
    if (!family) {
      log.warn("Failed to load font: {}", family.error().to_string());
      continue;
    }
    // If the platform lists a name twice, the later entry replaces both the id and the monospace
    // flag of the earlier one.
    loaded.insert_or_assign(
        info.family_name,
        InstalledFont{*family, info.is_monospace ? FontType::Monospace : FontType::NotMonospace});
  }
  return loaded;
}

// With Arial (proportional), Hack and Menlo (monospaced) installed and Menlo selected, the filter
// leaves only Menlo. With Arial selected it leaves Arial and Menlo, so the font in use can still
// be shown as the selection.
std::vector<std::pair<std::string, vuvodo::fonts::FamilyId>> font_choices(
    const InstalledFonts& fonts, bool monospace_only, const std::string& selected) {
  std::vector<std::pair<std::string, vuvodo::fonts::FamilyId>> choices;
  // The map is ordered by name in byte order already.
  for (const auto& [name, font] : fonts) {
    // rebuild_font_dropdown puts this family first under its own label, so listing it here would
    // show it twice.
    if (name == kDefaultFontName) continue;
    if (!monospace_only || font.type == FontType::Monospace || name == selected) {
      choices.emplace_back(name, font.family);
    }
  }
  return choices;
}

AppearanceSettingsPageView AppearanceSettingsPageView::create(GlobalResourceHandles handles,
                                                              ThemeChooserActions theme_chooser,
                                                              Cx& cx) {
  cx.spawn_stream_local(
      handles.settings.receiver.subscribe(),
      [](AppearanceSettingsPageView& self, watch::ValueChange<settings::Settings> change, Cx& cx) {
        self.handle_settings_update(change, cx);
      },
      [](AppearanceSettingsPageView&, Cx&) {});
  // `current` refers into the snapshot, which therefore stays in a named variable while the fields
  // are built and filled.
  const auto snapshot = handles.settings.receiver.read();
  const settings::Settings& current = *snapshot;
  auto field = [&] {
    return editor::add_single_line_editor(cx, handles.settings.receiver, handles.lifecycle.receiver,
                                          {.font_size_override = current.ui_font_size,
                                           .escape_leaves = true,
                                           .select_all_on_click = true});
  };
  auto dropdown = [&] {
    return cx.template add_typed_action_view<PageDropdown>([&](PageDropdown::Cx& dcx) {
      return PageDropdown::create(handles.settings.receiver, dcx);
    });
  };
  // All four child views are made before the page is constructed, because the two helpers read
  // `handles` by reference and the constructor call moves it away.
  auto font_size = field();
  auto line_height = field();
  auto families = dropdown();
  auto strokes = dropdown();
  AppearanceSettingsPageView page(std::move(handles), std::move(theme_chooser),
                                  std::move(font_size), std::move(line_height), std::move(families),
                                  std::move(strokes));
  page.set_field_text(page.font_size_editor_, shortest_text(current.font_size), cx);
  page.set_field_text(page.line_height_editor_, shortest_text(current.line_height_ratio), cx);
  // The inner callback captures only the flag and receives the page as an argument. It must not
  // capture `page` or this helper's references, since those are locals of create and the events
  // come later.
  auto on_field = [&](const vuvodo::ViewHandle<editor::EditorView>& editor, bool is_size) {
    cx.subscribe_to_view(editor, [is_size](AppearanceSettingsPageView& self, const auto&,
                                           const editor::EditorViewEvent& event, Cx& cx) {
      // Only Enter and leaving the field commit the text. Reacting to every edit would clamp or
      // refuse half-typed numbers, such as the "1" on the way to "14".
      if (!std::holds_alternative<editor::view_event::Enter>(event) &&
          !std::holds_alternative<editor::view_event::Blurred>(event)) {
        return;
      }
      if (is_size) {
        self.set_font_size(cx);
      } else {
        self.set_line_height_ratio(cx);
      }
    });
  };
  on_field(page.font_size_editor_, true);
  on_field(page.line_height_editor_, false);

  // Listing and loading every family is slow: the page works with the default item meanwhile.
  // The listing holds what it uses, the logger among them: it may still run while a quit frees
  // the statics.
  std::shared_ptr<vuvodo::fonts::Cache> font_cache = cx.app().font_cache;
  // The task captures no part of the page. Its finished map is moved into the second callback,
  // which is where page state may be changed.
  cx.spawn([font_cache,
            log = base::logger(kLogTarget)] { return load_installed_fonts(*font_cache, *log); },
           [](AppearanceSettingsPageView& self, InstalledFonts fonts, Cx& cx) {
             self.set_fonts(std::move(fonts), cx);
           });
  // The font map is empty at this point, so this yields the default item alone, shown as selected.
  // set_fonts rebuilds the list later.
  page.rebuild_font_dropdown(cx);
  const ThinStrokes mode = cx.app().thin_strokes;
  page.thin_strokes_dropdown_.update(cx, [&](PageDropdown& menu, PageDropdown::Cx& dcx) {
    // The items must stay in the order of the enum's numeric values, because the selection below
    // uses the mode itself as the index.
    menu.add_items(
        {{"Never", aa::SetThinStrokes{ThinStrokes::Never}, std::nullopt},
         {"On low-DPI displays", aa::SetThinStrokes{ThinStrokes::OnLowDpiDisplays}, std::nullopt},
         {"On high-DPI displays", aa::SetThinStrokes{ThinStrokes::OnHighDpiDisplays}, std::nullopt},
         {"Always", aa::SetThinStrokes{ThinStrokes::Always}, std::nullopt}},
        dcx);
    menu.set_selected_by_index(static_cast<std::size_t>(mode), dcx);
  });
  return page;
}

// Callers pass text made by shortest_text. handle_settings_update counts on that when it compares
// the field's text with a size written the same way.
void AppearanceSettingsPageView::set_field_text(
    const vuvodo::ViewHandle<editor::EditorView>& editor, std::string_view text, Cx& cx) {
  editor.update(cx, [&](editor::EditorView& view, editor::EditorView::Cx& ecx) {
    view.set_buffer_text(text, ecx);
  });
}

void AppearanceSettingsPageView::set_fonts(InstalledFonts fonts, Cx& cx) {
  fonts_ = std::move(fonts);
  // Adds the default family even when the listing lacks it, so that set_font_family can find it by
  // name. It replaces a listed entry and counts as monospaced whatever the platform reported; if
  // it cannot be loaded, the listing stands as it is.
  if (auto hack =
          cx.app().font_cache->platform().load_font_family({std::string(kDefaultFontName)})) {
    fonts_.insert_or_assign(std::string(kDefaultFontName),
                            InstalledFont{*hack, FontType::Monospace});
  }
  // Has to follow the insertion above, since the rebuild looks up the current font in the map.
  rebuild_font_dropdown(cx);
  cx.notify();
}

void AppearanceSettingsPageView::rebuild_font_dropdown(Cx& cx) {
  const vuvodo::fonts::FamilyId current = handles_.settings.receiver.read()->monospace_font_family;
  std::string selected;
  // The setting is read as a family id while the dropdown selects by name, so the name is searched
  // for backwards. If two names share an id, the first in byte order wins.
  for (const auto& [name, font] : fonts_) {
    if (font.family == current) {
      selected = name;
      break;
    }
  }
  std::vector<dropdown::DropdownItem<AppearancePageAction>> items;
  // Stays empty when the default family fails to load; its item is offered all the same, only
  // without a family id.
  std::optional<vuvodo::fonts::FamilyId> hack;
  if (auto loaded =
          cx.app().font_cache->platform().load_font_family({std::string(kDefaultFontName)})) {
    hack = *loaded;
  }
  items.push_back(
      {std::string(kDefaultFontLabel), aa::SetFontFamily{std::string(kDefaultFontName)}, hack});
  for (auto& [name, family] : font_choices(fonts_, monospace_only_, selected)) {
    items.push_back({name, aa::SetFontFamily{name}, family});
  }
  // Turns the family name into the label its item carries: "Hack" becomes "Hack (default)", while
  // "Menlo" stays "Menlo". Before any font has arrived the default label is shown whatever the
  // setting holds.
  const std::string shown = selected == kDefaultFontName ? std::string(kDefaultFontLabel)
                            : fonts_.empty()             ? std::string(kDefaultFontLabel)
                                                         : selected;
  font_family_dropdown_.update(cx, [&](PageDropdown& menu, PageDropdown::Cx& dcx) {
    // Items go in before the selection, which is made by name among them.
    menu.set_items(std::move(items), dcx);
    menu.set_selected_by_name(shown, dcx);
  });
}

// Looks the name up among all loaded families, not just those the filter shows, to get the id that
// is stored with it. An unknown name is logged and leaves the setting untouched.
void AppearanceSettingsPageView::set_font_family(const std::string& name, Cx& cx) {
  auto found = fonts_.find(name);
  if (found == fonts_.end()) {
    appearance_page_log().error("Font {} is not found in the available monospace families", name);
    return;
  }
  settings::set_new_font_family_and_write_to_user_defaults(handles_.settings.sender, store(), name,
                                                           found->second.family);
  cx.notify();
}

// Commits what the size field holds. Refused text such as "abc" stays in the field for correction,
// with the flag and note set and nothing stored.
void AppearanceSettingsPageView::set_font_size(Cx& cx) {
  const auto read = parse_font_size(cx.view(font_size_editor_).buffer_text(cx));
  // The flag and the note are both rewritten on each commit, so an accepted number clears an
  // earlier refusal. The redraw is requested before the early return, or a refusal would not show.
  font_size_refused_ = !read;
  font_size_note_ = settings_modal::font_size_note(read);
  cx.notify();
  if (!read) return;
  const float size = read->value;
  // A size brought into range shows as stored, even when the stored one does not change.
  set_field_text(font_size_editor_, shortest_text(size), cx);
  // Leaving the field unchanged stores nothing: the file may hold a newer size, edited by hand.
  if (size == handles_.settings.receiver.read()->font_size) return;
  // The field already shows this size, so when the change comes back handle_settings_update finds
  // matching text and keeps a "Brought to" note.
  settings::set_new_font_size_and_write_to_user_defaults(handles_.settings.sender, store(), size);
}

// Follows the same steps as set_font_size: judge the text, show the verdict, normalise the field,
// then store only a changed value.
void AppearanceSettingsPageView::set_line_height_ratio(Cx& cx) {
  const auto read = parse_line_height_ratio(cx.view(line_height_editor_).buffer_text(cx));
  line_height_refused_ = !read;
  line_height_note_ = settings_modal::line_height_note(read);
  cx.notify();
  if (!read) return;
  const float ratio = read->value;
  set_field_text(line_height_editor_, shortest_text(ratio), cx);
  // Exact comparison works here because the displayed text parses back to the same float: an
  // untouched "1.2" equals a stored 1.2f and sends no usage event.
  if (ratio == handles_.settings.receiver.read()->line_height_ratio) return;
  store_line_height(ratio, cx);
}

// Reports and stores without comparing, so a caller that wants to skip unchanged values must check
// first.
void AppearanceSettingsPageView::store_line_height(float ratio, Cx& cx) {
  server::send_usage_event(tev::SetLineHeight{ratio}, cx, *handles_.server_api);
  settings::set_new_line_height_and_write_to_user_defaults(handles_.settings.sender, store(),
                                                           ratio);
}

void AppearanceSettingsPageView::handle_action(const AppearancePageAction& action, Cx& cx) {
  // The branch is picked at compile time by the action's type. There is no final else, so an
  // action type without a branch compiles and does nothing.
  std::visit(
      [&](const auto& taken) {
        using T = std::decay_t<decltype(taken)>;
        if constexpr (std::is_same_v<T, aa::LineHeightEditorResetRatio>) {
          // The default does not pass through the parser, so the refusal and the note have to be
          // cleared by hand.
          set_field_text(line_height_editor_, shortest_text(kDefaultLineHeightRatio), cx);
          line_height_refused_ = false;
          line_height_note_.reset();
          store_line_height(kDefaultLineHeightRatio, cx);
        } else if constexpr (std::is_same_v<T, aa::SetFontSize>) {
          set_font_size(cx);
        } else if constexpr (std::is_same_v<T, aa::SetLineHeight>) {
          set_line_height_ratio(cx);
        } else if constexpr (std::is_same_v<T, aa::SetFontFamily>) {
          set_font_family(taken.name, cx);
        } else if constexpr (std::is_same_v<T, aa::SetThinStrokes>) {
          // This mode lives on the app object and not in the settings, so the branch itself
          // reports it, saves it as JSON text and asks for the redraw.
          cx.app().thin_strokes = taken.mode;
          server::send_usage_event(tev::ThinStrokesSettingChanged{taken.mode}, cx,
                                   *handles_.server_api);
          store().write_to_user_defaults("UseThinStrokes", nlohmann::json(taken.mode).dump());
          cx.notify();
        } else if constexpr (std::is_same_v<T, aa::ToggleCompactMode>) {
          // No redraw is requested here; it comes from handle_settings_update once the changed
          // settings are published.
          settings::toggle_spacing_and_write_to_user_defaults(handles_.settings.sender, store());
        } else if constexpr (std::is_same_v<T, aa::ToggleRespectSystemTheme>) {
          settings::toggle_respect_system_theme(handles_.settings.sender, store());
        } else if constexpr (std::is_same_v<T, aa::ToggleAllAvailableFonts>) {
          // The filter is state of this page only and is not saved. The list must be rebuilt
          // because the items depend on it.
          monospace_only_ = !monospace_only_;
          rebuild_font_dropdown(cx);
          cx.notify();
        } else if constexpr (std::is_same_v<T, aa::OpenThemeChooser>) {
          // Clamping keeps the index inside the three-entry array: -1 picks entry 0 and 7 picks
          // entry 2. An empty entry is skipped.
          const auto& open = theme_chooser_[static_cast<std::size_t>(std::clamp(taken.mode, 0, 2))];
          if (open) cx.app().dispatch_typed_action_for_view(cx.window_id(), cx.view_id(), *open);
        } else if constexpr (std::is_same_v<T, aa::OpenUrl>) {
          if (auto opened = cx.app().platform->open_url(taken.url); !opened) {
            appearance_page_log().error("Could not open the link: {}", opened.error().to_string());
          }
        }
      },
      action);
}

void AppearanceSettingsPageView::handle_settings_update(
    const watch::ValueChange<settings::Settings>& change, Cx& cx) {
  // For sizes of 2 and above, neighbouring floats lie further apart than epsilon, so any real
  // change of size passes this test.
  if (change.next->theme != change.previous->theme ||
      std::fabs(change.next->font_size - change.previous->font_size) >
          std::numeric_limits<float>::epsilon()) {
    const std::string shown = shortest_text(change.next->font_size);
    // The field's own size, as it showed it, keeps what the field said about it.
    if (cx.view(font_size_editor_).buffer_text(cx) != shown) font_size_note_.reset();
    // Also replaces refused text, which is why the refusal flag is cleared right after.
    set_field_text(font_size_editor_, shown, cx);
    font_size_refused_ = false;
    font_family_dropdown_.update(cx, [](PageDropdown&, PageDropdown::Cx& dcx) { dcx.notify(); });
  }
  // Runs for every settings change, because the compact-spacing and system-theme toggles rely on
  // it for their redraw.
  cx.notify();
}

}  // namespace vorn::settings_modal
