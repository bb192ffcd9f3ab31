/*
 * Holds the resource center's catalogue: the text, tips, keys and links of its three sections, as
 * plain data with no views. sections() builds the list anew on each call, using the key bindings
 * and tip availability of that moment, so a list already built does not follow later changes.
 * Hints and actions share one item type and differ in whether an action name is present.
 */
#include "app/onboarding/resource_center/sections.h"

#include <string_view>

#include "app/config/web_pages.h"
#include "app/onboarding/tips/tip_shortcut.h"
#include "ui/common/linux_key_bindings.h"

namespace vorn::resource_center {
namespace {

using tips::Tip;
using tips::TipAction;
using tips::TipHint;

// A hint describes something the user does by hand, so it has no action name and no keys; the tip
// value alone ties it to the progress model.
FeatureItem hint_item(TipHint hint, std::string title, std::string description) {
  return FeatureItem{std::move(title), std::move(description), std::nullopt, {},
                     Tip::hint(hint)};
}

// The action name, the keys and the tip all come from the one `action`, so they cannot disagree.
// The keys are the ones bound in `app` during this call.
FeatureItem action_item(TipAction action, std::string title, std::string description,
                        const vuvodo::MutableAppContext& app) {
  return FeatureItem{std::move(title), std::move(description),
                     std::string(tips::action_name(action)), tips::keyboard_shortcut(action, app),
                     Tip::action(action)};
}

// `root` ends in "/"; `path` starts without one.
std::string web_page_at(std::string_view root, std::string_view path) {
  return std::string(root) + std::string(path);
}

}  // namespace

std::vector<Section> sections(const vuvodo::MutableAppContext& app) {
  std::vector<Section> all;
  // These five tips must match tips::getting_started_tips() in content and order, since the
  // section's progress follows that set. The closing `true` marks the section as the checklist.
  all.push_back(FeatureSectionData{
      "Getting Started",
      {hint_item(TipHint::CreateBlock, "Create your first block",
                 "Blocks group a command and output into one atomic unit. Run a command to "
                 "create a block."),
       hint_item(TipHint::BlockSelect, "Navigate blocks",
                 "Select a block by clicking on it or using " +
                     vuvodo::displayed_binding("cmd-up") +
                     ". Easily navigate between blocks using arrow keys."),
       hint_item(TipHint::BlockAction, "Take an action on block",
                 "Blocks support actions like copy/paste, find, share, and more. Right click on "
                 "a block to open the context menu."),
       action_item(TipAction::CommandPalette, "Open command palette",
                   "Access all of the functionality of Vorn without your hands leaving the "
                   "keyboard.",
                   app),
       action_item(TipAction::ThemePicker, "Set your theme",
                   "Make Vorn your own by choosing a theme. Or create your own.", app)},
      true});
  // Kept in a local list first, because entries that cannot run are removed before the section is
  // made.
  std::vector<FeatureItem> discover_more{
      action_item(TipAction::AICommandSearch, "AI command search",
                  "Generate shell commands with natural language.", app),
      action_item(TipAction::Workflows, "Workflows",
                  "Search for and execute hard-to-remember commands.", app),
      action_item(TipAction::HistorySearch, "History search",
                  "Find, edit and re-run previously executed commands.", app),
      action_item(TipAction::SplitPane, "Split panes",
                  "Split tabs into multiple panes to make your ideal layout.", app),
      action_item(TipAction::SaveNewLaunchConfig, "Launch configuration",
                  "Save your current configuration of windows, tabs, and panes to easily open "
                  "again using " +
                      vuvodo::displayed_binding("ctrl-cmd-l") + ".",
                  app)};
  // Drops actions that are not available now and keeps the others in order; with AI command search
  // off, five items become four. A hint holds no TipAction, so get_if gives null and the hint
  // would stay.
  std::erase_if(discover_more, [](const FeatureItem& item) {
    const auto* action = std::get_if<TipAction>(&item.tip.value);
    return action != nullptr && !tips::tip_action_available(*action);
  });
  all.push_back(FeatureSectionData{"Discover More", std::move(discover_more), false});
  // Articles carry a URL and a button label in place of a tip, so they take no part in the
  // progress. The first two build on the documentation root and the last on the website root.
  all.push_back(ContentSectionData{
      "Learn More About Vorn",
      {{"How to use your custom prompt", "Set up Vorn to honor your PS1 setting",
        web_page_at(web_pages::kDocumentationUrl, "features/prompt"), "View documentation"},
       {"How to integrate Vorn with your IDE",
        "Configure Vorn to launch from your most used development tools",
        web_page_at(web_pages::kDocumentationUrl, "features/integrations-and-plugins"),
        "View documentation"},
       {"How Vorn works", "How we built the foundation of a terminal made for blocks",
        web_page_at(web_pages::kWebSiteUrl, "blog/how-vorn-works"), "Read article"}}});
  return all;
}

}  // namespace vorn::resource_center
