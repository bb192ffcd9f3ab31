/*
 * Covers the size limit at its edge, an empty file and a missing one.
 */
#include "base/read_file.h"

#include <gtest/gtest.h>

#include "base/test_temp_dir.h"

namespace base {
namespace {

TEST(ReadFileTest, ReadsWholeFilesWithinTheLimit) {
  TempDir dir;
  // Larger than two of the reader's 16384-byte chunks, so both full chunks and a short last one
  // are read.
  const std::string big(40000, 'x');
  const auto file = dir.write("a.txt", big);
  EXPECT_EQ(read_file(file, big.size()), big);
  auto too_big = read_file(file, big.size() - 1);
  ASSERT_FALSE(too_big);
  EXPECT_NE(too_big.error().message().find("larger than"), std::string::npos);
  EXPECT_EQ(read_file(dir.write("empty", ""), 0), "");
  auto missing = read_file(dir.path() / "missing", 10);
  ASSERT_FALSE(missing);
  EXPECT_NE(missing.error().message().find("cannot open"), std::string::npos);
}

}  // namespace
}  // namespace base
