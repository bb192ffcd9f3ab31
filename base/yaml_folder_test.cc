#include "base/yaml_folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "base/logging.h"
#include "base/test_hostile_yaml.h"
#include "base/test_temp_dir.h"

namespace base::yaml {
namespace {

using ::testing::HasSubstr;

struct FolderRead {
  std::vector<std::string> parsed;  // file names, sorted
  std::vector<std::string> refused;
  std::uint64_t expansion_left = 0;
  base::Result<void> result;
};

// Reads the folder as the workflow, theme and launch-configuration readers do: each text parsed
// with what is left of the folder's expansion.
FolderRead read_folder(const std::filesystem::path& dir, std::size_t max_file_bytes,
                       const FolderBounds& bounds) {
  FolderRead read;
  read.result = read_yaml_folder(
      dir, max_file_bytes, bounds, *base::logger("base::yaml"),
      [&](const std::filesystem::path& path, base::Result<std::string> text,
          ExpansionAllowance& allowance) {
        auto document =
            text.and_then([&](const std::string& yaml) {
              return parse_document(yaml, kUnboundedDepth, &allowance);
            });
        (document ? read.parsed : read.refused).push_back(path.filename().string());
        read.expansion_left = allowance.left;
      });
  std::ranges::sort(read.parsed);
  std::ranges::sort(read.refused);
  return read;
}

struct FolderCase {
  std::string name;
  FolderBounds bounds;
  std::size_t files;
  std::string text;  // of every file
  std::size_t read;  // how many are read before the rest is skipped; `files` when none is
  std::string why;
};

// Each file passes alone; together they cost more than a folder may.
TEST(YamlFolderTest, StopsAtTheFirstFileThatTakesTheFolderPastABound) {
  const std::string plain = "name: " + std::string(1000, 'p') + "\n";
  // Like a cloned repository's: each file stands for nine times its text.
  const std::string aliased = alias_bomb("description", "tags", 1000, 8);
  const std::vector<FolderCase> cases = {
      {"within every bound", {}, 20, aliased, 20, ""},
      {"too many files", {.max_files = 5}, 8, "a: 1\n", 5, "the folder holds more than 5 files"},
      {"too much text", {.max_text_bytes = 3 * 1007}, 8, plain, 3,
       "they hold more than 3021 bytes of text in all"},
      {"aliases that expand too far", {.max_expansion = 30'000}, 8, aliased, 3,
       "their aliases expand to more than 30000 bytes in all"},
  };
  for (const FolderCase& c : cases) {
    SCOPED_TRACE(c.name);
    base::TempDir dir;
    for (std::size_t i = 0; i < c.files; ++i) dir.write(fmt::format("w{}.yaml", i), c.text);
    const FolderRead read = read_folder(dir.path(), 64 * 1024, c.bounds);
    EXPECT_TRUE(read.refused.size() <= 1) << "only the file at the bound may be refused";
    EXPECT_EQ(read.parsed.size(), c.read);
    if (c.why.empty()) {
      EXPECT_TRUE(read.result.has_value()) << read.result.error().to_string();
      continue;
    }
    ASSERT_FALSE(read.result.has_value());
    EXPECT_THAT(read.result.error().to_string(), HasSubstr(c.why));
    EXPECT_THAT(read.result.error().to_string(), HasSubstr(dir.path().string()));
  }
}

// A file too large for its own bound is refused on its own and costs the folder nothing.
TEST(YamlFolderTest, AFileOverItsOwnBoundIsRefusedAloneAndCostsTheFolderNothing) {
  base::TempDir dir;
  dir.write("big.yaml", "a: " + std::string(5000, 'x') + "\n");
  dir.write("small.yaml", "a: 1\n");
  const FolderRead read = read_folder(dir.path(), 4096, {.max_text_bytes = 4096});
  EXPECT_TRUE(read.result.has_value()) << read.result.error().to_string();
  EXPECT_EQ(read.parsed, std::vector<std::string>{"small.yaml"});
  EXPECT_EQ(read.refused, std::vector<std::string>{"big.yaml"});
}

}  // namespace
}  // namespace base::yaml
