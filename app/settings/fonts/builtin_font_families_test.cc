/*
 * Loads the built-in families into a real font store and checks their names, the face picked for
 * several styles and weights, and the width of a terminal cell. The cache does the selecting,
 * while the store it wraps is asked directly for names and FreeType faces.
 */
#include "app/settings/fonts/builtin_font_families.h"

#include <gtest/gtest.h>

#include <memory>

#include "ui/platform/linux/font_store.h"

namespace vorn {
namespace {

using vuvodo::fonts::Properties;
using vuvodo::fonts::Style;
using vuvodo::fonts::Weight;

class BuiltinFontFamiliesTest : public ::testing::Test {
 protected:
  // Declared before `fonts`, which is built from it: members are initialized in declaration order.
  std::shared_ptr<vuvodo::linux_platform::FontStore> store =
      std::make_shared<vuvodo::linux_platform::FontStore>();
  vuvodo::fonts::Cache fonts{store};
};

TEST_F(BuiltinFontFamiliesTest, EmbeddedFamiliesRegisterWithTheirFaces) {
  auto families = load_builtin_font_families(fonts);
  // Has to be an ASSERT, since the lines below dereference the result.
  ASSERT_TRUE(families) << families.error().to_string();
  EXPECT_EQ(store->load_family_name_from_id(families->monospace), "Hack");
  EXPECT_EQ(store->load_family_name_from_id(families->ui), "Roboto");
  EXPECT_EQ(store->load_family_name_from_id(families->rubik), "Lato");
  struct Case {
    vuvodo::fonts::FamilyId family;
    Properties wanted;
    std::string face;
  };
  for (const Case& c : std::vector<Case>{
           {families->monospace, {}, "Hack-Regular"},
           {families->monospace, {Style::Italic, Weight::Bold}, "Hack-BoldItalic"},
           {families->ui, {Style::Normal, Weight::Medium}, "Roboto-Medium"},
           {families->ui, {Style::Normal, Weight::Semibold}, "Roboto-Bold"},
           {families->rubik, {Style::Italic, Weight::Medium}, "Lato-MediumItalic"},
       }) {
    // Roboto has no semibold file, so that case checks the fallback to a neighbouring weight, here
    // bold over medium.
    const auto font = fonts.select_font(c.family, c.wanted);
    EXPECT_EQ(FT_Get_Postscript_Name(store->face(font)->ft_face()), c.face);
  }
  // Hack's 'm' advance at 13 points rounds to the 8-pixel terminal cell.
  const auto font = fonts.select_font(families->monospace, {});
  const auto m = fonts.glyph_for_char(font, U'm', false);
  // Any advance from 7.5 up to but not including 8.5 passes.
  EXPECT_EQ(std::round(fonts.glyph_advance(font, m->glyph_id, 13)->x), 8);
}

}  // namespace
}  // namespace vorn
