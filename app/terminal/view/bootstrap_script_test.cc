/*
 * Checks what each shell is given to type and what lands on disk for it. Every test gets a fresh
 * temporary directory, so an empty one proves that no file was written, and the teardown removes
 * whatever is left.
 */
#include "app/terminal/view/bootstrap_script.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "app/config/assets/assets.h"

namespace vorn::terminal {
namespace {

namespace fs = std::filesystem;

class BootstrapScriptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "vorn-bootstrap-test-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so the pattern must be a mutable string and
    // holds the real path afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir = pattern;
  }
  void TearDown() override { fs::remove_all(dir); }

  static std::string read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream contents;
    contents << in.rdbuf();
    return contents.str();
  }

  fs::path dir;
};

TEST_F(BootstrapScriptTest, ZshAndBashReadTheAssetAsInput) {
  for (tty::Shell shell : {tty::Shell::Zsh, tty::Shell::Bash}) {
    BootstrapInput input = bootstrap_input(shell, bootstrap_script(shell), dir);
    EXPECT_EQ(input.bytes, *Assets::get(fmt::format("bootstrap/{}.sh", tty::shell_name(shell))));
    EXPECT_FALSE(input.file.has_value());
  }
  EXPECT_TRUE(fs::is_empty(dir));
}

TEST_F(BootstrapScriptTest, FishSourcesAPrivateFileThatGoesWithIt) {
  const std::string_view script = bootstrap_script(tty::Shell::Fish);
  // Declared outside the inner scope so that the path can still be checked once the input, which
  // owns the file, is gone.
  fs::path path;
  {
    BootstrapInput input = bootstrap_input(tty::Shell::Fish, script, dir);
    ASSERT_TRUE(input.file.has_value());
    path = input.file->path();
    // Comparing with the bare path works only while the temporary directory's path has no
    // characters that fish quoting would escape.
    EXPECT_EQ(input.bytes, " source " + path.string() + "\n");
    EXPECT_EQ(path.parent_path(), dir);
    EXPECT_EQ(path.filename().string().rfind(".tmp", 0), 0u);
    // The four characters of the prefix and six more.
    EXPECT_EQ(path.filename().string().size(), 10u);
    EXPECT_EQ(read(path), script);
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // The mask drops the file type bits; what remains must be read and write for the owner alone.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
  }
  EXPECT_FALSE(fs::exists(path));
}

TEST_F(BootstrapScriptTest, FishFilePathIsQuotedForTheShell) {
  // A space, a semicolon and a dollar sign would each change the command's meaning if left
  // unescaped.
  const fs::path spaced = dir / "with space;$x";
  fs::create_directory(spaced);
  BootstrapInput input = bootstrap_input(tty::Shell::Fish, "echo", spaced);
  ASSERT_TRUE(input.file.has_value());
  EXPECT_EQ(input.bytes.find(spaced.string()), std::string::npos);
  EXPECT_NE(input.bytes.find("with\\ space\\;\\$x/.tmp"), std::string::npos) << input.bytes;
}

TEST_F(BootstrapScriptTest, FishWithoutAWritableDirectoryGetsTheScriptInline) {
  // The subdirectory is never created, so creating the file fails and the inline path is taken.
  BootstrapInput input = bootstrap_input(tty::Shell::Fish, "set -g x 1\n", dir / "missing");
  EXPECT_FALSE(input.file.has_value());
  // The script's own newline stays inside the paste markers; the one after them submits it.
  EXPECT_EQ(input.bytes, " \x1b[200~set -g x 1\n\x1b[201~\n");
}

}  // namespace
}  // namespace vorn::terminal
