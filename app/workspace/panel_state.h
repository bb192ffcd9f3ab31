#pragma once

namespace vorn::workspace {

// Which of the window's overlays are open.
struct PanelState {
  bool palette_open = false;
  bool settings_modal_open = false;
  bool theme_chooser_open = false;
  bool referral_modal_open = false;
  bool changelog_modal_open = false;
  bool renaming_tab = false;
  bool reward_modal_open = false;
  bool launch_config_save_modal_open = false;
  bool resource_center_open = false;
  bool command_search_open = false;

  // Any overlay but the palette.
  bool others_open() const {
    return settings_modal_open || theme_chooser_open || referral_modal_open ||
           changelog_modal_open || renaming_tab || reward_modal_open ||
           launch_config_save_modal_open || resource_center_open || command_search_open;
  }
  // What keeps the palette from opening; an open resource center does not.
  bool blocks_palette() const {
    return settings_modal_open || theme_chooser_open || referral_modal_open ||
           changelog_modal_open || renaming_tab || reward_modal_open ||
           launch_config_save_modal_open || command_search_open;
  }

  friend bool operator==(const PanelState&, const PanelState&) = default;
};

}  // namespace vorn::workspace
