#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include <nlohmann/json.hpp>

#include "app/services/telemetry/event_values.h"
#include "app/services/telemetry/team_event.h"

namespace vorn::telemetry {

// The usage events the application reports. Names and payloads travel unchanged to the
// usage-analytics service: every text here is part of that interface.
namespace events {

#define VORN_EVENT_NAME(Name) static constexpr std::string_view kName = Name

struct AutosuggestionInserted {
  VORN_EVENT_NAME("Autosuggestion Inserted");
  std::string insertion_strategy;  // "full" or "single word"
  std::uint64_t buffer_length;
};
VORN_JSON_OBJECT(AutosuggestionInserted, insertion_strategy, buffer_length)
struct BlockCreation {
  VORN_EVENT_NAME("Block Creation");
  std::uint64_t block_finished_to_precmd_delay_ms;
};
VORN_JSON_OBJECT(BlockCreation, block_finished_to_precmd_delay_ms)
struct BaselineCommandLatency {
  VORN_EVENT_NAME("BaselineCommand Latency");
  BlockLatencyInfo info;
  nlohmann::json payload() const { return info; }
};
struct TabCreation { VORN_EVENT_NAME("Tab Creation"); };
struct LoggedInToNativeApp { VORN_EVENT_NAME("Logged in to native app"); };
struct OpenSuggestionsMenu {
  VORN_EVENT_NAME("Open Suggestions Menu");
  TelemetryInputSuggestionsMode mode;
  nlohmann::json payload() const { return mode; }
};
struct ConfirmSuggestion {
  VORN_EVENT_NAME("Confirm Suggestion");
  TelemetryInputSuggestionsMode mode;
  std::string match_type;  // "Prefix" or "Fuzzy"
};
VORN_JSON_OBJECT(ConfirmSuggestion, mode, match_type)
struct OpenContextMenu {
  VORN_EVENT_NAME("Open Context Menu");
  std::string type;  // "Block" or "Prompt"
};
VORN_JSON_OBJECT(OpenContextMenu, type)
struct ContextMenuCopy {
  VORN_EVENT_NAME("Context Menu Copy");
  std::string entity;  // "Command", "Output" or "Both"
  BlockSelectionCardinality cardinality;
};
VORN_JSON_OBJECT(ContextMenuCopy, entity, cardinality)
struct ContextMenuInitiateBlockSharing {
  VORN_EVENT_NAME("Context Menu: Initiate Block Sharing");
  BlockSelectionCardinality cardinality;
};
VORN_JSON_OBJECT(ContextMenuInitiateBlockSharing, cardinality)
struct ContextMenuFindWithinBlocks {
  VORN_EVENT_NAME("Context Menu: Find Within Blocks");
  BlockSelectionCardinality cardinality;
};
VORN_JSON_OBJECT(ContextMenuFindWithinBlocks, cardinality)
struct ContextMenuCopyPrompt {
  VORN_EVENT_NAME("Context Menu Copy Prompt");
  PromptPart part;
};
VORN_JSON_OBJECT(ContextMenuCopyPrompt, part)
struct ContextMenuTogglePs1 {
  VORN_EVENT_NAME("Context Menu Toggle PS1");
  bool enabled;
};
VORN_JSON_OBJECT(ContextMenuTogglePs1, enabled)
struct ContextMenuInsertSelectedTextIntoInput {
  VORN_EVENT_NAME("Context Menu Insert Selected Text into Input");
};
struct ContextMenuCopySelectedText { VORN_EVENT_NAME("Context Menu Copy Selected Text"); };
struct ContextMenuReinputCommands {
  VORN_EVENT_NAME("Context Menu: Reinput Commands");
  BlockSelectionCardinality cardinality;
};
VORN_JSON_OBJECT(ContextMenuReinputCommands, cardinality)
struct JumpedToPreviousCommand { VORN_EVENT_NAME("Jumped to Previous Command"); };
struct CopyBlockSharingLink { VORN_EVENT_NAME("Copy Block Sharing Link"); };
struct GenerateBlockSharingLink { VORN_EVENT_NAME("Generate Block Sharing Link"); };
struct BlockSelection {
  VORN_EVENT_NAME("Block Selection");
  BlockSelectionDetails details;
  nlohmann::json payload() const { return details; }
};
struct BootstrappingSlow {
  VORN_EVENT_NAME("Bootstrapping Slow");
  BootstrappingInfo info;
  nlohmann::json payload() const { return info; }
};
struct SessionAbandonedBeforeBootstrap {
  VORN_EVENT_NAME("Session Abandoned Before Bootstrap");
  std::optional<std::string> pending_shell;
  bool has_pending_ssh_session;
};
VORN_JSON_OBJECT(SessionAbandonedBeforeBootstrap, pending_shell, has_pending_ssh_session)
struct BootstrappingSucceeded {
  VORN_EVENT_NAME("Bootstrapping Succeeded");
  BootstrappingInfo info;
  nlohmann::json payload() const { return info; }
};
struct TabSingleResultAutocompletion { VORN_EVENT_NAME("Tab Single Result Autocompletion"); };
struct UnhandledEditorModifierKey {
  VORN_EVENT_NAME("Unhandled Editor Modifier Key");
  std::string keystroke;  // normalized form
  nlohmann::json payload() const { return keystroke; }
};
struct CopyInviteLink { VORN_EVENT_NAME("Copy Invite Link"); };
struct GetInvite { VORN_EVENT_NAME("Get Invite"); };
struct OpenThemeChooser { VORN_EVENT_NAME("Open Theme Chooser"); };
struct SelectTheme {
  VORN_EVENT_NAME("Select Theme");
  std::string theme_name;
  nlohmann::json payload() const { return theme_name; }
};
struct SplitPane { VORN_EVENT_NAME("Split Pane"); };
struct UnableToUpdateToNewVersion { VORN_EVENT_NAME("Unable to Update To New Version"); };
struct PassThroughOnboardingQuestion {
  std::string_view question;
  std::optional<std::string> answer;  // none when skipped
  std::string name() const { return "Pass Through Onboarding Question: " + std::string(question); }
  std::optional<nlohmann::json> payload() const {
    return answer ? std::optional<nlohmann::json>(*answer) : std::nullopt;
  }
  bool memory_only() const { return answer.has_value(); }
};
struct FinishOnboardingSurvey { VORN_EVENT_NAME("Finish Onboarding Survey"); };
struct StartOnboardingSurvey { VORN_EVENT_NAME("Start Onboarding Survey"); };
struct SkipOnboardingSurvey { VORN_EVENT_NAME("Skip Onboarding Survey"); };
struct ToggleRestoreSession {
  VORN_EVENT_NAME("Toggle Restore Session");
  bool enabled;
};
VORN_JSON_OBJECT(ToggleRestoreSession, enabled)
struct DatabaseStartupError {
  VORN_EVENT_NAME("Database Startup Error");
  std::string message;
  nlohmann::json payload() const { return message; }
};
struct DatabaseReadError {
  VORN_EVENT_NAME("Database Read Error");
  std::string message;
  nlohmann::json payload() const { return message; }
};
struct DatabaseWriteError {
  VORN_EVENT_NAME("Database Write Error");
  std::string message;
  nlohmann::json payload() const { return message; }
};
struct AppStartup {
  VORN_EVENT_NAME("App Startup");
  AppStartupInfo info;
  nlohmann::json payload() const { return info; }
};
struct SshBootstrapAttempt {
  VORN_EVENT_NAME("SSH Bootstrap Attempt");
  std::string shell;
};
VORN_JSON_OBJECT(SshBootstrapAttempt, shell)
struct KeybindingChanged {
  VORN_EVENT_NAME("Keybinding Changed");
  std::string action;
  std::string keystroke;  // normalized form
};
VORN_JSON_OBJECT(KeybindingChanged, action, keystroke)
struct KeybindingResetToDefault {
  VORN_EVENT_NAME("Keybinding Reset to Default");
  std::string action;
};
VORN_JSON_OBJECT(KeybindingResetToDefault, action)
struct OpenNaturalLanguageSearchPanel { VORN_EVENT_NAME("Open Natural Language Search Panel"); };
struct InitiateNaturalLanguageSearch { VORN_EVENT_NAME("Initiate Natural Language Search"); };
struct AcceptNaturalLanguageSearchResult {
  VORN_EVENT_NAME("Accept Natural Language Search Result");
};
struct QuitNaturalLanguageSearch { VORN_EVENT_NAME("Quit Natural Language Search"); };
struct GenerateNaturalLanguageSearch { VORN_EVENT_NAME("Generate Natural Language Search"); };
struct NaturalLanguageSearchRequestFailed {
  VORN_EVENT_NAME("Natural Language Search Request Failed");
  bool timed_out;
};
VORN_JSON_OBJECT(NaturalLanguageSearchRequestFailed, timed_out)
struct FeaturesPageActionTaken {
  VORN_EVENT_NAME("Features Page Action");
  std::string action;
  std::string value;
};
VORN_JSON_OBJECT(FeaturesPageActionTaken, action, value)
struct WorkflowExecuted {
  VORN_EVENT_NAME("Workflow Executed");
  WorkflowTelemetryMetadata metadata;
  nlohmann::json payload() const { return metadata; }
};
struct WorkflowSelected {
  VORN_EVENT_NAME("Workflow Selected");
  WorkflowTelemetryMetadata metadata;
  nlohmann::json payload() const { return metadata; }
};
struct OpenWorkflowsSearch { VORN_EVENT_NAME("Open Workflows Search"); };
struct OpenQuakeModeWindow { VORN_EVENT_NAME("Open Quake Mode Window"); };
struct ToggleQuakeModeWindowVisible { VORN_EVENT_NAME("Toggle Quake Mode Window Visible"); };
struct OpenWelcomeTips { VORN_EVENT_NAME("Open Welcome Tips"); };
struct CompleteWelcomeTip {
  VORN_EVENT_NAME("Complete Welcome Tip");
  WelcomeTipFeature tip_name;
  std::uint64_t total_completed_count;
};
VORN_JSON_OBJECT(CompleteWelcomeTip, tip_name, total_completed_count)
struct DismissWelcomeTips { VORN_EVENT_NAME("Dismiss Welcome Tips"); };
struct DrawFrameLatency {
  VORN_EVENT_NAME("Draw Frame Latency");
  DrawFrameLatencyInfo info;
  nlohmann::json payload() const { return info; }
};
struct ShowNotificationsDiscoveryBanner { VORN_EVENT_NAME("ShowNotificationsDiscoveryBanner"); };
struct NotificationsDiscoveryBannerActionTaken {
  VORN_EVENT_NAME("Notifications Discovery Banner Action");
  NotificationsDiscoveryBannerAction action;
};
VORN_JSON_OBJECT(NotificationsDiscoveryBannerActionTaken, action)
struct ShowNotificationsErrorBanner { VORN_EVENT_NAME("ShowNotificationsErrorBanner"); };
struct NotificationsErrorBannerActionTaken {
  VORN_EVENT_NAME("Notifications Error Banner Action");
  std::string action;  // "Troubleshoot" or "Close"
};
VORN_JSON_OBJECT(NotificationsErrorBannerActionTaken, action)
struct NotificationPermissionsRequested {
  VORN_EVENT_NAME("Notification Permissions Requested");
  std::string source;  // "Settings" or "Banner"
  std::optional<NotificationsTrigger> trigger;
};
VORN_JSON_OBJECT(NotificationPermissionsRequested, source, trigger)
struct NotificationRequestPermissionsOutcome {
  VORN_EVENT_NAME("Notification Request Permissions Outcome");
  RequestPermissionsOutcome outcome;
};
VORN_JSON_OBJECT(NotificationRequestPermissionsOutcome, outcome)
struct NotificationSent {
  VORN_EVENT_NAME("Notification Sent");
  NotificationsTrigger trigger;
};
VORN_JSON_OBJECT(NotificationSent, trigger)
struct NotificationFailedToSend {
  VORN_EVENT_NAME("Notification Failed to Send");
  NotificationSendError error;
};
VORN_JSON_OBJECT(NotificationFailedToSend, error)
struct NotificationClicked { VORN_EVENT_NAME("Notification Clicked"); };
struct FindOptionToggled {
  VORN_EVENT_NAME("Find Option Toggled");
  FindOption option;
  bool enabled;
};
VORN_JSON_OBJECT(FindOptionToggled, option, enabled)
struct SignUpButtonClicked { VORN_EVENT_NAME("Sign Up Button Clicked in App"); };
struct LogInButtonClicked { VORN_EVENT_NAME("Log In Button Clicked in App"); };
struct NewSessionFromDirectory { VORN_EVENT_NAME("New Session From Directory"); };
struct OpenPalette {
  VORN_EVENT_NAME("Open Palette");
  PaletteMode mode;
  std::string source;  // "PrefixChange" or "Keybinding"
};
VORN_JSON_OBJECT(OpenPalette, mode, source)
struct OpenTeamFromUri { VORN_EVENT_NAME("Open Team from URI"); };
struct SelectCommandPaletteOption {
  VORN_EVENT_NAME("Select Command Palette Option");
  std::string option;
};
VORN_JSON_OBJECT(SelectCommandPaletteOption, option)
struct SelectNavigationPaletteItem { VORN_EVENT_NAME("Select Navigation Palette Item"); };
struct AuthCommonQuestionClicked {
  VORN_EVENT_NAME("Auth Common Question Clicked in App");
  std::string_view question;
  nlohmann::json payload() const { return question; }
};
struct AuthToggleCommonQuestions {
  VORN_EVENT_NAME("Auth: Toggle Common Questions");
  bool opened;
  nlohmann::json payload() const { return opened ? "open" : "close"; }
};
struct TabRenamed {
  VORN_EVENT_NAME("Tab Renamed");
  TabRenameEvent event;
  nlohmann::json payload() const { return event; }
};
struct MoveActiveTab {
  VORN_EVENT_NAME("Move Active Tab");
  std::string direction;  // "Left" or "Right"
};
VORN_JSON_OBJECT(MoveActiveTab, direction)
struct MoveTab {
  VORN_EVENT_NAME("Move Tab");
  std::string direction;  // "Left" or "Right"
};
VORN_JSON_OBJECT(MoveTab, direction)
struct TabOperations {
  VORN_EVENT_NAME("Tab Operations");
  TabTelemetryAction action;
};
VORN_JSON_OBJECT(TabOperations, action)
struct EditedInputBeforePrecmd { VORN_EVENT_NAME("Edited Input Before Precmd"); };
struct TriedToExecuteBeforePrecmd { VORN_EVENT_NAME("Tried to Execute Before Precmd"); };
struct ThinStrokesSettingChanged {
  VORN_EVENT_NAME("Thin Strokes Setting Changed");
  vuvodo::fonts::ThinStrokes new_value;
};
VORN_JSON_OBJECT(ThinStrokesSettingChanged, new_value)
struct ToggledBookmarkBlock {
  VORN_EVENT_NAME("Toggled Bookmark Block");
  bool enable_bookmark;
};
VORN_JSON_OBJECT(ToggledBookmarkBlock, enable_bookmark)
struct JumpedToBookmarkBlock { VORN_EVENT_NAME("Jumped to Bookmark Block"); };
struct OpenedLink {
  VORN_EVENT_NAME("Opened Link");
  std::string link_type;  // "Url" or "File"
  std::string open_with;  // "CmdClick" or "ToolTip"
};
VORN_JSON_OBJECT(OpenedLink, link_type, open_with)
struct TriggeredCommandXRay {
  VORN_EVENT_NAME("Triggered Command XRay");
  std::string trigger;  // "Hover" or "Keystroke"
};
VORN_JSON_OBJECT(TriggeredCommandXRay, trigger)
struct OpenSaveConfigModal { VORN_EVENT_NAME("Open Save Config Modal"); };
struct SaveLaunchConfig {
  VORN_EVENT_NAME("Save Launch Config");
  std::string state;  // "Success", "Failure" or "NotSaved"
};
VORN_JSON_OBJECT(SaveLaunchConfig, state)
struct OpenLaunchConfigFile { VORN_EVENT_NAME("Open Launch Config File"); };
struct OpenLaunchConfig { VORN_EVENT_NAME("Open Launch Config"); };
struct ExpensiveFrame {
  VORN_EVENT_NAME("Expensive Frame");
  std::uint64_t draw_frame_time_ms;
};
VORN_JSON_OBJECT(ExpensiveFrame, draw_frame_time_ms)
struct DrawFrameLatencyHistogramOverflow {
  VORN_EVENT_NAME("Draw Frame Latency Histogram Overflow");
};
struct TeamsEvent {
  teams::telemetry::Event event;
  std::string_view name() const { return event.name(); }
  nlohmann::json payload() const { return event; }
};
struct CommandCorrection {
  VORN_EVENT_NAME("Command Correction Event");
  CommandCorrectionEvent event;
};
VORN_JSON_OBJECT(CommandCorrection, event)
struct SetLineHeight {
  VORN_EVENT_NAME("Set Line Height");
  float new_value;
  // Widened to double; a value that is not finite is written as null.
  nlohmann::json payload() const { return {{"new_value", static_cast<double>(new_value)}}; }
};

#undef VORN_EVENT_NAME

}  // namespace events

using TelemetryEventVariant = std::variant<
    events::AutosuggestionInserted, events::BlockCreation, events::BaselineCommandLatency,
    events::TabCreation, events::LoggedInToNativeApp, events::OpenSuggestionsMenu,
    events::ConfirmSuggestion, events::OpenContextMenu, events::ContextMenuCopy,
    events::ContextMenuInitiateBlockSharing, events::ContextMenuFindWithinBlocks,
    events::ContextMenuCopyPrompt, events::ContextMenuTogglePs1,
    events::ContextMenuInsertSelectedTextIntoInput, events::ContextMenuCopySelectedText,
    events::ContextMenuReinputCommands, events::JumpedToPreviousCommand,
    events::CopyBlockSharingLink, events::GenerateBlockSharingLink, events::BlockSelection,
    events::BootstrappingSlow, events::SessionAbandonedBeforeBootstrap,
    events::BootstrappingSucceeded, events::TabSingleResultAutocompletion,
    events::UnhandledEditorModifierKey, events::CopyInviteLink, events::GetInvite,
    events::OpenThemeChooser, events::SelectTheme, events::SplitPane,
    events::UnableToUpdateToNewVersion, events::PassThroughOnboardingQuestion,
    events::FinishOnboardingSurvey, events::StartOnboardingSurvey, events::SkipOnboardingSurvey,
    events::ToggleRestoreSession, events::DatabaseStartupError, events::DatabaseReadError,
    events::DatabaseWriteError, events::AppStartup, events::SshBootstrapAttempt,
    events::KeybindingChanged, events::KeybindingResetToDefault,
    events::OpenNaturalLanguageSearchPanel, events::InitiateNaturalLanguageSearch,
    events::AcceptNaturalLanguageSearchResult, events::QuitNaturalLanguageSearch,
    events::GenerateNaturalLanguageSearch, events::NaturalLanguageSearchRequestFailed,
    events::FeaturesPageActionTaken, events::WorkflowExecuted, events::WorkflowSelected,
    events::OpenWorkflowsSearch, events::OpenQuakeModeWindow, events::ToggleQuakeModeWindowVisible,
    events::OpenWelcomeTips, events::CompleteWelcomeTip, events::DismissWelcomeTips,
    events::DrawFrameLatency, events::ShowNotificationsDiscoveryBanner,
    events::NotificationsDiscoveryBannerActionTaken, events::ShowNotificationsErrorBanner,
    events::NotificationsErrorBannerActionTaken, events::NotificationPermissionsRequested,
    events::NotificationRequestPermissionsOutcome, events::NotificationSent,
    events::NotificationFailedToSend, events::NotificationClicked, events::FindOptionToggled,
    events::SignUpButtonClicked, events::LogInButtonClicked, events::NewSessionFromDirectory,
    events::OpenPalette, events::OpenTeamFromUri, events::SelectCommandPaletteOption,
    events::SelectNavigationPaletteItem, events::AuthCommonQuestionClicked,
    events::AuthToggleCommonQuestions, events::TabRenamed, events::MoveActiveTab, events::MoveTab,
    events::TabOperations, events::EditedInputBeforePrecmd, events::TriedToExecuteBeforePrecmd,
    events::ThinStrokesSettingChanged, events::ToggledBookmarkBlock, events::JumpedToBookmarkBlock,
    events::OpenedLink, events::TriggeredCommandXRay, events::OpenSaveConfigModal,
    events::SaveLaunchConfig, events::OpenLaunchConfigFile, events::OpenLaunchConfig,
    events::ExpensiveFrame, events::DrawFrameLatencyHistogramOverflow, events::TeamsEvent,
    events::CommandCorrection, events::SetLineHeight>;

static_assert(std::variant_size_v<TelemetryEventVariant> == 98);

// One occurrence of one kind of usage event, with the data that kind carries:
//   TelemetryEvent(events::TabOperations{TabTelemetryAction::CloseTab})
class TelemetryEvent {
 public:
  template <typename E>
    requires std::is_constructible_v<TelemetryEventVariant, E&&>
  TelemetryEvent(E&& event) : event_(std::forward<E>(event)) {}  // NOLINT: implicit by design

  // A static literal for every kind but the onboarding question, whose name carries its id.
  std::string name() const;
  std::optional<nlohmann::json> payload() const;
  // An event carrying the user's own words is never written to disk.
  bool memory_only() const;

  const TelemetryEventVariant& variant() const { return event_; }

 private:
  TelemetryEventVariant event_;
};

}  // namespace vorn::telemetry
