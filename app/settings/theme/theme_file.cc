/*
 * Turns the YAML text of a custom theme into a VornTheme. The text is parsed into a document, then
 * a record reader hands each key's node to a small reader function, and finish() gives the filled
 * value or the error. Colour readers are wrapped by ThemeColourReader, which swaps a failure for a
 * fallback colour and notes it. Failures in the picture, the details or the shape of a record fail
 * the whole theme.
 */
#include "app/settings/theme/theme_file.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "app/settings/theme/hex_color.h"
#include "app/settings/theme/theme_kind.h"
#include "app/settings/theme/vorn_theme_config.h"
#include "base/strict_yaml.h"

namespace vorn::theme {
namespace {

using base::yaml::RecordReader;

base::Result<base::ColorU> read_rgba(const YAML::Node& node) {
  auto text = base::yaml::read_text(node);
  if (!text) return tl::unexpected(std::move(text.error()));
  auto color = coloru_from_hex_string(*text);
  if (!color) return tl::unexpected(base::yaml::error_at(node, color.error().message()));
  return color;
}

// Dropping the alpha loses nothing, since the hex reader gives opaque colours.
base::Result<Rgb> read_rgb(const YAML::Node& node) {
  return read_rgba(node).map([](base::ColorU c) { return Rgb{c.r, c.g, c.b}; });
}

// Both stops are required, so a mapping with only `left` fails and read_fill gives up on that
// form. The order of `first` and `second` is also the order of a list: ['#000', '#fff'] read as a
// vertical gradient has a black top.
template <typename Gradient>
base::Result<Fill> read_gradient(const YAML::Node& node, std::string_view name,
                                 std::string_view first, std::string_view second,
                                 base::ColorU Gradient::*first_stop,
                                 base::ColorU Gradient::*second_stop) {
  const std::array<std::string_view, 2> fields = {first, second};
  RecordReader record(node, name, fields);
  Gradient gradient;
  record.required(first, gradient.*first_stop, read_rgba);
  record.required(second, gradient.*second_stop, read_rgba);
  return record.finish(Fill(gradient));
}

// The first form that reads wins; a failure of all three says only that none matched.
base::Result<Fill> read_fill(const YAML::Node& node) {
  // A scalar that is no colour falls through to the gradients, which refuse it too, so '#ggg' ends
  // in the shared message at the bottom and not in the hex reader's own.
  if (node.IsScalar()) {
    if (auto color = read_rgba(node)) return Fill::solid(*color);
  }
  // Vertical comes first and so wins for a mapping with all four keys and for a list of two
  // colours, which fits either gradient. Swapping the two blocks would turn such fills horizontal.
  if (auto vertical = read_gradient(node, "VerticalGradient", "top", "bottom",
                                    &VerticalGradient::top, &VerticalGradient::bottom)) {
    return vertical;
  }
  if (auto horizontal = read_gradient(node, "HorizontalGradient", "left", "right",
                                      &HorizontalGradient::left, &HorizontalGradient::right)) {
    return horizontal;
  }
  return tl::unexpected(
      base::yaml::error_at(node, "data did not match any variant of untagged enum Fill"));
}

// is_asset keeps its default of false, so a picture named in a theme file is a path on disk and
// not an embedded asset.
base::Result<Image> read_image(const YAML::Node& node) {
  constexpr std::array<std::string_view, 2> kFields = {"path", "opacity"};
  RecordReader record(node, "Image", kFields);
  Image image;
  record.required("path", image.path, base::yaml::read_text);
  // A number that does not fit a byte is an error here: 256 and -1 fail the theme, while 101 to
  // 255 are read and then capped.
  record.required("opacity", image.opacity, base::yaml::read_unsigned<uint8_t>);
  // The opacity is a percentage: anything above 100 would fade the fill below zero.
  image.opacity = std::min<uint8_t>(image.opacity, 100);
  return record.finish(std::move(image));
}

base::Result<CustomDetails> read_custom_details(const YAML::Node& node) {
  // The keys come from the same table as the members, so the two cannot drift apart. Table order
  // is also the order in which a list's values are taken.
  std::array<std::string_view, kCustomDetailsFields.size()> fields;
  std::transform(kCustomDetailsFields.begin(), kCustomDetailsFields.end(), fields.begin(),
                 [](const CustomDetailsField& field) { return field.key; });
  RecordReader record(node, "CustomDetails", fields);
  CustomDetails details;
  for (const auto& field : kCustomDetailsFields) {
    record.required(field.key, details.*field.member, base::yaml::read_unsigned<uint8_t>);
  }
  return record.finish(details);
}

// Details have no fallback, so an unknown word or a wrong shape fails the whole theme.
base::Result<Details> read_details(const YAML::Node& node) {
  constexpr std::array<std::string_view, 3> kVariants = {"darker", "lighter", "custom"};
  if (node.IsScalar()) {
    if (node.Scalar() == "darker") return Darker{};
    if (node.Scalar() == "lighter") return Lighter{};
    return tl::unexpected(base::yaml::unknown_variant(node, node.Scalar(), kVariants));
  }
  // The size is tested before begin() is read, so an empty mapping never gets there; it ends in
  // the type error below, as does a mapping with two keys.
  if (node.IsMap() && node.size() == 1) {
    const auto member = *node.begin();
    if (member.first.IsScalar() && member.first.Scalar() == "custom") {
      // map() wraps the numbers as a Details and passes an error through unchanged.
      return read_custom_details(member.second).map([](CustomDetails d) { return Details(d); });
    }
    if (member.first.IsScalar()) {
      return tl::unexpected(
          base::yaml::unknown_variant(member.first, member.first.Scalar(), kVariants));
    }
  }
  return tl::unexpected(base::yaml::error_at(
      node,
      fmt::format("invalid type: {}, expected a details variant", base::yaml::kind_of(node))));
}

// Reads each colour on its own: one that cannot be read is the fallback theme's, and is noted
// under its key ("terminal_colors.normal.red") so the rest of the file still counts.
class ThemeColourReader {
 public:
  // built_in_theme(ThemeKind::Custom) is what the notes call the Dark theme. Only a reference to
  // `ignored` is kept, so the list must outlive this reader.
  explicit ThemeColourReader(settings::IgnoredValues& ignored)
      : fallback_(built_in_theme(ThemeKind::Custom)), ignored_(ignored) {}

