/*
 * Checks on the real file system that the file is private, freshly named and gone with its last
 * holder, and that the directory choice follows the environment.
 */
#include "base/owned_private_file.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <optional>
#include <string>

#include "base/test_temp_dir.h"

namespace base {
namespace {

namespace fs = std::filesystem;

TEST(OwnedPrivateFileTest, APrivateFileUnderAFreshNameThatGoesWithItsLastOwner) {
  TempDir dir;
  auto file = OwnedPrivateFile::create(dir.path(), ".pre-", "x");
  ASSERT_TRUE(file.has_value()) << file.error().to_string();
  const fs::path path = file->path();
  EXPECT_EQ(path.parent_path(), dir.path());
  EXPECT_EQ(path.filename().string().rfind(".pre-", 0), 0u);
  EXPECT_EQ(dir.read(path.filename()), "x");
  struct stat info {};
  ASSERT_EQ(::stat(path.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  // Both files exist while the names are compared; the second goes with its temporary at the end
  // of the statement.
  EXPECT_NE(OwnedPrivateFile::create(dir.path(), ".pre-", "y")->path(), path);

  std::optional<OwnedPrivateFile> moved(std::move(*file));
  file = tl::make_unexpected(Error("gone"));  // the moved-from file removes nothing
  EXPECT_TRUE(fs::exists(path));
  // Assigning to a holder removes its old file at once and takes over the new one.
  moved = std::move(*OwnedPrivateFile::create(dir.path(), ".pre-", "z"));
  EXPECT_FALSE(fs::exists(path));
  const fs::path last = moved->path();
  moved.reset();
  EXPECT_FALSE(fs::exists(last));

  // mkstemp creates no directories, so a missing one is an error.
  EXPECT_FALSE(OwnedPrivateFile::create(dir.path() / "missing", ".pre-", "x").has_value());
}

TEST(OwnedPrivateFileTest, RuntimeDirectoryElseTemporary) {
  const char* saved = std::getenv("XDG_RUNTIME_DIR");
  // Copied into a string, because the pointer from getenv may not survive the changes to the
  // variable below.
  const std::optional<std::string> previous =
      saved ? std::optional<std::string>(saved) : std::nullopt;
  setenv("XDG_RUNTIME_DIR", "/run/user/4242", 1);
  EXPECT_EQ(runtime_or_temporary_directory(), fs::path("/run/user/4242"));
  unsetenv("XDG_RUNTIME_DIR");
  EXPECT_EQ(runtime_or_temporary_directory(), fs::temp_directory_path());
  // If the variable was unset at the start, it already is again.
  if (previous) setenv("XDG_RUNTIME_DIR", previous->c_str(), 1);
}

}  // namespace
}  // namespace base
