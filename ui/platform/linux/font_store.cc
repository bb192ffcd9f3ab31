/*
 * Keeps the tables that map ids to fonts and families, and answers glyph and metric questions from
 * them. Loading a family turns fontconfig descriptors or font bytes into records, and each record
 * gets a font id; a face from a descriptor is opened when a question first needs it. The tables
 * are guarded by a reader-writer lock and FreeType by a separate mutex. Neither lock is recursive,
 * so methods release the table lock before they call another method that takes it.
 */
#include "ui/platform/linux/font_store.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cmath>

#include "base/fatal.h"
#include "base/logging.h"
#include "ui/platform/linux/font_store_record.h"
#include "ui/platform/linux/fontconfig_query.h"

namespace vuvodo::linux_platform {
namespace {

using fonts::FamilyId;
using fonts::FontId;

constexpr const char* kLogTarget = "vuvodo::platform::linux::fonts";

// The larger constant is tested first: fontconfig's oblique slant is above its italic one, so the
// other order would report oblique faces as italic.
fonts::Style style_of_slant(int slant) {
  if (slant >= FC_SLANT_OBLIQUE) return fonts::Style::Oblique;
  if (slant >= FC_SLANT_ITALIC) return fonts::Style::Italic;
  return fonts::Style::Normal;
}

// Converts fontconfig's scales to the matcher's: the weight goes to the OpenType scale with its
// fraction cut off, and a width of 75 percent becomes a stretch of 0.75.
FaceTraits traits_of(const FaceDescriptor& descriptor) {
  return FaceTraits{style_of_slant(descriptor.slant),
                    static_cast<int>(FcWeightToOpenTypeDouble(descriptor.weight)),
                    static_cast<float>(descriptor.width) / 100.0f};
}

// A descriptor without a charset counts as covering everything, so true is only a hint there and
// the opened face has to confirm it.
bool covers(const FaceDescriptor& descriptor, char32_t character) {
  return !descriptor.charset || FcCharSetHasChar(descriptor.charset.get(), character);
}

}  // namespace

FontStore::FontStore() {
  if (FT_Init_FreeType(&library_)) base::fatal("FreeType could not be initialised");
}

FontStore::~FontStore() {
  // The faces were opened from the library, so the records must go before it; left to member
  // destruction they would go after.
  fonts_.clear();
  FT_Done_FreeType(library_);
}

// Returns a shared reference, so the record stays usable after the lock is released. An unknown id
// is a caller's error and ends the process.
std::shared_ptr<FontStore::Record> FontStore::record(FontId font) const {
  std::shared_lock lock(mutex_);
  auto found = fonts_.find(font);
  if (found == fonts_.end()) {
    base::fatal(fmt::format("no font with id {}", static_cast<std::size_t>(font)));
  }
  return found->second;
}

// Opens the face at most once per record, even when several threads ask together; the others wait
// and then see the result. A failed attempt also counts as done: it is logged once and later calls
// return null without trying again. Takes the FreeType lock while opening, so callers must not
// hold it.
const FontFace* FontStore::face(FontId font) {
  std::shared_ptr<Record> entry = record(font);
  std::call_once(entry->opened, [&] {
    std::lock_guard lock(freetype_mutex_);
    hb_blob_t* bytes = entry->bytes;
    if (entry->descriptor) {
      bytes = hb_blob_create_from_file_or_fail(entry->descriptor->file.c_str());
      if (bytes == nullptr) {
        base::logger(kLogTarget)
            ->warn("Failed to read the font file of {}", entry->postscript_name);
        return;
      }
    }
    auto opened = FontFace::open(library_, bytes, entry->descriptor ? entry->descriptor->index : 0);
    // The face holds its own reference, so the one made above for the file is dropped whether or
    // not opening worked. Bytes that came with the record are left alone.
    if (entry->descriptor) hb_blob_destroy(bytes);
    if (!opened) {
      base::logger(kLogTarget)
          ->warn("Failed to open the font {}: {}", entry->postscript_name,
                 opened.error().message());
      return;
    }
    entry->face = std::move(*opened);
  });
  return entry->face.get();
}

FontId FontStore::push_font(std::shared_ptr<Record> entry) {
  const FontId id{next_font_id_.fetch_add(1)};
  std::unique_lock lock(mutex_);
  // The name is read here because the next line moves the record away. When two fonts share a
  // PostScript name, the name leads to the newer id, while the older id still works.
  ids_by_name_[entry->postscript_name] = id;
  fonts_.emplace(id, std::move(entry));
  return id;
}

// Reuses the id already registered under the descriptor's PostScript name, so a face that turns up
// in several cascades keeps one id. A new record stores only the descriptor; the file is not
// opened here.
std::optional<FontId> FontStore::descriptor_to_font_id(const FaceDescriptor& descriptor) {
  if (descriptor.family.empty()) {
    base::logger(kLogTarget)
        ->warn("Failed to load the font as it does not have a valid family name.");
    return std::nullopt;
  }
  {
    std::shared_lock lock(mutex_);
    if (auto found = ids_by_name_.find(descriptor.postscript_name); found != ids_by_name_.end()) {
      return found->second;
    }
  }
  auto entry = std::make_shared<Record>();
  entry->postscript_name = descriptor.postscript_name;
  entry->family = descriptor.family;
  entry->traits = traits_of(descriptor);
  entry->monospace = descriptor.monospace;
  entry->descriptor = descriptor;
  return push_font(std::move(entry));
}

FamilyId FontStore::store_family(FamilyId id, std::string name, std::vector<FontId> fonts) {
  std::unique_lock lock(mutex_);
  families_[id] = Family{std::move(name), std::move(fonts)};
  return id;
}

// Takes the first name that is already loaded or has installed faces. Names without faces are
// passed over, but a face lacking 'm' fails the whole call rather than moving on to the next name.
base::Result<FamilyId> FontStore::load_font_family(const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    {
      std::shared_lock lock(mutex_);
      for (const auto& [id, family] : families_) {
        if (family.name == name) return id;
      }
    }
    // An id is used up even if the name turns out to have no faces, so family ids can have gaps.
    const FamilyId id{next_family_id_.fetch_add(1)};
    std::vector<FaceDescriptor> faces = faces_of_family(name);
    if (faces.empty()) continue;
    std::vector<FontId> ids;
    for (const FaceDescriptor& descriptor : faces) {
      auto entry = std::make_shared<Record>();
      entry->postscript_name = descriptor.postscript_name;
      entry->family = descriptor.family;
      entry->traits = traits_of(descriptor);
      entry->monospace = descriptor.monospace;
      entry->descriptor = descriptor;
      // The charset answers without opening the file; a face without one is opened.
      const bool has_m = descriptor.charset ? covers(descriptor, U'm') : true;
      if (!has_m) return base::make_error("font must contain a glyph for the 'm' character");
      // The font is registered before the check below because face() looks records up by id.
      const FontId font = push_font(std::move(entry));
      if (!descriptor.charset && (!face(font) || !face(font)->glyph_for_char(U'm'))) {
        return base::make_error("font must contain a glyph for the 'm' character");
      }
      ids.push_back(font);
    }
    return store_family(id, name, std::move(ids));
  }
  std::vector<std::string> quoted;
  for (const std::string& name : names) quoted.push_back(fmt::format("\"{}\"", name));
  return base::make_error(
      fmt::format("could not find a non-empty font family matching one of the given names [{}]",
                  fmt::join(quoted, ", ")));
}