  const VornTheme& fallback() const { return fallback_; }

  // A reader of the colour at `key` that gives `fallback` for a colour that does not read.
  template <typename T, typename Read>
  auto colour(std::string key, T fallback, Read read) {
    // The returned function captures `this` and must not outlive the reader. It owns its key and
    // fallback, because the key may be a temporary, as in ansi_colors.
    return [this, key = std::move(key), fallback = std::move(fallback),
            read](const YAML::Node& node) -> base::Result<T> {
      auto value = read(node);
      if (value) return value;
      // The failure ends here as a note, and the fallback is returned as a success. Returning the
      // error instead would make the record, and with it the theme, fail.
      ignored_.push_back(
          {key, fmt::format("was ignored: {}; using the Dark theme's colour",
                            value.error().message())});
      return fallback;
    };
  }

  auto ansi_colors(std::string key, const AnsiColors& fallback) {
    // Here `fallback` is held by reference. That works because callers pass parts of fallback_,
    // which live as long as the reader; a temporary would dangle.
    return [this, key = std::move(key), &fallback](const YAML::Node& node) {
      std::array<std::string_view, kAnsiColorsFields.size()> fields;
      std::transform(kAnsiColorsFields.begin(), kAnsiColorsFields.end(), fields.begin(),
                     [](const AnsiColorsField& field) { return field.key; });
      RecordReader record(node, "AnsiColors", fields);
      AnsiColors colors;
      for (const auto& field : kAnsiColorsFields) {
        // The fallback is the same member of the fallback set, so a bad red becomes that theme's
        // red. A missing key is not replaced: it is the record's error.
        record.required(field.key, colors.*field.member,
                        colour(key + "." + std::string(field.key), fallback.*field.member,
                               read_rgb));
      }
      return record.finish(colors);
    };
  }

  base::Result<TerminalColors> terminal_colors(const YAML::Node& node) {
    constexpr std::array<std::string_view, 2> kFields = {"normal", "bright"};
    RecordReader record(node, "TerminalColors", kFields);
    TerminalColors colors;
    const TerminalColors& fallback = fallback_.terminal_colors;
    record.required("normal", colors.normal,
                    ansi_colors("terminal_colors.normal", fallback.normal));
    record.required("bright", colors.bright,
                    ansi_colors("terminal_colors.bright", fallback.bright));
    return record.finish(colors);
  }

 private:
  // Kept by value, since references into it are handed out by fallback() and used by ansi_colors.
  const VornTheme fallback_;
  settings::IgnoredValues& ignored_;
};

}  // namespace

base::Result<VornTheme> read_theme_file(std::string_view text,
                                        base::yaml::ExpansionAllowance* shared,
                                        settings::IgnoredValues* ignored) {
  auto document = base::yaml::parse_document(text, base::yaml::kUnboundedDepth, shared);
  if (!document) return tl::unexpected(std::move(document.error()));
  // Keys outside this list, such as `name` and `author`, do not stop a theme from reading.
  constexpr std::array<std::string_view, 6> kFields = {
      "background", "accent", "foreground", "background_image", "details", "terminal_colors"};
  RecordReader record(*document, "VornTheme", kFields);
  // Declared before `colours`, which keeps a reference to it when the caller passes no list; the
  // notes are then dropped on return.
  settings::IgnoredValues unread;
  ThemeColourReader colours(ignored != nullptr ? *ignored : unread);
  const VornTheme& fallback = colours.fallback();
  VornTheme theme;
  record.required("background", theme.background,
                  colours.colour("background", fallback.background, read_fill));
  record.required("accent", theme.accent, colours.colour("accent", fallback.accent, read_fill));
  record.required("foreground", theme.foreground,
                  colours.colour("foreground", fallback.foreground, read_rgba));
  // The picture and the details are read without the colour wrapper, so a bad value there fails
  // the theme. A picture that is absent or null leaves the member empty.
  record.optional("background_image", theme.background_image, read_image);
  record.required("details", theme.details, read_details);
  record.required("terminal_colors", theme.terminal_colors,
                  [&](const YAML::Node& node) { return colours.terminal_colors(node); });
  return record.finish(std::move(theme));
}

base::Result<AnsiColorIdentifier> read_ansi_color_identifier(const YAML::Node& node) {
  auto word = base::yaml::read_text(node);
  if (!word) return tl::unexpected(std::move(word.error()));
  if (auto color = base::value_named(*word, kAnsiColorIdentifierNames)) return *color;
  // Taking the names from the lookup table keeps the error's list of expected words equal to the
  // words accepted.
  std::array<std::string_view, kAnsiColorIdentifierNames.size()> names;
  std::transform(kAnsiColorIdentifierNames.begin(), kAnsiColorIdentifierNames.end(), names.begin(),
                 [](const auto& row) { return row.name; });
  return tl::unexpected(base::yaml::unknown_variant(node, *word, names));
}

}  // namespace vorn::theme
