#include "app/settings/damaged_files/damaged_files.h"

#include <gtest/gtest.h>

#include "base/logging.h"
#include "base/test_log_capture.h"

namespace vorn::settings {
namespace {

// Each read that fails is logged; each file is told once in a run, printable, and several
// told at once share one line.
TEST(DamagedFilesTest, EveryFailureIsLoggedAndEachFileToldOnce) {
  DamagedFiles files;
  int wakes = 0;
  files.on_kept([&] { ++wakes; });
  base::LogCapture log("vorn::settings");
  spdlog::logger& logger = *base::logger("vorn::settings");

  files.report(logger, "/c/.vorn/themes/a.yaml", "a.yaml: duplicate field `\x1b[2J`");
  EXPECT_EQ(files.take_untold(), "a.yaml: duplicate field `\u241b[2J`");
  files.report(logger, "/c/.vorn/themes/a.yaml", "a.yaml: duplicate field `\x1b[2J`");
  EXPECT_EQ(files.take_untold(), std::nullopt);
  files.report(logger, "/c/.vorn/keybindings.yaml", "keybindings.yaml: \xff");
  files.report(logger, "/c/.vorn/workflows/\x07.yaml", "w");
  EXPECT_EQ(files.take_untold(),
            "Could not read 2 files: /c/.vorn/keybindings.yaml, /c/.vorn/workflows/\u2407.yaml");

  EXPECT_EQ(wakes, 3);
  EXPECT_EQ(log.lines(), (std::vector<std::string>{
                             "warning: a.yaml: duplicate field `\u241b[2J`",
                             "warning: a.yaml: duplicate field `\u241b[2J`",
                             "warning: keybindings.yaml: \ufffd",
                             "warning: w",
                         }));
}

// A value of a file is told again when an edit breaks it another way, and several share one line
// that names the values.
TEST(DamagedFilesTest, EachNewMessageOfAValueIsTold) {
  DamagedFiles files;
  spdlog::logger& logger = *base::logger("vorn::settings");
  const std::filesystem::path defaults = "/c/vorn/user_defaults.json";

  files.report_value(logger, defaults, "FontSize", "FontSize was ignored: abc");
  EXPECT_EQ(files.take_untold(), "FontSize was ignored: abc");
  files.report_value(logger, defaults, "FontSize", "FontSize was ignored: abc");
  EXPECT_EQ(files.take_untold(), std::nullopt);
  files.report_value(logger, defaults, "FontSize", "FontSize was ignored: [1]");
  files.report_value(logger, defaults, "Theme", "Theme was ignored");
  files.report_value(logger, defaults, "", "user defaults are unreadable");
  EXPECT_EQ(files.take_untold(),
            "Could not read 3 files or settings: FontSize, Theme, /c/vorn/user_defaults.json");
}

}  // namespace
}  // namespace vorn::settings
