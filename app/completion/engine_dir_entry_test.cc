/*
 * Checks how a path becomes an entry and how strictly a JSON list is read. The path test works on
 * real files in the system's temporary directory, because telling a directory from a file asks the
 * filesystem.
 */
#include "app/completion/engine_dir_entry.h"

#include <gtest/gtest.h>

#include <fstream>

namespace vorn::completer {
namespace {

TEST(EngineDirEntry, FromPath) {
  const auto dir = std::filesystem::temp_directory_path() / "vorn_engine_dir_entry_test";
  // Clears what an interrupted run may have left behind; creating the link throws if it already
  // exists.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir / "sub");
  std::ofstream(dir / "file.txt") << "x";
  std::filesystem::create_directory_symlink(dir / "sub", dir / "link");

  EXPECT_EQ(EngineDirEntry::from(dir / "sub"), (EngineDirEntry{"sub", EngineFileType::Directory}));
  EXPECT_EQ(EngineDirEntry::from(dir / "link"),
            (EngineDirEntry{"link", EngineFileType::Directory}));
  EXPECT_EQ(EngineDirEntry::from(dir / "file.txt"),
            (EngineDirEntry{"file.txt", EngineFileType::File}));
  // The root has no last component and `..` is not resolved, so both names are empty, while the
  // trailing separator of `sub/` is skipped.
  EXPECT_EQ(EngineDirEntry::from("/").file_name, "");
  EXPECT_EQ(EngineDirEntry::from(dir / "sub" / "..").file_name, "");
  EXPECT_EQ(EngineDirEntry::from(dir / "sub" / "").file_name, "sub");
  std::filesystem::remove_all(dir);
}

TEST(ParseEngineDirEntries, AcceptsBothForms) {
  const auto entries = parse_engine_dir_entries(
      R"([{"file_name": "a b", "file_type": "Directory"}, ["c", "File"], {"file_type": "File", "file_name": "\"q\""}])");
  ASSERT_TRUE(entries) << entries.error().to_string();
  EXPECT_EQ(*entries, (std::vector<EngineDirEntry>{{"a b", EngineFileType::Directory},
                                                   {"c", EngineFileType::File},
                                                   {"\"q\"", EngineFileType::File}}));
  EXPECT_EQ(parse_engine_dir_entries("[]").value(), std::vector<EngineDirEntry>{});
}

TEST(ParseEngineDirEntries, RejectsBadEntries) {
  // In order: a missing type, an unknown type, a repeated member, a name that is not a string, a
  // trailing comma, and an object in place of the list.
  const std::string_view bad[] = {
      R"([{"file_name": "a"}])",
      R"([{"file_name": "a", "file_type": "Link"}])",
      R"([{"file_name": "a", "file_name": "b", "file_type": "File"}])",
      R"([{"file_name": 3, "file_type": "File"}])",
      R"([{"file_name": "a", "file_type": "File"},])",
      R"({"file_name": "a", "file_type": "File"})",
  };
  for (std::string_view text : bad) {
    EXPECT_FALSE(parse_engine_dir_entries(text)) << text;
  }
}

}  // namespace
}  // namespace vorn::completer
