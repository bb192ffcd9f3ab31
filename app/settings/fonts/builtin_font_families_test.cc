#include "app/settings/fonts/builtin_font_families.h"

#include <gtest/gtest.h>

#include <memory>

#include "base/test_log_capture.h"
#include "ui/platform/linux/font_store.h"

namespace vorn {
namespace {

using vuvodo::fonts::Properties;
using vuvodo::fonts::Style;
using vuvodo::fonts::Weight;

class BuiltinFontFamiliesTest : public ::testing::Test {
 protected:
  std::shared_ptr<vuvodo::linux_platform::FontStore> store =
      std::make_shared<vuvodo::linux_platform::FontStore>();
  vuvodo::fonts::Cache fonts{store};
};

TEST_F(BuiltinFontFamiliesTest, EmbeddedFamiliesRegisterWithTheirFaces) {
  auto families = load_builtin_font_families(fonts);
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
    const auto font = fonts.select_font(c.family, c.wanted);
    EXPECT_EQ(FT_Get_Postscript_Name(store->face(font)->ft_face()), c.face);
  }
  // Hack's 'm' advance at 13 points rounds to the 8-pixel terminal cell.
  const auto font = fonts.select_font(families->monospace, {});
  const auto m = fonts.glyph_for_char(font, U'm', false);
  EXPECT_EQ(std::round(fonts.glyph_advance(font, m->glyph_id, 13)->x), 8);
}

TEST_F(BuiltinFontFamiliesTest, AFamilyThatIsNotInstalledKeepsTheBuiltInOneAndLogsOnce) {
  auto families = load_builtin_font_families(fonts);
  ASSERT_TRUE(families);
  base::LogCapture log("vorn::fonts");
  EXPECT_EQ(monospace_family_named(fonts, "Not An Installed Family", families->monospace),
            families->monospace);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_EQ(log.lines()[0],
            "warning: Failed to load font: could not find a non-empty font family matching one "
            "of the given names [\"Not An Installed Family\"]");
  const auto installed = monospace_family_named(fonts, "DejaVu Sans Mono", families->monospace);
  EXPECT_NE(installed, families->monospace);
  EXPECT_EQ(log.lines().size(), 1u);
}

}  // namespace
}  // namespace vorn