// Parses and checks every file before any id is handed out, so a failed call registers nothing.
// The blobs point into the caller's memory without copying, so that memory must outlive the faces.
base::Result<FamilyId> FontStore::load_family_from_bytes(
    std::string_view name, const std::vector<std::string_view>& files) {
  std::vector<std::unique_ptr<FontFace>> faces;
  std::vector<hb_blob_t*> blobs;
  for (std::string_view file : files) {
    // Read in place: a copy would make every byte of every file resident, where a face reads
    // only the tables and glyphs it is asked for.
    hb_blob_t* bytes = hb_blob_create(file.data(), static_cast<unsigned>(file.size()),
                                      HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    std::lock_guard lock(freetype_mutex_);
    auto opened = FontFace::open(library_, bytes, 0);
    if (!opened) {
      base::logger(kLogTarget)->info("Unable to parse font bytes for font \"{}\"", name);
      hb_blob_destroy(bytes);
      // A file that does not parse is skipped, which keeps faces and blobs in step: faces[i]
      // always reads from blobs[i].
      continue;
    }
    faces.push_back(std::move(*opened));
    blobs.push_back(bytes);
  }
  if (faces.empty()) return base::make_error("Unable to parse font bytes into font");
  const bool all_have_m = std::all_of(faces.begin(), faces.end(),
                                      [](const auto& face) { return face->glyph_for_char(U'm'); });
  if (!all_have_m) {
    // Dropping the faces releases FreeType objects, hence the lock. The blob references made above
    // are still held here and are given back too.
    std::lock_guard lock(freetype_mutex_);
    faces.clear();
    for (hb_blob_t* bytes : blobs) hb_blob_destroy(bytes);
    return base::make_error("font must contain a glyph for the 'm' character");
  }
  const FamilyId id{next_family_id_.fetch_add(1)};
  std::vector<FontId> ids;
  for (std::size_t i = 0; i < faces.size(); ++i) {
    auto entry = std::make_shared<Record>();
    // The reference made by hb_blob_create passes to the record.
    entry->bytes = blobs[i];
    entry->postscript_name = faces[i]->postscript_name();
    if (entry->postscript_name.empty()) {
      // An unnamed face still needs a key for the name table: weight 700 and style value 1 in
      // family \"Foo\" give \"Foo-700-1\".
      entry->postscript_name = fmt::format("{}-{}-{}", name, faces[i]->traits().weight,
                                           static_cast<int>(faces[i]->traits().style));
    }
    entry->family = std::string(name);
    entry->traits = faces[i]->traits();
    entry->monospace = FT_IS_FIXED_WIDTH(faces[i]->ft_face());
    // Uses up the once flag with the face that is already open, so face() returns it instead of
    // opening it again.
    std::call_once(entry->opened, [&] { entry->face = std::move(faces[i]); });
    ids.push_back(push_font(std::move(entry)));
  }
  return store_family(id, std::string(name), std::move(ids));
}

// Gives one entry per family name, in the order first met. Only faces flagged as english are
// listed.
std::vector<fonts::FontInfo> FontStore::load_all_fonts() {
  std::vector<fonts::FontInfo> result;
  for (const FaceDescriptor& face : all_faces()) {
    if (face.family.empty()) {
      base::logger(kLogTarget)
          ->warn("Failed to load the font as it does not have a valid family name.");
      continue;
    }
    if (!face.english) continue;
    auto found = std::find_if(result.begin(), result.end(), [&](const fonts::FontInfo& info) {
      return info.family_name == face.family;
    });
    if (found != result.end()) {
      // One monospace face is enough to mark the whole family.
      found->is_monospace = found->is_monospace || face.monospace;
    } else {
      result.push_back({face.family, face.monospace});
    }
  }
  return result;
}

std::optional<std::string> FontStore::load_family_name_from_id(FamilyId family) {
  std::shared_lock lock(mutex_);
  auto found = families_.find(family);
  if (found == families_.end()) return std::nullopt;
  return found->second.name;
}

FontId FontStore::select_font(FamilyId family, fonts::Properties properties) {
  std::vector<FontId> ids;
  {
    std::shared_lock lock(mutex_);
    auto found = families_.find(family);
    if (found == families_.end()) {
      base::fatal(fmt::format("no font family with id {}", static_cast<std::size_t>(family)));
    }
    // Copied out so that the lock is free again when record() takes it below.
    ids = found->second.fonts;
  }
  std::vector<FaceTraits> traits;
  for (FontId id : ids) traits.push_back(record(id)->traits);
  // Properties carry no stretch here, so normal width is always wanted. Both loaders refuse a
  // family without fonts, so there is a face to match.
  const auto best = best_match(traits, {properties.style, fonts::css_weight(properties.weight), 1});
  return best ? ids[*best] : ids.front();
}

std::vector<FontId> FontStore::fallback_fonts(FontId font) {
  // Any font may be asked: the fonts that fallback itself found (and that layout puts on runs)
  // get the cascade of their own family.
  std::shared_ptr<Record> entry = record(font);
  {
    std::shared_lock lock(mutex_);
    if (auto found = cascades_.find(entry->family); found != cascades_.end()) {
      return found->second;
    }
  }
  // Built without the lock, because registering each descriptor takes it.
  std::vector<FontId> cascade;
  for (const FaceDescriptor& descriptor : fallback_cascade(entry->family)) {
    if (auto id = descriptor_to_font_id(descriptor)) cascade.push_back(*id);
  }
  std::unique_lock lock(mutex_);
  // If another thread stored this family's cascade meanwhile, that one is kept and returned, so
  // callers agree on the ids.
  return cascades_.try_emplace(entry->family, std::move(cascade)).first->second;
}

fonts::FontMetrics FontStore::font_metrics(FontId font) {
  if (const FontFace* opened = face(font)) return opened->metrics();
  // A face whose file has gone measures as empty; the units keep callers' divisions finite.
  fonts::FontMetrics empty;
  empty.units_per_em = 1000;
  return empty;
}

base::Result<Vector2F> FontStore::glyph_advance(FontId font, fonts::GlyphId glyph) {
  const FontFace* opened = face(font);
  // Glyph ids run from 0 to num_glyphs - 1. A face that could not be opened gives the same error
  // as an id out of range.
  if (!opened || glyph >= static_cast<fonts::GlyphId>(opened->ft_face()->num_glyphs)) {
    return base::make_error(
        fmt::format("no glyph {} in font {}", glyph, static_cast<std::size_t>(font)));
  }
  return opened->advance(glyph);
}

base::Result<RectF> FontStore::glyph_typographic_bounds(FontId font, fonts::GlyphId glyph) {
  const FontFace* opened = face(font);
  std::optional<RectF> bounds = opened ? opened->bounds(glyph) : std::nullopt;
  if (!bounds) {
    return base::make_error(
        fmt::format("no glyph {} in font {}", glyph, static_cast<std::size_t>(font)));
  }
  return *bounds;
}

std::optional<fonts::GlyphId> FontStore::glyph_for_char(FontId font, char32_t character) {
  std::shared_ptr<Record> entry = record(font);
  // The charset can rule a character out without opening the file, which keeps a walk through a
  // long cascade cheap.
  if (entry->descriptor && !covers(*entry->descriptor, character)) return std::nullopt;
  const FontFace* opened = face(font);
  return opened ? opened->glyph_for_char(character) : std::nullopt;
}

FontId FontStore::default_font() {
  {
    std::shared_lock lock(mutex_);
    if (default_font_) return *default_font_;
  }
  // Runs unlocked, since loading and selecting take the lock themselves. Threads that get here
  // together all return whichever font is stored first.
  auto loaded = load_font_family({"sans-serif", "DejaVu Sans"});
  FontId font{};
  if (loaded) {
    font = select_font(*loaded, {});
  } else {
    base::fatal("no sans-serif font is installed");
  }
  std::unique_lock lock(mutex_);
  if (!default_font_) default_font_ = font;
  return *default_font_;
}

FontId FontStore::font_for_char(FontId font, char32_t character) {
  if (glyph_for_char(font, character)) return font;
  for (FontId fallback : fallback_fonts(font)) {
    if (glyph_for_char(fallback, character)) return fallback;
  }
  // With no font covering the character, the original one is kept and shaping draws its
  // missing-glyph shape.
  return font;
}

}  // namespace vuvodo::linux_platform
