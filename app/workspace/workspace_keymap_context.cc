/*
 * Turns the tab counts, update state and settings into a set of text keys that bindings can be
 * matched against. Each condition is tested on its own and adds its key when it holds, and nothing
 * is kept between calls.
 */
#include "app/workspace/workspace_keymap_context.h"

namespace vorn::workspace {

vuvodo::Context workspace_keymap_context(const WorkspaceContextInputs& inputs,
                                         const settings::Settings& settings) {
  vuvodo::Context context;
  // A condition that fails leaves its key out; no opposite key is added.
  auto add_if = [&](bool holds, const char* key) {
    if (holds) context.set.insert(key);
  };
  // The edge keys need at least two tabs. With three tabs, index 0 is leftmost, index 2 is
  // rightmost because 2 + 1 equals 3, and index 1 gets neither. A lone tab gets only the
  // single-tab key.
  const bool multiple = inputs.tab_count >= 2;
  const bool leftmost = multiple && inputs.active_tab_index == 0;
  add_if(true, "Workspace");
  add_if(inputs.update_state == autoupdate::AutoupdateState::ReadyToInstall,
         "AutoupdateState_UpdateReady");
  add_if(settings.a11y_verbosity == vuvodo::AccessibilityVerbosity::VERBOSE,
         "AccessibilityVerbosity_Verbose");
  add_if(inputs.tab_count == 1, "Workspace_SingleTab");
  add_if(multiple, "Workspace_MultipleTabs");
  add_if(leftmost, "Workspace_LeftmostTabActive");
  add_if(multiple && !leftmost && inputs.active_tab_index + 1 == inputs.tab_count,
         "Workspace_RightmostTabActive");
  add_if(settings.spacing_mode == settings::SpacingMode::Compact, "Compact_Mode_Enabled");
  add_if(settings.selected_system_themes.has_value(), "Respect_System_Theme");
  add_if(settings.shortcuts, "Shortcut_Screen_On_New_Tab");
  add_if(settings.copy_on_select, "Copy_On_Select");
  add_if(settings.autocomplete_symbols, "Autocomplete_Symbols");
  add_if(settings.restore_session, "Restore_Sessions");
  add_if(settings.honor_ps1, "Honor_PS1");
  add_if(settings.ssh_wrapper, "SSH_Wrapper");
  add_if(settings.extra_meta_keys.left_alt, "Extra_Meta_Keys_Left");
  add_if(settings.extra_meta_keys.right_alt, "Extra_Meta_Keys_Right");
  add_if(settings.quake_mode_enabled, "Quake_Mode_Editor");
  // The feature must be available and the user's setting enabled; either alone adds nothing. The
  // next two keys work the same way.
  add_if(inputs.user_notifications &&
             settings.notifications.mode == settings::NotificationsMode::Enabled,
         "Notifications_Enabled");
  add_if(inputs.support_file_link && settings.link_tooltip, "Link_Tooltip");
  add_if(inputs.completions_open_while_typing && settings.completions_open_while_typing,
         "Completions_Open_While_Typing");
  return context;
}

}  // namespace vorn::workspace
