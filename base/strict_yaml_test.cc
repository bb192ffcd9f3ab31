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

TEST(StrictYamlTest, OneDocumentOrAnError) {
  struct Case {
    std::string_view text;
    std::string_view error;  // empty: the text is one document
  };
  const Case cases[] = {
      {"---\na: 1\n", ""},
      {"a: 1\n...\n", ""},
      {"a: [x, y]\n", ""},
      {",", "did not find expected node content at line 1 column 1"},
      {",,", "did not find expected node content at line 1 column 1"},
      {", a", "did not find expected node content at line 1 column 1"},
      {"- a\n,", "did not find expected node content at line 2 column 1"},
      {"a: 1\n---\nb: 2\n",
       "deserializing from YAML containing more than one document is not supported at line 2 "
       "column 1"},
  };
  for (const Case& c : cases) {
    auto document = parse_document(c.text);
    if (c.error.empty()) {
      EXPECT_TRUE(document) << c.text << ": " << document.error().message();
    } else {
      ASSERT_FALSE(document) << c.text;
      EXPECT_EQ(document.error().message(), c.error) << c.text;
    }
  }
}

}  // namespace
}  // namespace base::yaml
