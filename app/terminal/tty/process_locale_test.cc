/*
 * Calls init_process_locale under three settings of LC_ALL, LC_CTYPE and LANG, then compares the
 * exported variables with the locale the C library really uses. Each case saves the working
 * directory and returns to it at the end, but leaves the environment and the locale as the call
 * left them.
 */
#include "app/terminal/tty/process_locale.h"

#include <stdlib.h>
#include <unistd.h>

#include <clocale>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "app/terminal/tty/shell_test_support.h"

namespace vorn::terminal::tty {
namespace {

// Changes process-wide state; each test runs in its own process under CTest.
TEST(ProcessLocaleTest, PlainCFallsBackToUtf8AndEntersHome) {
  testing::TempDir home;
  auto previous_directory = std::filesystem::current_path();
  unsetenv("LC_ALL");
  unsetenv("LC_CTYPE");
  setenv("LANG", "C", 1);
  init_process_locale(home.path().string());
  EXPECT_STREQ(getenv("LC_CTYPE"), "C.UTF-8");
  EXPECT_STREQ(std::setlocale(LC_CTYPE, nullptr), "C.UTF-8");
  // The system reports the working directory with symbolic links resolved, so the temporary path
  // is made canonical before comparing.
  EXPECT_EQ(std::filesystem::current_path(), std::filesystem::canonical(home.path()));
  std::filesystem::current_path(previous_directory);
}

TEST(ProcessLocaleTest, APlainCInLcAllIsReplacedSoTheShellsSeeUtf8) {
  testing::TempDir home;
  auto previous_directory = std::filesystem::current_path();
  unsetenv("LC_CTYPE");
  unsetenv("LANG");
  setenv("LC_ALL", "C", 1);
  init_process_locale(home.path().string());
  EXPECT_STREQ(getenv("LC_ALL"), "C.UTF-8");
  // LC_ALL outranks LC_CTYPE, so the fallback has to land in LC_ALL, and LC_CTYPE stays unset.
  EXPECT_EQ(getenv("LC_CTYPE"), nullptr);
  EXPECT_STREQ(std::setlocale(LC_CTYPE, nullptr), "C.UTF-8");
  std::filesystem::current_path(previous_directory);
}

TEST(ProcessLocaleTest, EnvironmentLocaleIsKept) {
  testing::TempDir home;
  auto previous_directory = std::filesystem::current_path();
  unsetenv("LC_CTYPE");
  setenv("LC_ALL", "C.UTF-8", 1);
  init_process_locale(home.path().string());
  // An LC_CTYPE that is still unset shows that the fallback branch did not run.
  EXPECT_EQ(getenv("LC_CTYPE"), nullptr);
  EXPECT_STREQ(std::setlocale(LC_CTYPE, nullptr), "C.UTF-8");
  // The user's numbers never change how the program's own files are read and written.
  EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
  std::filesystem::current_path(previous_directory);
}

}  // namespace
}  // namespace vorn::terminal::tty
