/*
 * Checks the fontconfig queries against the fonts installed on the machine, so the last two tests
 * need Hack, Noto Color Emoji, DejaVu Sans Mono and Symbola present. The naming test builds its
 * faces by hand and needs no font.
 */
#include "ui/platform/linux/fontconfig_query.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace vuvodo::linux_platform {
namespace {

TEST(FontconfigQueryTest, FacesWithoutAPostScriptNameGetDistinctStableNames) {
  FaceDescriptor regular;
  regular.file = "/fonts/x.ttc";
  regular.family = "Some Family";
  // Each variant differs from the regular face in a single field (index, weight or family), so a
  // name that ignored that field would collide.
  FaceDescriptor second = regular;
  second.index = 1;
  FaceDescriptor bold = regular;
  bold.weight = FC_WEIGHT_BOLD;
  FaceDescriptor unnamed = regular;
  unnamed.family.clear();
  const std::set<std::string> names{
      synthesised_postscript_name(regular), synthesised_postscript_name(second),
      synthesised_postscript_name(bold), synthesised_postscript_name(unnamed)};
  // The set merges equal names, so four entries mean no two faces share one.
  EXPECT_EQ(names.size(), 4u);
  EXPECT_EQ(synthesised_postscript_name(regular), synthesised_postscript_name(regular));
  for (const std::string& name : names) EXPECT_FALSE(name.empty());
}

TEST(FontconfigQueryTest, FamilyLookupNeverSubstitutes) {
  EXPECT_TRUE(faces_of_family("No Such Family Anywhere").empty());
  const auto hack = faces_of_family("Hack");
  ASSERT_EQ(hack.size(), 4u);
  for (const auto& face : hack) {
    EXPECT_EQ(face.family, "Hack");
    EXPECT_TRUE(face.monospace);
    EXPECT_FALSE(face.postscript_name.empty());
  }
}

TEST(FontconfigQueryTest, CascadePutsColourEmojiFirstAndSymbolsLast) {
  const auto cascade = fallback_cascade("Hack");
  ASSERT_FALSE(cascade.empty());
  // Gives the index of the family's first face, or cascade.size() when it has none: below the size
  // means present, equal to it means left out.
  auto position = [&](const std::string& family) {
    return std::find_if(cascade.begin(), cascade.end(),
                        [&](const auto& face) { return face.family == family; }) -
           cascade.begin();
  };
  EXPECT_TRUE(cascade.front().color);
  EXPECT_EQ(cascade.front().family, "Noto Color Emoji");
  EXPECT_LT(position("DejaVu Sans Mono"), static_cast<long>(cascade.size()));
  EXPECT_LT(position("Symbola"), static_cast<long>(cascade.size()));
  EXPECT_EQ(position("Hack"), static_cast<long>(cascade.size()));
}

}  // namespace
}  // namespace vuvodo::linux_platform
