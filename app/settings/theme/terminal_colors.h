/*
 * Holds the terminal's colours as two sets of eight, and lists the eight names in two tables. One
 * ties each name to a struct member, so a reader can loop over the keys; the other ties it to an
 * enumerator.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "base/enum_names.h"

namespace vorn::theme {

struct Rgb {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

struct AnsiColors {
  Rgb black, red, green, yellow, blue, magenta, cyan, white;

  // The eight colours in their order, black first.
  std::array<Rgb, 8> in_order() const {
    // Black is index 0 and white index 7, the same positions as in AnsiColorIdentifier.
    return {black, red, green, yellow, blue, magenta, cyan, white};
  }
  friend bool operator==(const AnsiColors&, const AnsiColors&) = default;
};

struct TerminalColors {
  AnsiColors normal;
  AnsiColors bright;
  friend bool operator==(const TerminalColors&, const TerminalColors&) = default;
};

// The pointer to member works on any AnsiColors: colors.*member is the colour its key stands for.
struct AnsiColorsField {
  std::string_view key;
  Rgb AnsiColors::*member;
};

// Row order counts for a set written as a list, which is matched by position: the second colour is
// red.
inline constexpr std::array<AnsiColorsField, 8> kAnsiColorsFields = {{
    {"black", &AnsiColors::black},
    {"red", &AnsiColors::red},
    {"green", &AnsiColors::green},
    {"yellow", &AnsiColors::yellow},
    {"blue", &AnsiColors::blue},
    {"magenta", &AnsiColors::magenta},
    {"cyan", &AnsiColors::cyan},
    {"white", &AnsiColors::white},
}};

// One of the eight colours by name; the colour of a tab.
enum class AnsiColorIdentifier { Black, Red, Green, Yellow, Blue, Magenta, Cyan, White };

// Stored forms: the lower-case names.
inline constexpr std::array<base::EnumName<AnsiColorIdentifier>, 8> kAnsiColorIdentifierNames = {{
    {AnsiColorIdentifier::Black, "black"},
    {AnsiColorIdentifier::Red, "red"},
    {AnsiColorIdentifier::Green, "green"},
    {AnsiColorIdentifier::Yellow, "yellow"},
    {AnsiColorIdentifier::Blue, "blue"},
    {AnsiColorIdentifier::Magenta, "magenta"},
    {AnsiColorIdentifier::Cyan, "cyan"},
    {AnsiColorIdentifier::White, "white"},
}};

}  // namespace vorn::theme
