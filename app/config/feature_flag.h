/*
 * Numbers the feature flags and ties each one to a printable name. The number doubles as the index
 * into the state table of `FlagStates`, so the enum, the count and the name array have to change
 * together.
 */
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include <fmt/format.h>

#include "base/enum_names.h"

namespace vorn::features {

// A feature that is rolled out per release channel or switched at run time.
enum class FeatureFlag {
  // No enumerator has an explicit value, so they count up from 0 here to 51 for the last one.
  Changelog,
  CocoaSentry,
  UninitCocoaSentryBeforeSpawn,
  CommandCorrections,
  CrashReporting,
  BlockBasedSnackbar,
  DebugMode,
  Autoupdate,
  PerformanceMetrics,
  LogExpensiveFramesInSentry,
  UserNotifications,
  VoltronCtrlR,
  WelcomeScreen,
  WithSandboxSegment,
  NoLocalHostLogin,
  SaveBlocks,
  Sqlite,
  TabRename,
  NewMacMenus,
  Workflows,
  OpenAI,
  KeybindingsSettings,
  AutocompleteQuotes,
  MultiCursorKeyBindings,
  MultiBlockSelections,
  InlineSSHBanner,
  CommandXRay,
  RecordAppActiveEvents,
  LaunchConfigs,
  CompletionIcons,
  Notebooks,
  ForceWelcomeScreen,
  QuakeMode,
  WelcomeTips,
  FasterBlocks,
  Bookmark,
  SupportFileLink,
  TabColors,
  ThinStrokes,
  LineHeightEditor,
  TeamWorkflows,
  NavigationPalette,
  OrderingCompletions,
  TrackBeachballs,
  CompletionsOpenWhileTyping,
  ResourceCenter,
  FuzzyCompletions,
  CommandSearch,
  WelcomeBlock,
  RecordingMode,
  RuntimeFeatureFlags,
  ShellUnsupportedBanner,
};

// One more than the last enumerator's value. It also sizes the state table, so a flag numbered 52
// would index past its end.
inline constexpr std::size_t kFeatureFlagCount = 52;

// Each flag's name, in declaration order: its text in menus and diagnostics.
extern const std::array<base::EnumName<FeatureFlag>, kFeatureFlagCount> kFeatureFlagNames;

}  // namespace vorn::features

// Lets `fmt::format("{}", flag)` give the flag's name, which the debug menu uses as its title.
template <>
struct fmt::formatter<vorn::features::FeatureFlag>
    : base::EnumNameFormatter<vorn::features::kFeatureFlagNames> {};
