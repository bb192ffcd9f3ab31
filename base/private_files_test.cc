/*
 * Checks in a temporary folder that the private-file helpers end with modes 0700 and 0600, keep
 * existing content and refuse a non-folder or a symlink, and that the XDG lookup takes absolute
 * values only.
 */
#include "base/private_files.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "base/test_temp_dir.h"

namespace base {
namespace {

// Keeps only the permission bits, so the file type in st_mode does not disturb the comparison.
unsigned mode_of(const std::filesystem::path& path) {
  struct stat info {};
  EXPECT_EQ(stat(path.c_str(), &info), 0) << path;
  return info.st_mode & 0777;
}

TEST(PrivateFiles, NewAndExistingEntriesEndPrivateAndKeepTheirContents) {
  TempDir dir;
  ASSERT_TRUE(create_private_directory(dir.path() / "a" / "b").has_value());
  EXPECT_EQ(mode_of(dir.path() / "a"), 0700U);
  EXPECT_EQ(mode_of(dir.path() / "a" / "b"), 0700U);

  std::filesystem::create_directory(dir.path() / "open");
  // Set explicitly, because the umask shapes the mode that create_directory gives.
  std::filesystem::permissions(dir.path() / "open", std::filesystem::perms(0755));
  ASSERT_TRUE(create_private_directory(dir.path() / "open").has_value());
  EXPECT_EQ(mode_of(dir.path() / "open"), 0700U);

  const auto file = dir.write("log", "earlier lines\n", std::filesystem::perms(0644));
  ASSERT_TRUE(create_private_file(file).has_value());
  EXPECT_EQ(mode_of(file), 0600U);
  EXPECT_EQ(dir.read("log"), "earlier lines\n");

  ASSERT_TRUE(create_private_file(dir.path() / "new").has_value());
  EXPECT_EQ(mode_of(dir.path() / "new"), 0600U);
}

TEST(PrivateFiles, RefusesWhatItCannotMakePrivate) {
  TempDir dir;
  const auto file = dir.write("plain", "x");
  // mkdir reports EEXIST for the plain file, which is let through; the folder check after stat
  // refuses it.
  EXPECT_FALSE(create_private_directory(file).has_value());
  std::filesystem::create_symlink(file, dir.path() / "link");
  // O_NOFOLLOW makes open fail on the link, so the mode of its target is not touched.
  EXPECT_FALSE(create_private_file(dir.path() / "link").has_value());
}

TEST(PrivateFiles, XdgDirectoryFallsBackToHome) {
  ::setenv("VORN_TEST_XDG", "/abs/dir", 1);
  EXPECT_EQ(xdg_directory("VORN_TEST_XDG", ".local/x").value(), "/abs/dir");
  ::setenv("VORN_TEST_XDG", "relative", 1);  // not absolute: ignored
  const std::string home = std::getenv("HOME");
  EXPECT_EQ(xdg_directory("VORN_TEST_XDG", ".local/x").value(),
            std::filesystem::path(home) / ".local/x");
  ::unsetenv("VORN_TEST_XDG");
}

}  // namespace
}  // namespace base
