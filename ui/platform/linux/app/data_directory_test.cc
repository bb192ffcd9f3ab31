/*
 * Runs the directory lookup against a temporary root by pointing the environment variables into
 * it, then checks the resulting path, its permissions and the error for a blocked path.
 */
#include "ui/platform/linux/app/data_directory.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <fstream>

#include "base/test_temp_dir.h"

namespace vuvodo::linux_platform {
namespace {

// The mask drops the file type bits, leaving permissions to compare with 0700.
mode_t mode_of(const std::filesystem::path& path) {
  struct stat info {};
  EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
  return info.st_mode & 07777;
}

class DataDirectoryTest : public ::testing::Test {
 protected:
  // HOME points into the temporary root, so the fallback cases don't create anything in the real
  // home directory.
  void SetUp() override { ::setenv("HOME", (root_.path() / "home").c_str(), 1); }
  void TearDown() override { ::unsetenv("XDG_DATA_HOME"); }
  base::TempDir root_;
};

TEST_F(DataDirectoryTest, CreatesPrivateDirectoriesUnderTheDataHome) {
  struct Case {
    const char* xdg_data_home;  // null: unset
    std::filesystem::path expected;
  };
  const Case cases[] = {
      {"/xdg/data", "/xdg/data/vorn"},
      {nullptr, "/home/.local/share/vorn"},
      // A relative value is invalid and falls back to the home directory.
      {"relative/data", "/home/.local/share/vorn"},
  };
  for (const Case& c : cases) {
    // Joined as strings because `/` with an absolute right-hand path would discard the root.
    std::filesystem::path expected = root_.path().string() + c.expected.string();
    // Only absolute values get the root in front; prefixing the relative one would make it valid
    // and miss the case.
    if (c.xdg_data_home != nullptr && c.xdg_data_home[0] == '/') {
      ::setenv("XDG_DATA_HOME", (root_.path().string() + c.xdg_data_home).c_str(), 1);
    } else if (c.xdg_data_home != nullptr) {
      ::setenv("XDG_DATA_HOME", c.xdg_data_home, 1);
    } else {
      ::unsetenv("XDG_DATA_HOME");
    }
    auto dir = user_application_data_directory();
    ASSERT_TRUE(dir) << dir.error().message();
    EXPECT_EQ(*dir, expected);
    EXPECT_EQ(mode_of(*dir), 0700u);
    // The parent was missing too, so it must have been created just as private.
    EXPECT_EQ(mode_of(dir->parent_path()), 0700u);
    // Asking again for the existing directory succeeds.
    EXPECT_EQ(user_application_data_directory(), dir);
  }
}

TEST_F(DataDirectoryTest, AFileInTheWayIsAnError) {
  ::setenv("XDG_DATA_HOME", root_.path().c_str(), 1);
  // The file takes the directory's own name, so mkdir finds it existing and the directory check
  // has to fail.
  std::ofstream(root_.path() / "vorn") << "not a directory";
  auto dir = user_application_data_directory();
  ASSERT_FALSE(dir);
  EXPECT_NE(dir.error().message().find("Error creating path"), std::string::npos);
}

}  // namespace
}  // namespace vuvodo::linux_platform
