#pragma once

#include <spdlog/logger.h>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "app/editor/view/editor_view.h"
#include "app/settings/settings.h"
#include "app/widgets/dropdown/dropdown.h"
#include "app/workspace/resources/global_resource_handles.h"
#include "app/workspace/settings_modal/appearance/appearance_page_action.h"
#include "app/workspace/settings_modal/page_rows/settings_page_rows.h"
#include "ui/common/action.h"
#include "ui/core/view_context.h"
#include "ui/elements/element.h"
#include "ui/elements/mouse_state.h"
#include "ui/fonts/cache.h"
#include "ui/fonts/font_id.h"

namespace vorn::settings_modal {

enum class FontType { NotMonospace = 0, Monospace = 1 };

struct InstalledFont {
  vuvodo::fonts::FamilyId family;
  FontType type = FontType::NotMonospace;
};
using InstalledFonts = std::map<std::string, InstalledFont>;

inline constexpr std::string_view kDefaultFontName = "Hack";
inline constexpr std::string_view kDefaultFontLabel = "Hack (default)";
inline constexpr float kDefaultLineHeightRatio = 1.2f;

// Every installed family the platform lists and can load, with whether it is monospaced; a
// family that fails to load is logged to `log`. Slow: run it on the background pool, with a
// logger the task holds; on the pool it ends early, with what it has, once the pool stops.
InstalledFonts load_installed_fonts(vuvodo::fonts::Cache& fonts, spdlog::logger& log);

// The font dropdown's items after the default one: the families other than "Hack", only the
// monospaced ones (and the selected one) while `monospace_only`, in byte order of their names.
std::vector<std::pair<std::string, vuvodo::fonts::FamilyId>> font_choices(
    const InstalledFonts& fonts, bool monospace_only, const std::string& selected);

// The owner's actions that open the theme chooser: for the current theme, the light theme of
// the pair and the dark one.
using ThemeChooserActions = std::array<vuvodo::SharedAction, 3>;

// The Appearance page: theme cards, the terminal font, its size and line height, the thin-stroke
// mode and the compact spacing.
class AppearanceSettingsPageView {
 public:
  using Event = std::monostate;
  using Action = AppearancePageAction;
  using Cx = vuvodo::ViewContext<AppearanceSettingsPageView>;
  using PageDropdown = dropdown::Dropdown<AppearancePageAction>;

  static AppearanceSettingsPageView create(GlobalResourceHandles handles,
                                           ThemeChooserActions theme_chooser, Cx& cx);

  static std::string_view ui_name() { return "AppearanceSettingsPage"; }
  vuvodo::ElementBox render(const vuvodo::AppContext& cx) const;

  void handle_action(const AppearancePageAction& action, Cx& cx);
  void handle_settings_update(const watch::ValueChange<settings::Settings>& change, Cx& cx);
  void set_fonts(InstalledFonts fonts, Cx& cx);

  const InstalledFonts& fonts() const { return fonts_; }
  bool monospace_only() const { return monospace_only_; }
  // Set while the field holds text that was refused; cleared by the next accepted value.
  bool font_size_refused() const { return font_size_refused_; }
  bool line_height_refused() const { return line_height_refused_; }
  // What the field says under it about the text last left in it: refused, or brought into range.
  const std::optional<std::string>& font_size_note() const { return font_size_note_; }
  const std::optional<std::string>& line_height_note() const { return line_height_note_; }
  const vuvodo::ViewHandle<editor::EditorView>& font_size_editor() const {
    return font_size_editor_;
  }
  const vuvodo::ViewHandle<editor::EditorView>& line_height_editor() const {
    return line_height_editor_;
  }
  const vuvodo::ViewHandle<PageDropdown>& font_family_dropdown() const {
    return font_family_dropdown_;
  }

 private:
  AppearanceSettingsPageView(GlobalResourceHandles handles, ThemeChooserActions theme_chooser,
                             vuvodo::ViewHandle<editor::EditorView> font_size_editor,
                             vuvodo::ViewHandle<editor::EditorView> line_height_editor,
                             vuvodo::ViewHandle<PageDropdown> font_family_dropdown,
                             vuvodo::ViewHandle<PageDropdown> thin_strokes_dropdown)
      : handles_(std::move(handles)),
        theme_chooser_(std::move(theme_chooser)),
        font_size_editor_(std::move(font_size_editor)),
        line_height_editor_(std::move(line_height_editor)),
        font_family_dropdown_(std::move(font_family_dropdown)),
        thin_strokes_dropdown_(std::move(thin_strokes_dropdown)) {}

  void rebuild_font_dropdown(Cx& cx);
  void set_font_family(const std::string& name, Cx& cx);
  void set_font_size(Cx& cx);
  void set_line_height_ratio(Cx& cx);
  void store_line_height(float ratio, Cx& cx);
  void set_field_text(const vuvodo::ViewHandle<editor::EditorView>& editor, std::string_view text,
                      Cx& cx);
  settings::UserDefaultsStore& store() const { return *handles_.user_defaults; }

  GlobalResourceHandles handles_;
  ThemeChooserActions theme_chooser_;
  std::array<vuvodo::MouseStateHandle, 10> mouse_states_;
  vuvodo::ViewHandle<editor::EditorView> font_size_editor_;
  vuvodo::ViewHandle<editor::EditorView> line_height_editor_;
  vuvodo::ViewHandle<PageDropdown> font_family_dropdown_;
  vuvodo::ViewHandle<PageDropdown> thin_strokes_dropdown_;
  PageScrollStates scroll_;
  InstalledFonts fonts_;
  bool monospace_only_ = true;
  bool font_size_refused_ = false;
  bool line_height_refused_ = false;
  std::optional<std::string> font_size_note_;
  std::optional<std::string> line_height_note_;
};

}  // namespace vorn::settings_modal

template <>
struct fmt::formatter<vorn::settings_modal::AppearancePageAction>
    : fmt::formatter<std::string_view> {
  auto format(const vorn::settings_modal::AppearancePageAction& action, format_context& ctx) const {
    return fmt::format_to(ctx.out(), "{}", vorn::settings_modal::debug_text(action));
  }
};
