#include "base/strict_yaml.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "base/test_hostile_yaml.h"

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

// Aliases share their nodes, but a reader copies each: what a document stands for, with every
// alias counted as all it names, is bounded by ten times its text (64 KiB at least).
TEST(StrictYamlTest, AliasesMayRepeatWhatTheyNameWithinTheBound) {
  auto document = parse_document("tab: &t {title: build, cwd: /src}\ntabs: [*t, *t, *t]\n");
  ASSERT_TRUE(document) << document.error().message();
  const YAML::Node tabs = (*document)["tabs"];
  ASSERT_EQ(tabs.size(), 3u);
  EXPECT_EQ(tabs[2]["cwd"].Scalar(), "/src");
  // An alias keeps the place of what it names.
  EXPECT_EQ(error_at(tabs[1], "bad").message(), "bad at line 1 column 6");

  // A large text may name each of its big scalars some times over.
  const std::string big(300'000, 'x');
  EXPECT_TRUE(parse_document("a: &a " + big + "\nb: [" + repeated("*a", 8) + "]\n"));
}

TEST(StrictYamlTest, AliasBombsAreRefusedWhereTheyPassTheBound) {
  struct Case {
    std::string text;
    std::string_view error;
  };
  const Case cases[] = {
      // 87 KB naming 473 MB.
      {alias_bomb("name", "tags", 43'000, 11'000),
       "aliases expand the document past 870170 bytes at line 2 column 84"},
      // Each level twenty times the last: 300 bytes naming 6.5 million nodes.
      {"a: &a [" + repeated("x", 20) + "]\nb: &b [" + repeated("*a", 20) + "]\nc: &c [" +
           repeated("*b", 20) + "]\nd: [" + repeated("*c", 20) + "]\n",
       "aliases expand the document past 65536 bytes at line 4 column 13"},
      // Checked while reading: the refusal comes before the fault further on.
      {alias_bomb("name", "tags", 43'000, 11'000) + "tail: [unclosed\n",
       "aliases expand the document past 870330 bytes at line 2 column 84"},
      {"a: &n [x, *n]\n", "an alias names a node that holds it at line 1 column 11"},
      {"a: &n {k: {j: *n}}\n", "an alias names a node that holds it at line 1 column 15"},
  };
  for (const Case& c : cases) {
    auto document = parse_document(c.text);
    ASSERT_FALSE(document) << c.text.substr(0, 80);
    EXPECT_EQ(document.error().message(), c.error) << c.text.substr(0, 80);
  }
}

// yaml-cpp's messages end with what it found in the text, which may be any bytes; an error
// carries only their fixed part and the place.
TEST(StrictYamlTest, ParserErrorsQuoteNothingOfTheText) {
  const std::pair<std::string, std::string_view> cases[] = {
      {"a: \"\\\x1b]0;owned\x07\"\n", "unknown escape character at line 1 column 7"},
      {"%YAML 1.\xff\n--- a\n", "bad YAML version at line 1 column 1"},
      {"a: [x\n", "end of sequence flow not found at line 2 column 1"},
  };
  for (const auto& [text, error] : cases) {
    auto document = parse_document(text);
    ASSERT_FALSE(document) << text;
    EXPECT_EQ(document.error().message(), error) << text;
  }
}

}  // namespace
}  // namespace base::yaml
