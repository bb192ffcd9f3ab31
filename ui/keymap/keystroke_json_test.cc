/*
 * Checks the JSON form of a keystroke in both directions, then the stricter reader for stored
 * settings. Plain reading accepts an object or an array and reports exact error messages, but
 * takes any string as the key. The stored reader goes further and turns a bad record or an
 * unusable key into an empty optional.
 */
#include "ui/keymap/keystroke_json.h"

#include <gtest/gtest.h>

#include "ui/common/linux_key_bindings.h"

namespace vuvodo {
namespace {

TEST(KeystrokeJsonTest, WritesMembersInFieldOrderAndReadsBack) {
  Keystroke keystroke = *Keystroke::parse("ctrl-meta-f12");
  std::string json = keystroke_to_json(keystroke);
  // The whole text is compared, so a change in member order, or leaving out members that are
  // false, fails here.
  EXPECT_EQ(json, R"({"ctrl":true,"alt":false,"shift":false,"cmd":false,"meta":true,"key":"f12"})");
  EXPECT_EQ(*keystroke_from_json(json), keystroke);
}

TEST(KeystrokeJsonTest, ReadsBothForms) {
  // Stored keystrokes are the keys as recorded, never moved to their Linux form.
  Keystroke expected = *parse_written_keystroke("shift-cmd-t");
  // All three texts describe one keystroke. The array has no names, so position decides: false,
  // false, true, true, false stand for ctrl, alt, shift, cmd, meta, which gives shift and cmd with
  // "t".
  const std::string_view accepted[] = {
      R"({"key":"t","meta":false,"cmd":true,"shift":true,"alt":false,"ctrl":false})",
      R"({"ctrl":false,"alt":false,"shift":true,"cmd":true,"meta":false,"key":"t","extra":[1]})",
      R"([false,false,true,true,false,"t"])",
  };
  for (std::string_view text : accepted) {
    base::Result<Keystroke> read = keystroke_from_json(text);
    ASSERT_TRUE(read) << text << ": " << read.error().to_string();
    EXPECT_EQ(*read, expected);
  }
}

TEST(KeystrokeJsonTest, RejectsMalformedRecords) {
  const std::pair<std::string_view, std::string_view> rejected[] = {
      {R"({"ctrl":false,"alt":false,"shift":false,"cmd":true,"key":"t"})", "missing field `meta`"},
      {R"({"ctrl":false,"ctrl":true,"alt":false,"shift":false,"cmd":true,"meta":false,"key":"t"})",
       "duplicate field `ctrl`"},
      {R"({"ctrl":0,"alt":false,"shift":false,"cmd":true,"meta":false,"key":"t"})",
       "invalid type: an integer, expected a boolean"},
      {R"({"ctrl":false,"alt":false,"shift":false,"cmd":true,"meta":false,"key":1})",
       "invalid type: an integer, expected a string"},
      {R"([false,false,true,true,"t"])", "invalid length 5, expected an array of 6 elements"},
      {R"("cmd-t")", "invalid type: a string, expected a keystroke object or array"},
  };
  // Messages are compared in full, so rewording an error in the reader means changing this table
  // too.
  for (const auto& [text, message] : rejected) {
    base::Result<Keystroke> read = keystroke_from_json(text);
    ASSERT_FALSE(read) << text;
    EXPECT_EQ(read.error().message(), message);
  }
  // Text cut off in the middle only has to fail; its message is not fixed here.
  EXPECT_FALSE(keystroke_from_json("{\"ctrl\":"));
}

TEST(KeystrokeJsonTest, SkippedMembersAreSkippedWhateverTheyHold) {
  EXPECT_TRUE(keystroke_from_json(
      R"({"ctrl":false,"alt":false,"shift":false,"cmd":true,"meta":false,"key":"t","x":{"a":1,"a":2}})"));
  // The same name in two different objects is no duplicate.
  EXPECT_TRUE(keystroke_from_json(
      R"({"x":{"key":1},"ctrl":false,"alt":false,"shift":false,"cmd":true,"meta":false,"key":"t"})"));
}

TEST(KeystrokeJsonTest, ReadingTakesTheKeyUnchecked) {
  // The capitalised "Enter" passes here, while the stored reader below ignores the same array.
  EXPECT_EQ(keystroke_from_json(R"([false,false,false,true,false,"Enter"])")->key, "Enter");
}

TEST(StoredKeystrokeTest, KeepsOnlyKeystrokesABindingCouldName) {
  // A lone "-" is a valid key although it is also the separator in written keystrokes, while "a-b"
  // is ignored below.
  EXPECT_EQ(read_stored_keystroke(R"([true,false,false,false,false,"-"])"),
            *Keystroke::parse("ctrl--"));
  EXPECT_EQ(read_stored_keystroke(R"([false,true,false,false,false,"space"])"), std::nullopt);
  // A stored keystroke is the keys as recorded: Super stays Super.
  EXPECT_EQ(read_stored_keystroke(R"([false,false,false,true,false,"`"])"),
            (Keystroke{.cmd = true, .key = "`"}));
  // The first four records are well formed and fail only on their key; the last two already fail
  // to read as a keystroke.
  const std::string_view ignored[] = {
      R"([false,false,false,true,false,"Enter"])",
      R"([false,false,false,true,false,""])",
      R"([false,false,false,true,false,"a-b"])",
      R"([false,false,false,false,false,"cmd"])",
      R"({"ctrl":false})",
      "not json",
  };
  for (std::string_view text : ignored) {
    EXPECT_EQ(read_stored_keystroke(text), std::nullopt) << text;
  }
}

}  // namespace
}  // namespace vuvodo
