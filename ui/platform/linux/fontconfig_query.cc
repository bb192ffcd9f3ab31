#include "ui/platform/linux/fontconfig_query.h"

#include <algorithm>
#include <memory>
#include <mutex>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "base/fatal.h"

namespace vuvodo::linux_platform {
namespace {

// The family appended to every cascade for symbols that text fonts lack.
constexpr const char* kSymbolsFamily = "Symbola";

struct PatternFree {
  void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
struct FontSetFree {
  void operator()(FcFontSet* set) const { FcFontSetDestroy(set); }
};
struct ObjectSetFree {
  void operator()(FcObjectSet* set) const { FcObjectSetDestroy(set); }
};
using PatternPtr = std::unique_ptr<FcPattern, PatternFree>;
using FontSetPtr = std::unique_ptr<FcFontSet, FontSetFree>;
using ObjectSetPtr = std::unique_ptr<FcObjectSet, ObjectSetFree>;

// fontconfig's configuration is loaded once and is not safe to build from two threads.
std::mutex& fontconfig_mutex() {
  static std::mutex mutex;
  return mutex;
}

FcConfig* config() {
  static FcConfig* loaded = [] {
#if defined(__SANITIZE_ADDRESS__)
    // The bytes fontconfig loses here are let pass as they are made: left to the suppressions,
    // the check at exit reads the whole executable's debug information to match their stacks,
    // seconds of work and a gigabyte in a sanitizer build.
    __lsan::ScopedDisabler lost_by_fontconfig;
#endif
    if (!FcInit()) base::fatal("fontconfig could not load its configuration");
    return FcConfigGetCurrent();
  }();
  return loaded;
}

std::string string_of(FcPattern* pattern, const char* object) {
  FcChar8* value = nullptr;
  if (FcPatternGetString(pattern, object, 0, &value) != FcResultMatch || value == nullptr) {
    return {};
  }
  return reinterpret_cast<const char*>(value);
}

int int_of(FcPattern* pattern, const char* object, int fallback) {
  int value = fallback;
  FcPatternGetInteger(pattern, object, 0, &value);
  return value;
}

std::optional<FaceDescriptor> descriptor_of(FcPattern* pattern) {
  FaceDescriptor face;
  face.file = string_of(pattern, FC_FILE);
  if (face.file.empty()) return std::nullopt;
  face.index = int_of(pattern, FC_INDEX, 0);
  face.family = string_of(pattern, FC_FAMILY);
  face.postscript_name = string_of(pattern, FC_POSTSCRIPT_NAME);
  face.weight = int_of(pattern, FC_WEIGHT, FC_WEIGHT_REGULAR);
  face.slant = int_of(pattern, FC_SLANT, FC_SLANT_ROMAN);
  face.width = int_of(pattern, FC_WIDTH, FC_WIDTH_NORMAL);
  face.monospace = int_of(pattern, FC_SPACING, FC_PROPORTIONAL) == FC_MONO;
  FcBool color = FcFalse;
  FcPatternGetBool(pattern, FC_COLOR, 0, &color);
  face.color = color == FcTrue;
  FcLangSet* languages = nullptr;
  face.english =
      FcPatternGetLangSet(pattern, FC_LANG, 0, &languages) == FcResultMatch &&
      languages != nullptr &&
      FcLangSetHasLang(languages, reinterpret_cast<const FcChar8*>("en")) != FcLangDifferentLang;
  FcCharSet* charset = nullptr;
  if (FcPatternGetCharSet(pattern, FC_CHARSET, 0, &charset) == FcResultMatch && charset) {
    face.charset.reset(FcCharSetCopy(charset), FcCharSetDestroy);
  }
  if (face.postscript_name.empty()) face.postscript_name = synthesised_postscript_name(face);
  return face;
}

std::vector<FaceDescriptor> descriptors_of(FcFontSet* set) {
  std::vector<FaceDescriptor> faces;
  if (set == nullptr) return faces;
  for (int i = 0; i < set->nfont; ++i) {
    if (auto face = descriptor_of(set->fonts[i])) faces.push_back(std::move(*face));
  }
  return faces;
}

ObjectSetPtr face_objects() {
  return ObjectSetPtr(FcObjectSetBuild(FC_FILE, FC_INDEX, FC_FAMILY, FC_POSTSCRIPT_NAME, FC_WEIGHT,
                                       FC_SLANT, FC_WIDTH, FC_SPACING, FC_COLOR, FC_CHARSET,
                                       FC_LANG, nullptr));
}

std::vector<FaceDescriptor> list(FcPattern* pattern) {
  std::lock_guard lock(fontconfig_mutex());
  ObjectSetPtr objects = face_objects();
  FontSetPtr set(FcFontList(config(), pattern, objects.get()));
  return descriptors_of(set.get());
}

}  // namespace

std::string synthesised_postscript_name(const FaceDescriptor& face) {
  std::string name = face.family.empty() ? face.file : face.family;
  std::replace(name.begin(), name.end(), ' ', '-');
  return name + "-" + std::to_string(face.weight) + "-" + std::to_string(face.slant) + "#" +
         std::to_string(face.index) + "@" + face.file;
}

std::vector<FaceDescriptor> faces_of_family(std::string_view name) {
  PatternPtr pattern(FcPatternCreate());
  const std::string family(name);
  FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  std::vector<FaceDescriptor> faces = list(pattern.get());
  // fontconfig lists every face that carries the name among its family names; the face's own
  // first family name may differ ("Lato Black" also answers to "Lato"), so report the asked one.
  for (FaceDescriptor& face : faces) face.family = family;
  return faces;
}

std::vector<FaceDescriptor> all_faces() {
  PatternPtr pattern(FcPatternCreate());
  return list(pattern.get());
}

std::vector<FaceDescriptor> fallback_cascade(std::string_view family) {
  const std::string name(family);
  std::vector<FaceDescriptor> sorted;
  {
    std::lock_guard lock(fontconfig_mutex());
    PatternPtr pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
    FcPatternAddString(pattern.get(), FC_LANG, reinterpret_cast<const FcChar8*>("en"));
    FcConfigSubstitute(config(), pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    FontSetPtr set(FcFontSort(config(), pattern.get(), FcTrue, nullptr, &result));
    sorted = descriptors_of(set.get());
  }
  std::erase_if(sorted, [&](const FaceDescriptor& face) {
    return FcStrCmpIgnoreCase(reinterpret_cast<const FcChar8*>(face.family.c_str()),
                              reinterpret_cast<const FcChar8*>(name.c_str())) == 0;
  });
  // Emoji draw in colour when a colour face has them, even where a monochrome face that
  // fontconfig ranks higher covers them too.
  std::stable_partition(sorted.begin(), sorted.end(),
                        [](const FaceDescriptor& face) { return face.color; });
  const bool has_symbols = std::any_of(
      sorted.begin(), sorted.end(), [](const auto& face) { return face.family == kSymbolsFamily; });
  if (!has_symbols) {
    std::vector<FaceDescriptor> symbols = faces_of_family(kSymbolsFamily);
    if (!symbols.empty()) sorted.push_back(std::move(symbols.front()));
  }
  return sorted;
}

}  // namespace vuvodo::linux_platform

// fontconfig 2.14 loses a few bytes while parsing its configuration files, once per process,
// and Mesa's software driver keeps a few for the life of the process; the leak checker of
// sanitizer builds is told to let those pass.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\nleak:swrast_dri.so\nleak:libgallium\nleak:libLLVM\n";
}
