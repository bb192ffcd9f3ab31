#include "ui/platform/linux/user_defaults/user_defaults.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "base/test_temp_dir.h"

namespace vuvodo::linux_platform {
namespace {

std::string slurp(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::filesystem::path> files_in(const std::filesystem::path& dir) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    files.push_back(entry.path().filename());
  }
  std::sort(files.begin(), files.end());
  return files;
}

TEST(UserDefaults, ValuesSurviveAReopenInAPrivateFile) {
  base::TempDir dir;
  auto path = dir.path() / "vorn" / "user_defaults.json";
  {
    UserDefaults defaults(path);
    EXPECT_EQ(defaults.load_error(), std::nullopt);
    EXPECT_EQ(defaults.read("Theme"), std::nullopt);
    ASSERT_TRUE(defaults.write("Theme", R"({"name":"Dark"})"));
    ASSERT_TRUE(defaults.write("Empty", ""));
    ASSERT_TRUE(defaults.write("Theme", R"({"name":"Light"})"));
  }
  UserDefaults reopened(path);
  EXPECT_EQ(reopened.read("Theme"), R"({"name":"Light"})");
  EXPECT_EQ(reopened.read("Empty"), "");
  EXPECT_EQ(reopened.read("Other"), std::nullopt);

  struct stat file_stat {};
  ASSERT_EQ(::stat(path.c_str(), &file_stat), 0);
  EXPECT_EQ(file_stat.st_mode & 0777, 0600u);
  ASSERT_EQ(::stat(path.parent_path().c_str(), &file_stat), 0);
  EXPECT_EQ(file_stat.st_mode & 0777, 0700u);
  // No temporary file is left behind.
  EXPECT_EQ(files_in(path.parent_path()), std::vector<std::filesystem::path>{"user_defaults.json"});
}

// A hand edit writes numbers, booleans and arrays as JSON values of their own: each reads as its
// JSON text, as a value stored as a string holding JSON does, and keeps its form when the
// program writes another key.
TEST(UserDefaults, ValuesInAnyJsonFormReadAsTheirJsonText) {
  base::TempDir dir;
  const std::string written = R"({
  "FontSize": 20,
  "LineHeightRatio": 1.5,
  "CopyOnSelect": false,
  "ExtraMetaKeys": [true, false],
  "Notifications": {"mode": "Enabled"},
  "OpenFileEditor": null,
  "Theme": "\"Dracula\""
})";
  auto path = dir.write("user_defaults.json", written);
  std::vector<std::string> told;
  UserDefaults defaults(path, [&](const std::string& message) { told.push_back(message); });
  EXPECT_EQ(defaults.load_error(), std::nullopt);
  EXPECT_TRUE(told.empty());
  const std::pair<const char*, const char*> reads[] = {
      {"FontSize", "20"},
      {"LineHeightRatio", "1.5"},
      {"CopyOnSelect", "false"},
      {"ExtraMetaKeys", "[true,false]"},
      {"Notifications", R"({"mode":"Enabled"})"},
      {"OpenFileEditor", "null"},
      {"Theme", "\"Dracula\""},
  };
  for (const auto& [key, text] : reads) EXPECT_EQ(defaults.read(key), text) << key;

  ASSERT_TRUE(defaults.write("Spacing", "\"Compact\""));
  UserDefaults reopened(path);
  for (const auto& [key, text] : reads) EXPECT_EQ(reopened.read(key), text) << key;
  const std::string file = slurp(path);
  EXPECT_NE(file.find(R"("FontSize": 20,)"), std::string::npos) << file;
  EXPECT_NE(file.find(R"("CopyOnSelect": false,)"), std::string::npos) << file;
  EXPECT_NE(file.find(R"("OpenFileEditor": null,)"), std::string::npos) << file;
  EXPECT_NE(file.find(R"("Spacing": "\"Compact\"")"), std::string::npos) << file;
}

TEST(UserDefaults, AKeyGivenTwiceIsToldAndTheLastOneUsed) {
  base::TempDir dir;
  auto path = dir.write("user_defaults.json", R"({"Theme": "a", "FontSize": 9, "Theme": "b"})");
  std::vector<std::string> told;
  UserDefaults defaults(path, [&](const std::string& message) { told.push_back(message); });
  EXPECT_EQ(defaults.read("Theme"), "b");
  EXPECT_EQ(defaults.read("FontSize"), "9");
  EXPECT_EQ(told, (std::vector<std::string>{"user defaults in " + path.string() +
                                            " hold \"Theme\" more than once; the last one is "
                                            "used"}));
}

