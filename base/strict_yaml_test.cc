#include "base/strict_yaml.h"

#include <gtest/gtest.h>

namespace base::yaml {
namespace {

TEST(StrictYamlTest, ErrorsCarryTheirPlace) {
  auto document = parse_document("a: 1\nb:\n  c: [x, y]\n");
  ASSERT_TRUE(document);
  const YAML::Node list = (*document)["b"]["c"];
  EXPECT_EQ(error_at(list, "bad").message(), "bad at line 3 column 6");
  EXPECT_EQ(error_at(YAML::Node(), "bad").message(), "bad");
  EXPECT_TRUE(parse_document("")->IsNull());
}

}  // namespace
}  // namespace base::yaml
