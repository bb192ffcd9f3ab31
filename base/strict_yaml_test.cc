#include "base/strict_yaml.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace base::yaml {
namespace {

using namespace std::string_literals;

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
    std::string text;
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
      // Inputs the fuzz targets found hanging yaml-cpp's own document loop: a flow entry where
      // a document's top node should start, right after a top-level quoted scalar, after runs of
      // commas in an unclosed flow collection, and after a tagged complex key.
      {"\"a\", b", "did not find expected node content at line 1 column 4"},
      {"\"work\x01:\x00 e)new_tab\", ctr\"editorAview:d\x04lete\"= ilt-backspace\n"s,
       "did not find expected node content at line 1 column 20"},
      {",w", "did not find expected node content at line 1 column 1"},
      {"- S:null [{\x8bions_directrectio,,,,,,,,,,~,,,,,,,,,,,,,:,,{tabs[{ {s}\n,,,,,,,n: "
       "si`e\xf5: null\n",
       "did not find expected node content at line 2 column 1"},
      {",ame: Jelly\n%uthor: someone\nbackground\x01\x06'fNULL    yel1ow: 'f#f1': f', '#1f1', "
       "b2igh\x01\x00\x00\x00\x00\x00\x00"
       "8t'#ff0', '#11f', \x1f#f1f', '#1ff', '#fff']\n"s,
       "did not find expected node content at line 1 column 1"},
      {"!:agsname:  lin\xa3\n\n\n\n\n?\n\n\n\n\n\n\n\n\n\n\n" + std::string(88, '\xff') + "\n\n",
       "did not find expected node content at line 6 column 1"},
      {",name: m\ncommand: |-\n  line one\n  l\"two\"\ntags: [x, y]\n" + std::string(14, '\xa6') +
           ": ~\n",
       "did not find expected node content at line 1 column 1"},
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
