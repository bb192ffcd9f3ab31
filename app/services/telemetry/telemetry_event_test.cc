#include "app/services/telemetry/telemetry_event.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <vector>

#include "app/services/telemetry/batch_message.h"

namespace vorn::telemetry {
namespace {

using namespace events;
using std::chrono::milliseconds;
using std::chrono::seconds;
using Team = teams::telemetry::Event;

struct Row {
  TelemetryEvent event;
  const char* name;
  // The compact payload, or nullptr for none.
  const char* payload;
};

const BootstrappingInfo kBootstrap{"zsh", true, 1.5, "5.9"};
const NotificationsTrigger kFailedAfter12s{
    NotificationsTrigger::LongRunningCommand{false, milliseconds(12'500)}};

std::vector<Row> catalogue() {
  return {
      {AutosuggestionInserted{"full", 12}, "Autosuggestion Inserted",
       R"({"buffer_length":12,"insertion_strategy":"full"})"},
      {BlockCreation{42}, "Block Creation", R"({"block_finished_to_precmd_delay_ms":42})"},
      {BaselineCommandLatency{{"", "bash", false, 7}}, "BaselineCommand Latency",
       R"({"command":"","execution_ms":7,"is_ssh":false,"shell":"bash"})"},
      {TabCreation{}, "Tab Creation", nullptr},
      {LoggedInToNativeApp{}, "Logged in to native app", nullptr},
      {OpenSuggestionsMenu{TelemetryInputSuggestionsMode::HistoryUp}, "Open Suggestions Menu",
       R"("HistoryUp")"},
      {ConfirmSuggestion{TelemetryInputSuggestionsMode::TabCompletion, "Fuzzy"},
       "Confirm Suggestion", R"({"match_type":"Fuzzy","mode":"TabCompletion"})"},
      {OpenContextMenu{"Prompt"}, "Open Context Menu", R"({"type":"Prompt"})"},
      {ContextMenuCopy{"Both", BlockSelectionCardinality::Many}, "Context Menu Copy",
       R"({"cardinality":"Many","entity":"Both"})"},
      {ContextMenuInitiateBlockSharing{BlockSelectionCardinality::One},
       "Context Menu: Initiate Block Sharing", R"({"cardinality":"One"})"},
      {ContextMenuFindWithinBlocks{BlockSelectionCardinality::None},
       "Context Menu: Find Within Blocks", R"({"cardinality":"None"})"},
      {ContextMenuCopyPrompt{PromptPart::GitBranch}, "Context Menu Copy Prompt",
       R"({"part":"GitBranch"})"},
      {ContextMenuTogglePs1{true}, "Context Menu Toggle PS1", R"({"enabled":true})"},
      {ContextMenuInsertSelectedTextIntoInput{}, "Context Menu Insert Selected Text into Input",
       nullptr},
      {ContextMenuCopySelectedText{}, "Context Menu Copy Selected Text", nullptr},
      {ContextMenuReinputCommands{BlockSelectionCardinality::Many},
       "Context Menu: Reinput Commands", R"({"cardinality":"Many"})"},
      {JumpedToPreviousCommand{}, "Jumped to Previous Command", nullptr},
      {CopyBlockSharingLink{}, "Copy Block Sharing Link", nullptr},
      {GenerateBlockSharingLink{}, "Generate Block Sharing Link", nullptr},
      {BlockSelection{{BlockSelectionCardinality::One, BlockSelectionDelta::Previous, true, false}},
       "Block Selection",
       R"({"cardinality":"One","delta":"Previous","is_cmd_down":true,"is_shift_down":false})"},
      {BootstrappingSlow{{"unknown", false, std::nullopt, std::nullopt}}, "Bootstrapping Slow",
       R"({"bootstrap_duration_seconds":null,"is_ssh":false,"shell":"unknown","shell_version":null})"},
      {SessionAbandonedBeforeBootstrap{std::nullopt, true}, "Session Abandoned Before Bootstrap",
       R"({"has_pending_ssh_session":true,"pending_shell":null})"},
      {BootstrappingSucceeded{kBootstrap}, "Bootstrapping Succeeded",
       R"({"bootstrap_duration_seconds":1.5,"is_ssh":true,"shell":"zsh","shell_version":"5.9"})"},
      {TabSingleResultAutocompletion{}, "Tab Single Result Autocompletion", nullptr},
      {UnhandledEditorModifierKey{"ctrl-shift-k"}, "Unhandled Editor Modifier Key",
       R"("ctrl-shift-k")"},
      {CopyInviteLink{}, "Copy Invite Link", nullptr},
      {GetInvite{}, "Get Invite", nullptr},
      {OpenThemeChooser{}, "Open Theme Chooser", nullptr},
      {SelectTheme{"Dracula"}, "Select Theme", R"("Dracula")"},
      {SplitPane{}, "Split Pane", nullptr},
      {UnableToUpdateToNewVersion{}, "Unable to Update To New Version", nullptr},
      {PassThroughOnboardingQuestion{"company", "Acme \"Inc\""},
       "Pass Through Onboarding Question: company", R"("Acme \"Inc\"")"},
      {FinishOnboardingSurvey{}, "Finish Onboarding Survey", nullptr},
      {StartOnboardingSurvey{}, "Start Onboarding Survey", nullptr},
      {SkipOnboardingSurvey{}, "Skip Onboarding Survey", nullptr},
      {ToggleRestoreSession{false}, "Toggle Restore Session", R"({"enabled":false})"},
      {DatabaseStartupError{"disk full"}, "Database Startup Error", R"("disk full")"},
      {DatabaseReadError{"bad row"}, "Database Read Error", R"("bad row")"},
      {DatabaseWriteError{"no writer"}, "Database Write Error", R"("no writer")"},
      {AppStartup{{true, 850}}, "App Startup",
       R"({"is_session_restoration_on":true,"ms_to_first_frame":850})"},
      {SshBootstrapAttempt{"bash"}, "SSH Bootstrap Attempt", R"({"shell":"bash"})"},
      {KeybindingChanged{"workspace:new_tab", "cmd-t"}, "Keybinding Changed",
       R"({"action":"workspace:new_tab","keystroke":"cmd-t"})"},
      {KeybindingResetToDefault{"workspace:new_tab"}, "Keybinding Reset to Default",
       R"({"action":"workspace:new_tab"})"},
      {OpenNaturalLanguageSearchPanel{}, "Open Natural Language Search Panel", nullptr},
      {InitiateNaturalLanguageSearch{}, "Initiate Natural Language Search", nullptr},
      {AcceptNaturalLanguageSearchResult{}, "Accept Natural Language Search Result", nullptr},
      {QuitNaturalLanguageSearch{}, "Quit Natural Language Search", nullptr},
      {GenerateNaturalLanguageSearch{}, "Generate Natural Language Search", nullptr},
      {NaturalLanguageSearchRequestFailed{true}, "Natural Language Search Request Failed",
       R"({"timed_out":true})"},
      {FeaturesPageActionTaken{"SetLongRunningNotificationThreshold", "2.5s"},
       "Features Page Action", R"({"action":"SetLongRunningNotificationThreshold","value":"2.5s"})"},
      {WorkflowExecuted{{{}, WorkflowSource::Team}}, "Workflow Executed",
       R"({"workflow_categories":[],"workflow_source":"Team"})"},
      {WorkflowSelected{{{"git", "docker"}, WorkflowSource::Global}}, "Workflow Selected",
       R"({"workflow_categories":["git","docker"],"workflow_source":"Global"})"},
      {OpenWorkflowsSearch{}, "Open Workflows Search", nullptr},
      {OpenQuakeModeWindow{}, "Open Quake Mode Window", nullptr},
      {ToggleQuakeModeWindowVisible{}, "Toggle Quake Mode Window Visible", nullptr},
      {OpenWelcomeTips{}, "Open Welcome Tips", nullptr},
      {CompleteWelcomeTip{WelcomeTipFeature::AICommandSearch, 3}, "Complete Welcome Tip",
       R"({"tip_name":"AICommandSearch","total_completed_count":3})"},
      {DismissWelcomeTips{}, "Dismiss Welcome Tips", nullptr},
      {DrawFrameLatency{{100, 5, 8, 12, 16, 40}}, "Draw Frame Latency",
       R"({"entries":100,"p50":5,"p75":8,"p90":12,"p95":16,"p99":40})"},
      {ShowNotificationsDiscoveryBanner{}, "ShowNotificationsDiscoveryBanner", nullptr},
      {NotificationsDiscoveryBannerActionTaken{
           {NotificationsDiscoveryBannerAction::TurnOn{
               {NotificationsTrigger::PasswordPrompt{}}}}},
       "Notifications Discovery Banner Action", R"({"action":{"TurnOn":"PasswordPrompt"}})"},
      {ShowNotificationsErrorBanner{}, "ShowNotificationsErrorBanner", nullptr},
      {NotificationsErrorBannerActionTaken{"Troubleshoot"}, "Notifications Error Banner Action",
       R"({"action":"Troubleshoot"})"},
      {NotificationPermissionsRequested{"Settings", std::nullopt},
       "Notification Permissions Requested", R"({"source":"Settings","trigger":null})"},
      {NotificationRequestPermissionsOutcome{{RequestPermissionsOutcome::OtherError{"boom"}}},
       "Notification Request Permissions Outcome",
       R"({"outcome":{"OtherError":{"error_message":"boom"}}})"},
      {NotificationSent{kFailedAfter12s}, "Notification Sent",
       R"({"trigger":{"LongRunningCommand":[false,{"nanos":500000000,"secs":12}]}})"},
      {NotificationFailedToSend{{NotificationSendError::PermissionsDenied{}}},
       "Notification Failed to Send", R"({"error":"PermissionsDenied"})"},
      {NotificationClicked{}, "Notification Clicked", nullptr},
      {FindOptionToggled{FindOption::FindInBlock, true}, "Find Option Toggled",
       R"({"enabled":true,"option":"FindInBlock"})"},
      {SignUpButtonClicked{}, "Sign Up Button Clicked in App", nullptr},
      {LogInButtonClicked{}, "Log In Button Clicked in App", nullptr},
      {NewSessionFromDirectory{}, "New Session From Directory", nullptr},
      {OpenPalette{PaletteMode::LaunchConfig, "Keybinding"}, "Open Palette",
       R"({"mode":"LaunchConfig","source":"Keybinding"})"},
      {OpenTeamFromUri{}, "Open Team from URI", nullptr},
      {SelectCommandPaletteOption{"workspace:new_tab"}, "Select Command Palette Option",
       R"({"option":"workspace:new_tab"})"},
      {SelectNavigationPaletteItem{}, "Select Navigation Palette Item", nullptr},
      {AuthCommonQuestionClicked{"Why sign in?"}, "Auth Common Question Clicked in App",
       R"("Why sign in?")"},
      {AuthToggleCommonQuestions{false}, "Auth: Toggle Common Questions", R"("close")"},
      {TabRenamed{TabRenameEvent::CustomNameCleared}, "Tab Renamed", R"("CustomNameCleared")"},
      {MoveActiveTab{"Left"}, "Move Active Tab", R"({"direction":"Left"})"},
      {MoveTab{"Right"}, "Move Tab", R"({"direction":"Right"})"},
      {TabOperations{TabTelemetryAction::CloseTabsToRight}, "Tab Operations",
       R"({"action":"CloseTabsToRight"})"},
      {EditedInputBeforePrecmd{}, "Edited Input Before Precmd", nullptr},
      {TriedToExecuteBeforePrecmd{}, "Tried to Execute Before Precmd", nullptr},
      {ThinStrokesSettingChanged{vuvodo::fonts::ThinStrokes::OnHighDpiDisplays},
       "Thin Strokes Setting Changed", R"({"new_value":"OnHighDpiDisplays"})"},
      {ToggledBookmarkBlock{true}, "Toggled Bookmark Block", R"({"enable_bookmark":true})"},
      {JumpedToBookmarkBlock{}, "Jumped to Bookmark Block", nullptr},
      {OpenedLink{"File", "ToolTip"}, "Opened Link", R"({"link_type":"File","open_with":"ToolTip"})"},
      {TriggeredCommandXRay{"Hover"}, "Triggered Command XRay", R"({"trigger":"Hover"})"},
      {OpenSaveConfigModal{}, "Open Save Config Modal", nullptr},
      {SaveLaunchConfig{"NotSaved"}, "Save Launch Config", R"({"state":"NotSaved"})"},
      {OpenLaunchConfigFile{}, "Open Launch Config File", nullptr},
      {OpenLaunchConfig{}, "Open Launch Config", nullptr},
      {ExpensiveFrame{250}, "Expensive Frame", R"({"draw_frame_time_ms":250})"},
      {DrawFrameLatencyHistogramOverflow{}, "Draw Frame Latency Histogram Overflow", nullptr},
      {TeamsEvent{{Team::Kind::ChangedViewOption, teams::telemetry::TeamsViewOption::Members}},
       "Changed view option", R"({"ChangedViewOption":"Members"})"},
      {CommandCorrection{{CommandCorrectionEvent::Via::Banner}}, "Command Correction Event",
       R"({"event":{"Accepted":{"via":"Banner"}}})"},
      {SetLineHeight{1.2f}, "Set Line Height", R"({"new_value":1.2000000476837158})"},
  };
}

TEST(TelemetryEventTest, EveryEventHasItsNameAndPayload) {
  const auto rows = catalogue();
  std::set<size_t> covered;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    covered.insert(row.event.variant().index());
    EXPECT_EQ(row.event.name(), row.name);
    auto payload = row.event.payload();
    if (row.payload == nullptr) {
      EXPECT_FALSE(payload.has_value());
    } else {
      ASSERT_TRUE(payload.has_value());
      EXPECT_EQ(compact_json(*payload), row.payload);
    }
  }
  EXPECT_EQ(covered.size(), std::variant_size_v<TelemetryEventVariant>);
}

TEST(TelemetryEventTest, ValuesWithMoreThanOneWrittenForm) {
  const Row rows[] = {
      {PassThroughOnboardingQuestion{"company", std::nullopt},
       "Pass Through Onboarding Question: company", nullptr},
      {AuthToggleCommonQuestions{true}, "Auth: Toggle Common Questions", R"("open")"},
      {CommandCorrection{{std::nullopt}}, "Command Correction Event", R"({"event":"Proposed"})"},
      {SetLineHeight{1.0f}, "Set Line Height", R"({"new_value":1.0})"},
      {SetLineHeight{std::numeric_limits<float>::quiet_NaN()}, "Set Line Height",
       R"({"new_value":null})"},
      {SetLineHeight{std::numeric_limits<float>::infinity()}, "Set Line Height",
       R"({"new_value":null})"},
      {NotificationFailedToSend{{NotificationSendError::Other{"gone"}}},
       "Notification Failed to Send", R"({"error":{"Other":{"error_message":"gone"}}})"},
      {NotificationRequestPermissionsOutcome{{RequestPermissionsOutcome::Accepted{}}},
       "Notification Request Permissions Outcome", R"({"outcome":"Accepted"})"},
      {NotificationsDiscoveryBannerActionTaken{{NotificationsDiscoveryBannerAction::Close{}}},
       "Notifications Discovery Banner Action", R"({"action":"Close"})"},
      {NotificationSent{{NotificationsTrigger::PasswordPrompt{}}}, "Notification Sent",
       R"({"trigger":"PasswordPrompt"})"},
      {TeamsEvent{{Team::Kind::Created}}, "Team Created", R"("Created")"},
      {TeamsEvent{{Team::Kind::Joined}}, "Team Joined", R"("Joined")"},
      {TeamsEvent{{Team::Kind::Left}}, "Team Left", R"("Left")"},
      {TeamsEvent{{Team::Kind::LinkCopied}}, "Team Link Copied", R"("LinkCopied")"},
      {TeamsEvent{{Team::Kind::RemovedUserFromTeam}}, "Removed user from team",
       R"("RemovedUserFromTeam")"},
      {TeamsEvent{{Team::Kind::DeletedWorkflow}}, "Deleted Workflow", R"("DeletedWorkflow")"},
      {TeamsEvent{{Team::Kind::ChangedViewOption, teams::telemetry::TeamsViewOption::Workflows}},
       "Changed view option", R"({"ChangedViewOption":"Workflows"})"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(row.event.name(), row.name);
    auto payload = row.event.payload();
    ASSERT_EQ(payload.has_value(), row.payload != nullptr);
    if (payload) {
      EXPECT_EQ(compact_json(*payload), row.payload);
    }
  }
}

}  // namespace
}  // namespace vorn::telemetry
