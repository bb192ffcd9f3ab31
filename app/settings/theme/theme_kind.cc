/*
 * Converts a theme's kind to and from JSON, names it for display, and gives the equality and hash
 * that let it serve as a key. A built-in kind is stored as its bare name, a custom one as an
 * object with a name and a path. Writing and reading share one table indexed by the variant's
 * number. The light and dark pair goes through the same functions.
 */
#include "app/settings/theme/theme_kind.h"

#include <fmt/format.h>

#include <array>
#include <nlohmann/json.hpp>

#include "base/json_text.h"
#include "base/lower_case.h"

namespace vorn::theme {
namespace {

struct VariantNames {
  std::string_view stored;
  std::string_view display;
};

// Row i belongs to the variant with value i, so rows and enumerators must keep the same order; a
// swapped row would compile and store one theme under another's name. Custom comes last, after the
// built-in kinds, and its display text is empty because the name comes from the theme itself.
constexpr std::array<VariantNames, ThemeKind::kBuiltInCount + 1> kNames = {{
    {"SentReferralReward", "Vorn Referral"},
    {"ReceivedReferralReward", "Referred to Vorn"},
    {"Dark", "Dark"},
    {"Light", "Light"},
    {"Dracula", "Dracula"},
    {"SolarizedDark", "Solarized Dark"},
    {"SolarizedLight", "Solarized Light"},
    {"GruvboxDark", "Gruvbox Dark"},
    {"GruvboxLight", "Gruvbox Light"},
    {"JellyFish", "Jellyfish"},
    {"Koi", "Koi"},
    {"Leafy", "Leafy"},
    {"Marble", "Marble"},
    {"PinkCity", "Pink City"},
    {"Snowy", "Snowy"},
    {"DarkCity", "Dark City"},
    {"RedRock", "Red Rock"},
    {"CyberWave", "Cyber Wave"},
    {"WillowDream", "Willow Dream"},
    {"FancyDracula", "Fancy Dracula"},
    {"Custom", ""},
}};

nlohmann::json to_json(const ThemeKind& kind) {
  if (kind.variant() != ThemeKind::Custom) {
    return std::string(variant_name(kind.variant()));
  }
  // nlohmann::json makes an object of a list of pairs that start with text:
  // {"Custom":{"name":"Dark City","path":"/x/dark_city.yaml"}}.
  return {{"Custom",
           {{"name", kind.custom_theme().name}, {"path", kind.custom_theme().path.string()}}}};
}

// Compact; a path that is not UTF-8 gets replacement characters instead of failing the write.
std::string dump(const nlohmann::json& json) { return base::json_text(json); }

base::Result<ThemeKind> read_built_in(std::string_view name) {
  // Accepted on reading only: the kind is written back as "SentReferralReward".
  if (name == "ReferralReward") return ThemeKind(ThemeKind::SentReferralReward);
  // Stops before the Custom row, which a name alone cannot describe.
  for (std::size_t i = 0; i < ThemeKind::kBuiltInCount; ++i) {
    if (kNames[i].stored == name) return ThemeKind(static_cast<ThemeKind::Variant>(i));
  }
  return base::make_error(fmt::format("unknown variant `{}` of ThemeKind", name));
}

base::Result<ThemeKind> read_custom(const base::strict_json::Value& value) {
  namespace json = base::strict_json;
  json::RecordReader record(value, json::RecordReader::Form::kObjectOrArray);
  std::string name;
  std::string path;
  record.required("name", name, json::read_string);
  record.required("path", path, json::read_string);
  // Errors of both fields come out here, so `name` and `path` are used only after this succeeds.
  auto read = record.finish(0);
  if (!read) return tl::unexpected(std::move(read.error()));
  return ThemeKind::custom(std::move(name), std::move(path));
}

}  // namespace

ThemeKind ThemeKind::custom(std::string name, std::filesystem::path path) {
  ThemeKind kind(Custom);
  kind.custom_ = CustomTheme{std::move(name), std::move(path)};
  return kind;
}

std::string_view variant_name(ThemeKind::Variant variant) { return kNames[variant].stored; }

std::string ThemeKind::display_name() const {
  return variant_ == Custom ? custom_.name : std::string(kNames[variant_].display);
}

// Both sides are lowered, so "dark c" finds "Dark City". An empty query matches every theme.
bool ThemeKind::matches(std::string_view query) const {
  return base::lower_case(display_name()).find(base::lower_case(query)) != std::string::npos;
}

// Two custom themes of the same name from different files are different kinds.
bool operator==(const ThemeKind& a, const ThemeKind& b) {
  if (a.variant_ != b.variant_) return false;
  return a.variant_ != ThemeKind::Custom ||
         (a.custom_.name == b.custom_.name && a.custom_.path == b.custom_.path);
}

std::string theme_kind_to_json(const ThemeKind& kind) { return dump(to_json(kind)); }

base::Result<ThemeKind> read_theme_kind(const base::strict_json::Value& value) {
  // An object with the single key "Custom" is taken first, since it carries data; any other value
  // must read as a variant name.
  if (const auto* object = value.object();
      object != nullptr && object->size() == 1 && object->front().key == "Custom") {
    return read_custom(object->front().value);
  }
  auto name = base::strict_json::read_variant_name(value);
  if (!name) return tl::unexpected(std::move(name.error()));
  // The bare word has no name or path to build a custom theme from.
  if (*name == "Custom")
    return base::make_error("invalid type: unit variant, expected a custom theme");
  return read_built_in(*name);
}

std::string selected_system_themes_to_json(const SelectedSystemThemes& themes) {
  // Put together as text to keep "light" first; an nlohmann::json object sorts its keys and would
  // put "dark" before it.
  return R"({"light":)" + dump(to_json(themes.light)) + R"(,"dark":)" + dump(to_json(themes.dark)) +
         "}";
}

base::Result<SelectedSystemThemes> read_selected_system_themes(
    const base::strict_json::Value& value) {
  base::strict_json::RecordReader record(value,
                                         base::strict_json::RecordReader::Form::kObjectOrArray);
  // Both keys are required, so these starting values do not stand in for a missing one.
  SelectedSystemThemes themes{ThemeKind::Light, ThemeKind::Dark};
  record.required("light", themes.light, read_theme_kind);
  record.required("dark", themes.dark, read_theme_kind);
  return record.finish(std::move(themes));
}

}  // namespace vorn::theme

std::size_t std::hash<vorn::theme::ThemeKind>::operator()(
    const vorn::theme::ThemeKind& kind) const noexcept {
  // Must agree with operator==: name and path are mixed in only for Custom, where equality looks
  // at them too. Equal paths give equal hash_value() results, so equal kinds hash alike.
  std::size_t seed = kind.variant();
  if (kind.variant() == vorn::theme::ThemeKind::Custom) {
    seed ^= std::hash<std::string>()(kind.custom_theme().name) + 0x9e3779b9 + (seed << 6);
    seed ^= std::filesystem::hash_value(kind.custom_theme().path) + 0x9e3779b9 + (seed << 6);
  }
  return seed;
}
