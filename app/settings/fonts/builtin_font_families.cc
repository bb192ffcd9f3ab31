/*
 * Loads three families from embedded assets through a font cache and returns their ids, stopping
 * at the first error. One helper serves all three: it gathers views of the asset bytes, loads them
 * as one family and then releases the pages they occupy. The monospace family must load first of
 * all and is measured last, so the ids are handed out after that check has passed.
 */
#include "app/settings/fonts/builtin_font_families.h"

#include <string>
#include <string_view>
#include <vector>

#include "app/config/assets/assets.h"

namespace vorn {
namespace {

using vuvodo::fonts::FamilyId;

base::Result<FamilyId> register_family(vuvodo::fonts::Cache& fonts, std::string_view name,
                                       const std::vector<std::string_view>& paths) {
  std::vector<std::string_view> files;
  for (std::string_view path : paths) {
    auto bytes = Assets::get(path);
    if (!bytes) return base::make_error("no asset exists at path " + std::string(path));
    // Collects views, not copies, so the asset bytes must stay in place while the family loads.
    files.push_back(*bytes);
  }
  // Held in a variable instead of returned at once, so that the pages are released after a failed
  // load too.
  base::Result<FamilyId> family = fonts.platform().load_family_from_bytes(name, files);
  // Opening a face reads much of its file (tables it checks); what the faces read later, for
  // the glyphs they are asked for, comes back when it is read.
  for (std::string_view path : paths) Assets::release_pages(path);
  return family;
}

}  // namespace

base::Result<BuiltinFontFamilies> load_builtin_font_families(vuvodo::fonts::Cache& fonts) {
  BuiltinFontFamilies families;
  auto hack = register_family(fonts, "Hack",
                              {"fonts/hack/Hack-Italic.ttf", "fonts/hack/Hack-Bold.ttf",
                               "fonts/hack/Hack-Regular.ttf", "fonts/hack/Hack-BoldItalic.ttf"});
  if (!hack) return tl::unexpected(hack.error());
  families.monospace = *hack;
  auto roboto =
      register_family(fonts, "Roboto",
                      {"fonts/roboto/Roboto-Italic.ttf", "fonts/roboto/Roboto-Bold.ttf",
                       "fonts/roboto/Roboto-Regular.ttf", "fonts/roboto/Roboto-Medium.ttf",
                       "fonts/roboto/Roboto-BoldItalic.ttf"});
  if (!roboto) return tl::unexpected(roboto.error());
  families.ui = *roboto;
  auto lato = register_family(fonts, "Lato",
                              {"fonts/lato/Lato-Italic.ttf", "fonts/lato/Lato-Bold.ttf",
                               "fonts/lato/Lato-Regular.ttf", "fonts/lato/Lato-BoldItalic.ttf",
                               "fonts/lato/Lato-Medium.ttf", "fonts/lato/Lato-MediumItalic.ttf"});
  if (!lato) return tl::unexpected(lato.error());
  families.rubik = *lato;

  const auto font = fonts.select_font(families.monospace, {});
  // Asks for the glyph with the same default properties that give Hack its regular face.
  const auto m = fonts.glyph_for_char(font, U'm', false);
  if (!m) return base::make_error("monospace font has no 'm' glyph");
  // The bounds themselves are dropped; what counts is that measuring succeeds.
  auto bounds = fonts.glyph_typographic_bounds(font, m->glyph_id, 13.0f);
  if (!bounds) return tl::unexpected(bounds.error());
  return families;
}

}  // namespace vorn
