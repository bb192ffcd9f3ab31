#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "base/enum_names.h"

namespace vorn::app_state {

// The eight ANSI colours a tab can be tinted with.
enum class AnsiColorIdentifier { Black, Red, Green, Yellow, Blue, Magenta, Cyan, White };

// Lower-case names: the stored form.
inline constexpr std::array<base::EnumName<AnsiColorIdentifier>, 8> kAnsiColorNames = {{
    {AnsiColorIdentifier::Black, "black"},
    {AnsiColorIdentifier::Red, "red"},
    {AnsiColorIdentifier::Green, "green"},
    {AnsiColorIdentifier::Yellow, "yellow"},
    {AnsiColorIdentifier::Blue, "blue"},
    {AnsiColorIdentifier::Magenta, "magenta"},
    {AnsiColorIdentifier::Cyan, "cyan"},
    {AnsiColorIdentifier::White, "white"},
}};

// The stored text of a tab colour: a one-document YAML text, "---\nred\n".
std::string tab_color_to_yaml(AnsiColorIdentifier color);

// None unless `text` is a YAML document that holds exactly one of the eight names.
std::optional<AnsiColorIdentifier> tab_color_from_yaml(std::string_view text);

}  // namespace vorn::app_state

template <>
struct fmt::formatter<vorn::app_state::AnsiColorIdentifier>
    : base::EnumNameFormatter<vorn::app_state::kAnsiColorNames> {};