// A file that is not a JSON object at all stays where it is, to be mended, and is told; the
// first write keeps its bytes as a copy beside it before replacing it.
TEST(UserDefaults, AFileThatIsNotAnObjectIsLeftAsItIsUntilTheNextWrite) {
  const char* cases[] = {
      "{\"Theme\": \"Dark\"",  // cut off
      "[\"Theme\"]",           // not an object
      "Theme = Dark\n",        // another format
  };
  for (const char* text : cases) {
    SCOPED_TRACE(text);
    base::TempDir dir;
    auto path = dir.write("user_defaults.json", text);
    std::vector<std::string> told;
    UserDefaults defaults(path, [&](const std::string& message) { told.push_back(message); });
    ASSERT_TRUE(defaults.load_error());
    EXPECT_NE(defaults.load_error()->find("are unreadable"), std::string::npos);
    EXPECT_NE(defaults.load_error()->find("the file is left as it is"), std::string::npos);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], *defaults.load_error());
    EXPECT_EQ(defaults.read("Theme"), std::nullopt);
    EXPECT_EQ(files_in(dir.path()), std::vector<std::filesystem::path>{"user_defaults.json"});
    EXPECT_EQ(slurp(path), text);

    ASSERT_TRUE(defaults.write("Theme", "Light"));
    auto files = files_in(dir.path());
    ASSERT_EQ(files.size(), 2u);
    EXPECT_EQ(files[0], "user_defaults.json");
    EXPECT_EQ(slurp(dir.path() / files[1]), text) << "the copy holds the old bytes";
    ASSERT_EQ(told.size(), 2u);
    EXPECT_NE(told[1].find("kept as " + (dir.path() / files[1]).string()), std::string::npos)
        << told[1];
    EXPECT_EQ(UserDefaults(path).read("Theme"), "Light");
  }
}

TEST(UserDefaults, AFailedWriteKeepsTheOldValue) {
  base::TempDir dir;
  auto path = dir.path() / "user_defaults.json";
  UserDefaults defaults(path);
  ASSERT_TRUE(defaults.write("Key", "one"));
  ::chmod(dir.path().c_str(), 0500);
  if (::access(dir.path().c_str(), W_OK) == 0) {
    // Root writes anywhere; a file in the way of the folder makes the write fail instead.
    ::chmod(dir.path().c_str(), 0700);
    path = dir.write("blocker", "x") / "user_defaults.json";
  }
  UserDefaults blocked(path);
  EXPECT_FALSE(blocked.write("Key", "two"));
  EXPECT_EQ(blocked.read("Key"), std::nullopt);
  ::chmod(dir.path().c_str(), 0700);
  EXPECT_EQ(UserDefaults(dir.path() / "user_defaults.json").read("Key"), "one");
}

TEST(UserDefaults, AnEditMadeWhileOpenIsReadAndKeptByTheNextWrite) {
  base::TempDir dir;
  auto path = dir.path() / "user_defaults.json";
  UserDefaults defaults(path);
  ASSERT_TRUE(defaults.write("FontSize", "13"));
  ASSERT_TRUE(defaults.write("Theme", "\"Dark\""));
  // Another program (an editor, a second instance) rewrites the file in place.
  std::ofstream(path) << R"({"FontSize": "15", "TheirKey": "kept"})";
  EXPECT_EQ(defaults.read("FontSize"), "15");
  EXPECT_EQ(defaults.read("TheirKey"), "kept");
  ASSERT_TRUE(defaults.write("Theme", "\"Light\""));
  EXPECT_EQ(UserDefaults(path).read("TheirKey"), "kept");
  EXPECT_EQ(UserDefaults(path).read("FontSize"), "15");
  EXPECT_EQ(UserDefaults(path).read("Theme"), "\"Light\"");

  // An edit that does not read leaves what was read before in use; the next write keeps the
  // edit aside and writes what was read.
  std::ofstream(path) << "{\"FontSize\": ";
  EXPECT_EQ(defaults.read("FontSize"), "15");
  EXPECT_TRUE(defaults.load_error());
  ASSERT_TRUE(defaults.write("Theme", "\"Dark\""));
  EXPECT_EQ(UserDefaults(path).read("TheirKey"), "kept");
  std::size_t kept = 0;
  for (const auto& name : files_in(dir.path())) {
    if (name.string().starts_with("user_defaults.json.unreadable-")) {
      EXPECT_EQ(slurp(dir.path() / name), "{\"FontSize\": ");
      ++kept;
    }
  }
  EXPECT_EQ(kept, 1U);
}

}  // namespace
}  // namespace vuvodo::linux_platform
