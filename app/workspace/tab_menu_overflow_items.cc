/*
 * Builds the menu behind the tab bar's overflow icon as one list in display order. When updates
 * are shown, a block with the version and the state of the update comes first and closes with its
 * own separator; the general rows follow. `entry` makes rows that dispatch an action and `note`
 * makes rows that only inform.
 */
#include "app/workspace/tab_menu_overflow_items.h"

#include <string>
#include <utility>

#include "app/config/channel_state.h"
#include "app/config/flag_states.h"
#include "ui/common/keystroke.h"

namespace vorn::workspace {
namespace {

using Item = menu::MenuItem<WorkspaceAction>;
using Fields = menu::MenuItemFields<WorkspaceAction>;

Item entry(std::string label, WorkspaceAction action) {
  return Item::item(Fields::create(std::move(label)).with_on_select_action(std::move(action)));
}

// Shown, never chosen.
Item note(std::string label) {
  // No action is attached, so the row has nothing to dispatch even apart from being disabled.
  Fields fields = Fields::create(std::move(label));
  fields.disabled = true;
  return Item::item(std::move(fields));
}

// Appends the version, at most one row for the stage, and a separator. Ready to install "v9" gives
// the version, "Install update (v9)" and the separator; with no update the middle row is missing.
void add_update_rows(const UpdateStatus& update, std::vector<Item>& items) {
  items.push_back(note("Current version is " + std::string(channel::ChannelState::release_tag())));
  switch (update.stage) {
    case UpdateStage::AvailableButNotAuthorized:
      items.push_back(entry("Update Vorn Manually", wa::DownloadNewVersion{}));
      break;
    case UpdateStage::ReadyToInstall:
      items.push_back(entry("Install update (" + update.version + ")", wa::RelaunchForUpdate{}));
      break;
    case UpdateStage::Installing:
      items.push_back(note("Updating to (" + update.version + ")"));
      break;
    // Named instead of left to a `default`, so that a compiler's switch warning can point out a
    // newly added stage.
    case UpdateStage::NoUpdate:
    case UpdateStage::Downloading:
      break;
  }
  items.push_back(Item::separator());
}

}  // namespace

std::vector<Item> tab_bar_overflow_menu_items(const UpdateStatus& update) {
  std::vector<Item> items;
  // Both conditions must hold. Otherwise the separator is left out with the rest of the block, and
  // the menu starts at the settings row.
  if (features::is_enabled(features::FeatureFlag::Autoupdate) &&
      channel::ChannelState::show_autoupdate_menu_items()) {
    add_update_rows(update, items);
  }
  Fields settings = Fields::create("Settings").with_on_select_action(wa::ShowSettingsModal{});
  // Only the text shown beside the label, converted from the keymap's notation; the tests expect
  // "Ctrl+,".
  settings.key_shortcut = vuvodo::Keystroke::parse("cmd-,")->displayed();
  items.push_back(Item::item(std::move(settings)));
  items.push_back(entry("Invite People", wa::ShowInviteModal{}));
  items.push_back(entry("Join our Discord", wa::JoinDiscord{}));
  items.push_back(entry("View User Docs", wa::ViewUserDocs{}));
  if (features::is_enabled(features::FeatureFlag::Changelog)) {
    items.push_back(entry("View latest changelog", wa::ViewLatestChangelog{}));
  }
  items.push_back(entry("Send feedback", wa::SendFeedback{}));
  return items;
}

}  // namespace vorn::workspace
