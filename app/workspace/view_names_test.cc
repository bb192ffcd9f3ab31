// The names views give themselves are the contexts key bindings and the keybinding files name,
// and what the log and crash reports call them: they are fixed texts, several of which are not
// the type's name.

#include <gtest/gtest.h>

#include <string_view>

#include "app/onboarding/resource_center/resource_center_view.h"
#include "app/onboarding/tips/tips_view.h"
#include "app/terminal/history_search/history_search_view.h"
#include "app/terminal/view/terminal_view.h"
#include "app/terminal/workflows/workflows_more_info_view.h"
#include "app/workspace/changelog_view.h"
#include "app/workspace/settings_modal/about/about_page_view.h"
#include "app/workspace/settings_modal/show_blocks_view.h"
#include "app/workspace/settings_modal/teams/teams_page_view.h"

namespace vorn::workspace {
namespace {

TEST(ViewNames, ViewsAreNamedAsTheirBindingContextsAre) {
  struct ViewNameCase {
    std::string_view type;
    std::string_view name;
    std::string_view expected;
  };
  const ViewNameCase cases[] = {
      {"HistorySearchView", terminal::history_search::HistorySearchView::ui_name(),
       "History Search"},
      {"TeamsPageView", settings_modal::TeamsPageView::ui_name(), "TeamsPageView"},
      {"ChangelogView", ChangelogView::ui_name(), "changelog"},
      {"TerminalView", terminal::TerminalView::ui_name(), "Terminal"},
      {"TipsView", tips::TipsView::ui_name(), "Tips"},
      {"ShowBlocksView", settings_modal::ShowBlocksView::ui_name(), "ShowBlockView"},
      {"WorkflowsMoreInfoView", workflows::view::WorkflowsMoreInfoView::ui_name(),
       "WorkflowsInfoBoxView"},
      {"AboutPageView", settings_modal::AboutPageView::ui_name(), "AboutPage"},
      {"ResourceCenterView", resource_center::ResourceCenterView::ui_name(), "ResourceCenter"},
  };
  for (const ViewNameCase& each : cases) EXPECT_EQ(each.name, each.expected) << each.type;
}

}  // namespace
}  // namespace vorn::workspace
