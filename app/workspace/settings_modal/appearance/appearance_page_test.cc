/*
 * Checks the Appearance page at two levels. The first tests call the parsing and font list
 * functions directly. The rest open the page in a fixture, type into its editors, send it actions,
 * and then look at the settings, the stored defaults, the field texts and the log of actions sent
 * to the parent. Steps within a test share one page, so what an earlier step leaves behind is part
 * of what later ones expect.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>

#include "app/settings/settings_setters.h"
#include "app/workspace/settings_modal/appearance/appearance_page_view.h"
#include "app/workspace/settings_modal/appearance/font_field_values.h"
#include "app/workspace/settings_modal/page_rows/settings_page_fixture.h"

namespace vorn::settings_modal {
namespace {

using widget_testing::Pick;

// A number outside the range is moved to the nearest limit, while text that can't be read as a
// number of the right kind is refused and gives nullopt.
TEST(FontFieldValuesTest, SizesAndRatiosAreClampedAndAnythingElseRefused) {
  struct FontSizeCase {
    std::string_view text;
    std::optional<float> stored;
  };
  // The two longest inputs mark the edge between the outcomes: 2^64 - 1 is still read and brought
  // down to 72, while one more doesn't fit 64 bits and is refused. A minus sign is refused as
  // well, so "-3" does not become 6.
  for (const FontSizeCase& c : std::vector<FontSizeCase>{{"14", 14.0f},
                                                         {"+14", 14.0f},
                                                         {"0", 6.0f},
                                                         {"3", 6.0f},
                                                         {"500", 72.0f},
                                                         {"18446744073709551615", 72.0f},
                                                         {"18446744073709551616", std::nullopt},
                                                         {"", std::nullopt},
                                                         {"+", std::nullopt},
                                                         {"-3", std::nullopt},
                                                         {"14.5", std::nullopt},
                                                         {" 14", std::nullopt},
                                                         {"abc", std::nullopt}}) {
    const auto read = parse_font_size(c.text);
    EXPECT_EQ(read ? std::optional(read->value) : std::nullopt, c.stored) << c.text;
  }
  struct LineHeightCase {
    std::string_view text;
    std::optional<float> stored;
  };
  // Unlike a font size, a negative ratio is read and raised to 0.8. Infinity, NaN and "1e999",
  // which is too large for a float, are refused and not lowered to 3. The whole text must be used
  // up, so a trailing space is enough to refuse "1.5 ".
  for (const LineHeightCase& c : std::vector<LineHeightCase>{{"1.5", 1.5f},
                                                             {"+1.5", 1.5f},
                                                             {"2e0", 2.0f},
                                                             {"0", 0.8f},
                                                             {"-2", 0.8f},
                                                             {"40", 3.0f},
                                                             {"1,5", std::nullopt},
                                                             {"", std::nullopt},
                                                             {"+-1", std::nullopt},
                                                             {"inf", std::nullopt},
                                                             {"nan", std::nullopt},
                                                             {"1e999", std::nullopt},
                                                             {"1.5 ", std::nullopt}}) {
    const auto read = parse_line_height_ratio(c.text);
    EXPECT_EQ(read ? std::optional(read->value) : std::nullopt, c.stored) << c.text;
  }
}

// Byte order puts capitals before small letters, which is why "Zeta Mono" comes before "b-mono".
// "Hack" is the default font and is missing from all three results, though it is installed and
// monospace.
TEST(FontChoicesTest, MonospaceFamiliesInByteOrderWithoutTheDefault) {
  const vuvodo::fonts::FamilyId id{7};
  const InstalledFonts fonts = {
      {"b-mono", {id, FontType::Monospace}}, {"Zeta Mono", {id, FontType::Monospace}},
      {"Hack", {id, FontType::Monospace}},   {"Sans", {id, FontType::NotMonospace}},
      {"Alpha", {id, FontType::Monospace}},  {"Alpha Wide", {id, FontType::Monospace}}};
  auto names = [](const auto& choices) {
    std::vector<std::string> out;
    for (const auto& [name, family] : choices) out.push_back(name);
    return out;
  };
  EXPECT_THAT(names(font_choices(fonts, true, "")),
              ::testing::ElementsAre("Alpha", "Alpha Wide", "Zeta Mono", "b-mono"));
  // The current font stays listed even when it is proportional.
  EXPECT_THAT(names(font_choices(fonts, true, "Sans")),
              ::testing::ElementsAre("Alpha", "Alpha Wide", "Sans", "Zeta Mono", "b-mono"));
  // With the monospace limit off, "Sans" is listed without being the current font.
  EXPECT_THAT(names(font_choices(fonts, false, "")),
              ::testing::ElementsAre("Alpha", "Alpha Wide", "Sans", "Zeta Mono", "b-mono"));
}

class AppearancePageTest : public SettingsPageFixture<AppearanceSettingsPageView> {
 protected:
  void open() {
    // The parent's three actions are given in the order current, light, dark, matching modes 0, 1
    // and 2 of OpenThemeChooser. Different labels let the log show which one was sent.
    open_page([](const GlobalResourceHandles& resources, View::Cx& vcx) {
      return View::create(resources,
                          {vuvodo::share_action(Pick{"current"}),
                           vuvodo::share_action(Pick{"light"}), vuvodo::share_action(Pick{"dark"})},
                          vcx);
    });
  }
};

TEST_F(AppearancePageTest, FontFieldsStoreClampedValuesAndRefuseTheRest) {
  open();
  const auto size_field = read([](const View& view, auto&) { return view.font_size_editor(); });
  const auto ratio_field = read([](const View& view, auto&) { return view.line_height_editor(); });
  // Returns a fresh copy on each call, so a check sees the settings as they are after the latest
  // action.
  auto current = [&] { return *handles->settings.receiver.read(); };
  auto refused = [&] {
    return read([](const View& view, auto&) {
      return std::pair(view.font_size_refused(), view.line_height_refused());
    });
  };
  // A missing note reads as an empty string here, so these checks do not tell the two apart.
  auto notes = [&] {
    return read([](const View& view, auto&) {
      return std::pair(view.font_size_note().value_or(""), view.line_height_note().value_or(""));
    });
  };

  type_into(size_field, "15");
  act(aa::SetFontSize{});
  EXPECT_EQ(current().font_size, 15.0f);
  EXPECT_EQ(defaults->read_from_user_defaults("FontSize"), "15.0");
  EXPECT_EQ(notes(), std::pair(std::string(), std::string()));
  // A size of 0 would leave no room for a single column: it becomes the smallest size, and the
  // field says so.
  type_into(size_field, "0");
  act(aa::SetFontSize{});
  EXPECT_EQ(current().font_size, 6.0f);
  EXPECT_EQ(notes().first, "Brought to 6\nFrom 6 to 72");
  // Emptied so that the check below sees just what the refused entry writes, which must be
  // nothing.
  defaults->written.clear();
  type_into(size_field, "big");
  act(aa::SetFontSize{});
  EXPECT_EQ(current().font_size, 6.0f);
  EXPECT_THAT(defaults->written, ::testing::IsEmpty());
  EXPECT_EQ(refused(), std::pair(true, false));
  EXPECT_EQ(notes().first, "Not a whole number\nFrom 6 to 72");

  type_into(ratio_field, "nan");
  act(aa::SetLineHeight{});
  // 1.2 is the ratio the page started with, as no line height has been accepted so far.
  EXPECT_EQ(current().line_height_ratio, 1.2f);
  // The size field is still refused from "big": submitting the ratio leaves the other field's
  // state alone.
  EXPECT_EQ(refused(), std::pair(true, true));
  EXPECT_EQ(notes().second, "Not a number\nFrom 0.8 to 3");
  type_into(ratio_field, "1.5");
  act(aa::SetLineHeight{});
  EXPECT_EQ(current().line_height_ratio, 1.5f);
  act(aa::LineHeightEditorResetRatio{});
  EXPECT_EQ(current().line_height_ratio, 1.2f);
  auto shown = [&](const vuvodo::ViewHandle<editor::EditorView>& field) {
    return app.update(
        [&](vuvodo::MutableAppContext& store) { return store.view(field).buffer_text(store); });
  };
  // The reset has to rewrite the field too, which until now held the typed "1.5".
  EXPECT_EQ(shown(ratio_field), "1.2");
  EXPECT_EQ(refused(), std::pair(true, false));

  // A value brought into range shows as stored, also when the stored value stays the same.
  for (const char* typed : {"9", "40"}) {
    type_into(ratio_field, typed);
    act(aa::SetLineHeight{});
    EXPECT_EQ(current().line_height_ratio, 3.0f);
    EXPECT_EQ(shown(ratio_field), "3") << typed;
    EXPECT_EQ(notes().second, "Brought to 3\nFrom 0.8 to 3");
  }
  for (const char* typed : {"700", "900"}) {
    type_into(size_field, typed);
    act(aa::SetFontSize{});
    EXPECT_EQ(current().font_size, 72.0f);
    EXPECT_EQ(shown(size_field), "72") << typed;
    EXPECT_EQ(notes().first, "Brought to 72\nFrom 6 to 72");
  }
  // A size in range says nothing more.
  type_into(size_field, "14");
  act(aa::SetFontSize{});
  EXPECT_EQ(notes().first, "");
}

// Text that was typed but not submitted gives way when the setting changes by another route.
TEST_F(AppearancePageTest, ASizeChangedElsewhereRewritesTheField) {
  open();
  const auto size_field = read([](const View& view, auto&) { return view.font_size_editor(); });
  type_into(size_field, "unsent");
  settings::set_new_font_size_and_write_to_user_defaults(settings.sender, *defaults, 20.0f);
  // Lets the page receive the change; read before that, the field could still hold "unsent".
  platform->run_until_idle();
  EXPECT_EQ(app.update([&](vuvodo::MutableAppContext& store) {
    return store.view(size_field).buffer_text(store);
  }),
            "20");
}

TEST_F(AppearancePageTest, InstalledFamiliesArriveInTheBackgroundAfterTheDefault) {
  open();
  const auto dropdown = read([](const View& view, auto&) { return view.font_family_dropdown(); });
  // The font list is empty at first and is filled from the background, so the test waits up to 60
  // seconds for it. It stops here on a timeout, since the checks below need the list.
  ASSERT_TRUE(platform->run_until(
      [&] { return !read([](const View& view, auto&) { return view.fonts().empty(); }); },
      std::chrono::steady_clock::now() + std::chrono::seconds(60)));
  const std::vector<std::string> labels = dropdown_labels(app, dropdown);
  ASSERT_FALSE(labels.empty());
  EXPECT_EQ(labels.front(), "Hack (default)");
  EXPECT_THAT(labels, ::testing::Not(::testing::Contains("Hack")));
  // The default heads the list whatever its name, so sorting is checked from the second label on:
  // "DejaVu Sans Mono" rightly comes after "Hack (default)".
  EXPECT_TRUE(std::is_sorted(labels.begin() + 1, labels.end())) << ::testing::PrintToString(labels);
  // DejaVu Sans Mono is installed with the program's fallback fonts.
  EXPECT_THAT(labels, ::testing::Contains("DejaVu Sans Mono"));

  act(aa::SetFontFamily{"DejaVu Sans Mono"});
  // The defaults hold JSON text, hence the quotes that are part of the stored name.
  EXPECT_EQ(defaults->read_from_user_defaults("FontName"), "\"DejaVu Sans Mono\"");
  defaults->written.clear();
  // A family that is not installed must leave the stored font as it was.
  act(aa::SetFontFamily{"No Such Family"});
  EXPECT_THAT(defaults->written, ::testing::IsEmpty());
}

TEST_F(AppearancePageTest, ThemeCardsAndThinStrokesReachTheirOwners) {
  open();
  act(aa::OpenThemeChooser{2});
  // Mode 2 must reach the third action handed over when the page was opened.
  EXPECT_THAT(*log, ::testing::ElementsAre("owner Pick(dark)"));
  act(aa::SetThinStrokes{vuvodo::fonts::ThinStrokes::OnHighDpiDisplays});
  EXPECT_EQ(defaults->read_from_user_defaults("UseThinStrokes"), "\"OnHighDpiDisplays\"");
  // The mode has to arrive in two places: the stored defaults, and the app context's own
  // thin_strokes value.
  EXPECT_EQ(app.update([](vuvodo::MutableAppContext& store) { return store.thin_strokes; }),
            vuvodo::fonts::ThinStrokes::OnHighDpiDisplays);
}

}  // namespace
}  // namespace vorn::settings_modal
