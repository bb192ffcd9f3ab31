/*
 * Defines the enums and records that go into event payloads and ties each to its JSON text. Plain
 * enums get a table of names, flat records are written field by field through VORN_JSON_OBJECT,
 * and the types whose shape depends on the case they hold declare a to_json that is defined in the
 * .cc file. The JSON library finds all of these by the namespace of the type, so each conversion
 * stands beside its type and must be visible wherever the value is written.
 */
#pragma once

// The values that usage-event payloads carry, in their written forms.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/services/telemetry/json_object.h"
#include "ui/fonts/thin_strokes.h"

namespace vorn::telemetry {

enum class TelemetryInputSuggestionsMode { HistoryFuzzySearch, TabCompletion, HistoryUp };
// The strings are what gets written, so an enumerator can be renamed without changing the payload.
// A value missing from such a table is written as the table's first entry, so a new enumerator
// needs its own row. With no table at all the library would write the enum as a number.
NLOHMANN_JSON_SERIALIZE_ENUM(TelemetryInputSuggestionsMode,
                             {{TelemetryInputSuggestionsMode::HistoryFuzzySearch,
                               "HistoryFuzzySearch"},
                              {TelemetryInputSuggestionsMode::TabCompletion, "TabCompletion"},
                              {TelemetryInputSuggestionsMode::HistoryUp, "HistoryUp"}})

enum class BlockSelectionCardinality { None, One, Many };
// None is written as the text "None", not as a JSON null.
NLOHMANN_JSON_SERIALIZE_ENUM(BlockSelectionCardinality,
                             {{BlockSelectionCardinality::None, "None"},
                              {BlockSelectionCardinality::One, "One"},
                              {BlockSelectionCardinality::Many, "Many"}})

enum class BlockSelectionDelta { New, Previous, Next };
NLOHMANN_JSON_SERIALIZE_ENUM(BlockSelectionDelta, {{BlockSelectionDelta::New, "New"},
                                                   {BlockSelectionDelta::Previous, "Previous"},
                                                   {BlockSelectionDelta::Next, "Next"}})

struct BlockSelectionDetails {
  BlockSelectionCardinality cardinality;
  BlockSelectionDelta delta;
  bool is_cmd_down;
  bool is_shift_down;
};
// Each listed field name becomes a key, so renaming a field changes the payload, and a field left
// out of the list is not written. An example is
// {"cardinality":"One","delta":"Next","is_cmd_down":false,"is_shift_down":true}.
VORN_JSON_OBJECT(BlockSelectionDetails, cardinality, delta, is_cmd_down, is_shift_down)

enum class PromptPart { EntirePrompt, CondaContext, Pwd, GitBranch, VirtualEnv };
NLOHMANN_JSON_SERIALIZE_ENUM(PromptPart, {{PromptPart::EntirePrompt, "EntirePrompt"},
                                          {PromptPart::CondaContext, "CondaContext"},
                                          {PromptPart::Pwd, "Pwd"},
                                          {PromptPart::GitBranch, "GitBranch"},
                                          {PromptPart::VirtualEnv, "VirtualEnv"}})

enum class WelcomeTipFeature {
  Workflows,
  CommandPalette,
  SplitPane,
  ThemePicker,
  HistorySearch,
  AICommandSearch
};
NLOHMANN_JSON_SERIALIZE_ENUM(WelcomeTipFeature,
                             {{WelcomeTipFeature::Workflows, "Workflows"},
                              {WelcomeTipFeature::CommandPalette, "CommandPalette"},
                              {WelcomeTipFeature::SplitPane, "SplitPane"},
                              {WelcomeTipFeature::ThemePicker, "ThemePicker"},
                              {WelcomeTipFeature::HistorySearch, "HistorySearch"},
                              {WelcomeTipFeature::AICommandSearch, "AICommandSearch"}})

enum class PaletteMode { Command, Navigation, LaunchConfig };
NLOHMANN_JSON_SERIALIZE_ENUM(PaletteMode, {{PaletteMode::Command, "Command"},
                                           {PaletteMode::Navigation, "Navigation"},
                                           {PaletteMode::LaunchConfig, "LaunchConfig"}})

enum class TabTelemetryAction { CloseTab, CloseOtherTabs, CloseTabsToRight, SetColor, ResetColor };
NLOHMANN_JSON_SERIALIZE_ENUM(TabTelemetryAction,
                             {{TabTelemetryAction::CloseTab, "CloseTab"},
                              {TabTelemetryAction::CloseOtherTabs, "CloseOtherTabs"},
                              {TabTelemetryAction::CloseTabsToRight, "CloseTabsToRight"},
                              {TabTelemetryAction::SetColor, "SetColor"},
                              {TabTelemetryAction::ResetColor, "ResetColor"}})

enum class WorkflowSource { Global, Local, Project, Team };
NLOHMANN_JSON_SERIALIZE_ENUM(WorkflowSource, {{WorkflowSource::Global, "Global"},
                                              {WorkflowSource::Local, "Local"},
                                              {WorkflowSource::Project, "Project"},
                                              {WorkflowSource::Team, "Team"}})

enum class TabRenameEvent { OpenedEditor, CustomNameSet, CustomNameCleared };
NLOHMANN_JSON_SERIALIZE_ENUM(TabRenameEvent,
                             {{TabRenameEvent::OpenedEditor, "OpenedEditor"},
                              {TabRenameEvent::CustomNameSet, "CustomNameSet"},
                              {TabRenameEvent::CustomNameCleared, "CustomNameCleared"}})

enum class FindOption { CaseSensitive, FindInBlock, Regex };
NLOHMANN_JSON_SERIALIZE_ENUM(FindOption, {{FindOption::CaseSensitive, "CaseSensitive"},
                                          {FindOption::FindInBlock, "FindInBlock"},
                                          {FindOption::Regex, "Regex"}})

struct CommandCorrectionEvent {
  enum class Via { Autosuggestion, Banner };
  // None: the correction was proposed; a value: it was accepted that way.
  std::optional<Via> accepted_via;
};
// Stands after the struct because the macro defines free functions, which need namespace scope.
// They are still found for the nested enum, whose enclosing namespace is this one.
NLOHMANN_JSON_SERIALIZE_ENUM(CommandCorrectionEvent::Via,
                             {{CommandCorrectionEvent::Via::Autosuggestion, "Autosuggestion"},
                              {CommandCorrectionEvent::Via::Banner, "Banner"}})
void to_json(nlohmann::json& j, const CommandCorrectionEvent& event);

// Why a desktop notification was asked for.
struct NotificationsTrigger {
  // Written as an array of two, finished first and the run time second, so a reader tells the two
  // by position and not by key.
  struct LongRunningCommand {
    bool finished;
    std::chrono::nanoseconds run_time;
  };
  struct PasswordPrompt {};
  // A default-constructed trigger holds the first alternative, with finished false and a run time
  // of zero.
  std::variant<LongRunningCommand, PasswordPrompt> kind;
};
void to_json(nlohmann::json& j, const NotificationsTrigger& trigger);

// The type held in kind tells which action was taken; the empty structs exist to be told apart and
// carry nothing.
struct NotificationsDiscoveryBannerAction {
  struct LearnMore {};
  struct Troubleshoot {};
  struct TurnOn {
    // Written by the trigger's own to_json: a password prompt gives {"TurnOn":"PasswordPrompt"}.
    NotificationsTrigger trigger;
  };
  struct DontShowAgain {};
  struct Configure {};
  struct Close {};
  // A new alternative needs a branch of its own in to_json, because the last branch there writes
  // whatever is left as "Close".
  std::variant<LearnMore, Troubleshoot, TurnOn, DontShowAgain, Configure, Close> kind;
};
void to_json(nlohmann::json& j, const NotificationsDiscoveryBannerAction& action);

// Accepted comes first in kind, so a value that was never filled in reads as an acceptance.
// permissions_outcome_event() starts from that default and then overwrites it.
struct RequestPermissionsOutcome {
  struct Accepted {};
  struct PermissionsDenied {};
  struct OtherError {
    std::string error_message;
  };
  std::variant<Accepted, PermissionsDenied, OtherError> kind;
};
void to_json(nlohmann::json& j, const RequestPermissionsOutcome& outcome);

// Holds failures only: there is no alternative for a notification that was sent, and the default
// is PermissionsDenied.
struct NotificationSendError {
  struct PermissionsDenied {};
  struct Other {
    std::string error_message;
  };
  std::variant<PermissionsDenied, Other> kind;
};
void to_json(nlohmann::json& j, const NotificationSendError& error);

struct BootstrappingInfo {
  // Borrowed text: the string behind it must live until the record has been turned into JSON,
  // which makes its own copy.
  std::string_view shell;
  bool is_ssh;
  // When absent, this is written as null under its key, so the payload has the same four keys
  // either way.
  std::optional<double> bootstrap_duration_seconds;
  std::optional<std::string> shell_version;
};
VORN_JSON_OBJECT(BootstrappingInfo, shell, is_ssh, bootstrap_duration_seconds, shell_version)

struct AppStartupInfo {
  bool is_session_restoration_on;
  std::uint64_t ms_to_first_frame;
};
VORN_JSON_OBJECT(AppStartupInfo, is_session_restoration_on, ms_to_first_frame)

struct BlockLatencyInfo {
  // Both views borrow their text, as in BootstrappingInfo, so the record must not outlive the
  // strings it was built from.
  std::string_view command;
  std::string_view shell;
  bool is_ssh;
  std::uint64_t execution_ms;
};
VORN_JSON_OBJECT(BlockLatencyInfo, command, shell, is_ssh, execution_ms)

struct WorkflowTelemetryMetadata {
  // Written as an array of strings; no categories gives an empty array, not null.
  std::vector<std::string> workflow_categories;
  WorkflowSource workflow_source;
};
VORN_JSON_OBJECT(WorkflowTelemetryMetadata, workflow_categories, workflow_source)

struct DrawFrameLatencyInfo {
  // The numbers are written as bare integers and no unit goes with them.
  std::uint64_t entries;
  std::uint64_t p50;
  std::uint64_t p75;
  std::uint64_t p90;
  std::uint64_t p95;
  std::uint64_t p99;
};
VORN_JSON_OBJECT(DrawFrameLatencyInfo, entries, p50, p75, p90, p95, p99)

}  // namespace vorn::telemetry

namespace vuvodo::fonts {
// Must stand in the enum's own namespace, hence the reopened one: from vorn::telemetry the library
// would not find these functions and would write ThinStrokes as a number.
NLOHMANN_JSON_SERIALIZE_ENUM(ThinStrokes, {{ThinStrokes::Never, "Never"},
                                           {ThinStrokes::OnLowDpiDisplays, "OnLowDpiDisplays"},
                                           {ThinStrokes::OnHighDpiDisplays, "OnHighDpiDisplays"},
                                           {ThinStrokes::Always, "Always"}})
}  // namespace vuvodo::fonts
