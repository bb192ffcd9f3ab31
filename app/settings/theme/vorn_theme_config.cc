#include "app/settings/theme/vorn_theme_config.h"

#include "base/fatal.h"

namespace vorn::theme {
namespace {

constexpr TerminalColors kPaletteA = {{{0x61, 0x61, 0x61},
                                       {0xff, 0x82, 0x72},
                                       {0xb4, 0xfa, 0x72},
                                       {0xfe, 0xfd, 0xc2},
                                       {0xa5, 0xd5, 0xfe},
                                       {0xff, 0x8f, 0xfd},
                                       {0xd0, 0xd1, 0xfe},
                                       {0xf1, 0xf1, 0xf1}},
                                      {{0x8e, 0x8e, 0x8e},
                                       {0xff, 0xc4, 0xbd},
                                       {0xd6, 0xfc, 0xb9},
                                       {0xfe, 0xfd, 0xd5},
                                       {0xc1, 0xe3, 0xfe},
                                       {0xff, 0xb1, 0xfe},
                                       {0xe5, 0xe6, 0xfe},
                                       {0xfe, 0xff, 0xff}}};

constexpr TerminalColors kPaletteB = {{{0x21, 0x21, 0x21},
                                       {0xc3, 0x07, 0x71},
                                       {0x10, 0xa7, 0x78},
                                       {0xa8, 0x9c, 0x14},
                                       {0x00, 0x8e, 0xc4},
                                       {0x52, 0x3c, 0x79},
                                       {0x20, 0xa5, 0xba},
                                       {0xe0, 0xe0, 0xe0}},
                                      {{0x21, 0x21, 0x21},
                                       {0xfb, 0x00, 0x7a},
                                       {0x5f, 0xd7, 0xaf},
                                       {0xf3, 0xe4, 0x30},
                                       {0x20, 0xbb, 0xfc},
                                       {0x68, 0x55, 0xde},
                                       {0x4f, 0xb8, 0xcc},
                                       {0xf1, 0xf1, 0xf1}}};

constexpr TerminalColors kPaletteC = {{{0x07, 0x36, 0x42},
                                       {0xdc, 0x32, 0x2f},
                                       {0x85, 0x99, 0x00},
                                       {0xb5, 0x89, 0x00},
                                       {0x26, 0x8b, 0xd2},
                                       {0xd3, 0x36, 0x82},
                                       {0x2a, 0xa1, 0x98},
                                       {0xee, 0xe8, 0xd5}},
                                      {{0x00, 0x2b, 0x36},
                                       {0xcb, 0x4b, 0x16},
                                       {0x58, 0x6e, 0x75},
                                       {0x65, 0x7b, 0x83},
                                       {0x83, 0x94, 0x96},
                                       {0x6c, 0x71, 0xc4},
                                       {0x93, 0xa1, 0xa1},
                                       {0xfd, 0xf6, 0xe3}}};

constexpr TerminalColors kPaletteD = {{{0x00, 0x00, 0x00},
                                       {0xff, 0x55, 0x55},
                                       {0x50, 0xfa, 0x7b},
                                       {0xf1, 0xfa, 0x8c},
                                       {0xbd, 0x93, 0xf9},
                                       {0xff, 0x79, 0xc6},
                                       {0x8b, 0xe9, 0xfd},
                                       {0xbb, 0xbb, 0xbb}},
                                      {{0x55, 0x55, 0x55},
                                       {0xff, 0x55, 0x55},
                                       {0x50, 0xfa, 0x7b},
                                       {0xf1, 0xfa, 0x8c},
                                       {0xca, 0xa9, 0xfa},
                                       {0xff, 0x79, 0xc6},
                                       {0x8b, 0xe9, 0xfd},
                                       {0xff, 0xff, 0xff}}};

constexpr TerminalColors kPaletteE = {{{0x28, 0x28, 0x28},
                                       {0xcc, 0x24, 0x1d},
                                       {0x98, 0x97, 0x1a},
                                       {0xd7, 0x99, 0x21},
                                       {0x45, 0x85, 0x88},
                                       {0xb1, 0x62, 0x86},
                                       {0x68, 0x9d, 0x6a},
                                       {0xa8, 0x99, 0x84}},
                                      {{0x92, 0x83, 0x74},
                                       {0xfb, 0x49, 0x34},
                                       {0xb8, 0xbb, 0x26},
                                       {0xfa, 0xbd, 0x2f},
                                       {0x83, 0xa5, 0x98},
                                       {0xd3, 0x86, 0x9b},
                                       {0x8e, 0xc0, 0x7c},
                                       {0xeb, 0xdb, 0xb2}}};

constexpr TerminalColors kPaletteF = {{{0xfb, 0xf1, 0xc7},
                                       {0xcc, 0x24, 0x1d},
                                       {0x98, 0x97, 0x1a},
                                       {0xd7, 0x99, 0x21},
                                       {0x45, 0x85, 0x88},
                                       {0xb1, 0x62, 0x86},
                                       {0x68, 0x9d, 0x6a},
                                       {0x7c, 0x6f, 0x64}},
                                      {{0x92, 0x83, 0x74},
                                       {0x9d, 0x00, 0x06},
                                       {0x79, 0x74, 0x0e},
                                       {0xb5, 0x76, 0x14},
                                       {0x07, 0x66, 0x78},
                                       {0x8f, 0x3f, 0x71},
                                       {0x42, 0x7b, 0x58},
                                       {0x3c, 0x38, 0x36}}};

CustomDetails pink_city_details() {
  constexpr uint8_t kValues[29] = {0,  12, 90, 60, 40, 20, 30, 0,  10, 20, 30, 3,  40, 30, 20,
                                   30, 10, 25, 20, 70, 10, 40, 10, 5,  90, 95, 10, 8,  50};
  CustomDetails details;
  for (size_t i = 0; i < kCustomDetailsFields.size(); ++i) {
    details.*kCustomDetailsFields[i].member = kValues[i];
  }
  return details;
}

}  // namespace

VornTheme built_in_theme(ThemeKind::Variant kind) {
  switch (kind) {
    case ThemeKind::SentReferralReward:
      return {Solid{{0x33, 0x45, 0x67, 255}},
              Solid{{0xcd, 0x51, 0xff, 255}},
              {0xff, 0xff, 0xff, 255},
              Image{"jpg/sent_referral_reward_bg.jpg", 100, true},
              Darker{},
              kPaletteA};
    case ThemeKind::ReceivedReferralReward:
      return {Solid{{0xff, 0xff, 0xff, 255}},
              Solid{{0xcd, 0x51, 0xff, 255}},
              {0x00, 0x00, 0x00, 255},
              Image{"jpg/received_referral_reward_bg.jpg", 100, true},
              Lighter{},
              kPaletteB};
    case ThemeKind::Dark:
      return {Solid{{0x00, 0x00, 0x00, 255}},
              Solid{{0x00, 0xc2, 0xff, 255}},
              {0xff, 0xff, 0xff, 255},
              std::nullopt,
              Darker{},
              kPaletteA};
    case ThemeKind::Light:
      return {Solid{{0xff, 0xff, 0xff, 255}},
              Solid{{0x00, 0xc2, 0xff, 255}},
              {0x11, 0x11, 0x11, 255},
              std::nullopt,
              Lighter{},
              kPaletteB};
    case ThemeKind::Dracula:
      return {Solid{{0x28, 0x2a, 0x36, 255}},
              Solid{{0xff, 0x79, 0xc6, 255}},
              {0xf8, 0xf8, 0xf2, 255},
              std::nullopt,
              Darker{},
              kPaletteD};
    case ThemeKind::SolarizedDark:
      return {Solid{{0x00, 0x2b, 0x36, 255}},
              Solid{{0xcb, 0x4b, 0x16, 255}},
              {0xf8, 0xf8, 0xf2, 255},
              std::nullopt,
              Darker{},
              kPaletteC};
    case ThemeKind::SolarizedLight:
      return {Solid{{0xfd, 0xf6, 0xe3, 255}},
              Solid{{0x66, 0xb5, 0xa9, 255}},
              {0x58, 0x6e, 0x75, 255},
              std::nullopt,
              Lighter{},
              kPaletteC};
    case ThemeKind::GruvboxDark:
      return {Solid{{0x28, 0x28, 0x28, 255}},
              Solid{{0xfc, 0x80, 0x2d, 255}},
              {0xeb, 0xdb, 0xb2, 255},
              std::nullopt,
              Darker{},
              kPaletteE};
    case ThemeKind::GruvboxLight:
      return {Solid{{0xfb, 0xf1, 0xc7, 255}},
              Solid{{0xad, 0x3b, 0x14, 255}},
              {0x3c, 0x38, 0x36, 255},
              std::nullopt,
              Lighter{},
              kPaletteF};
    case ThemeKind::JellyFish:
      return {Solid{{0x1b, 0x17, 0x18, 255}},
              Solid{{0x00, 0x53, 0x86, 130}},
              {0xff, 0xff, 0xff, 255},
              Image{"jpg/jellyfish_bg.jpg", 30, true},
              Darker{},
              kPaletteA};
    case ThemeKind::Koi:
      return {Solid{{0x21, 0x17, 0x19, 255}},
              Solid{{0xff, 0x31, 0x31, 255}},
              {0xff, 0xff, 0xff, 255},
              Image{"jpg/koi_bg.jpg", 30, true},
              Darker{},
              kPaletteA};
    case ThemeKind::Leafy:
      return {Solid{{0x00, 0x00, 0x00, 255}},
              Solid{{0x55, 0x97, 0x2d, 255}},
              {0xff, 0xff, 0xff, 255},
              Image{"jpg/leafy_bg.jpg", 30, true},
              Darker{},
              kPaletteA};
    case ThemeKind::Marble:
      return {Solid{{0xe3, 0xe3, 0xe3, 255}},
              Solid{{0x58, 0x58, 0x58, 255}},
              {0x00, 0x00, 0x00, 255},
              Image{"jpg/marble_bg.jpg", 50, true},
              Lighter{},
              kPaletteB};
    case ThemeKind::PinkCity:
      return {Solid{{0xfb, 0xef, 0xf6, 255}},
              Solid{{0xe1, 0x00, 0x87, 255}},
              {0x00, 0x00, 0x00, 255},
              Image{"jpg/pink_city_bg.jpg", 40, true},
              pink_city_details(),
              kPaletteB};
    case ThemeKind::Snowy:
      return {VerticalGradient{{0xff, 0xff, 0xff, 255}, {0xde, 0xe6, 0xeb, 255}},
              Solid{{0x64, 0x7e, 0x90, 255}},
              {0x00, 0x00, 0x00, 255},
              Image{"jpg/snowy_bg.jpg", 20, true},
              Lighter{},
              kPaletteB};
    case ThemeKind::DarkCity:
      return {VerticalGradient{{0x0c, 0x25, 0x2d, 255}, {0x0c, 0x2c, 0x35, 255}},
              Solid{{0xe9, 0x07, 0x2d, 255}},
              {0xff, 0xff, 0xff, 255},
              Image{"jpg/dark_city_bg.jpg", 20, true},
              Darker{},
              kPaletteA};
    case ThemeKind::RedRock:
      return {VerticalGradient{{0x34, 0x24, 0x25, 255}, {0x18, 0x22, 0x24, 255}},
              Solid{{0x9f, 0x41, 0x47, 255}},
              {0xff, 0xff, 0xff, 255},
              Image{"jpg/red_rock_bg.jpg", 30, true},
              Darker{},
              kPaletteA};
    case ThemeKind::CyberWave:
      return {VerticalGradient{{0x00, 0x26, 0x33, 255}, {0x00, 0x00, 0x00, 255}},
              HorizontalGradient{{0x00, 0x79, 0x72, 255}, {0x7b, 0x00, 0x8f, 255}},
              {0xff, 0xff, 0xff, 255},
              std::nullopt,
              Darker{},
              kPaletteA};
    case ThemeKind::WillowDream:
      return {VerticalGradient{{0x20, 0x61, 0x69, 255}, {0x02, 0x2f, 0x27, 255}},
              HorizontalGradient{{0xf9, 0xae, 0xa8, 255}, {0xdd, 0x62, 0x58, 255}},
              {0xff, 0xff, 0xff, 255},
              std::nullopt,
              Darker{},
              kPaletteA};
    case ThemeKind::FancyDracula:
      return {VerticalGradient{{0x25, 0x26, 0x30, 255}, {0x3d, 0x3f, 0x4f, 255}},
              HorizontalGradient{{0xbc, 0xa1, 0xf6, 255}, {0xa3, 0xe7, 0xfc, 255}},
              {0xff, 0xff, 0xff, 255},
              std::nullopt,
              Darker{},
              kPaletteD};
    case ThemeKind::Custom:
      return built_in_theme(ThemeKind::Dark);
  }
  base::fatal("Unknown theme kind");
}

VornThemeConfig::VornThemeConfig() {
  for (size_t i = 0; i < ThemeKind::kBuiltInCount; ++i) {
    auto kind = static_cast<ThemeKind::Variant>(i);
    themes_.emplace(kind, built_in_theme(kind));
  }
}

void VornThemeConfig::insert(const ThemeKind& kind, VornTheme theme) {
  themes_.insert_or_assign(kind, std::move(theme));
}

VornTheme VornThemeConfig::theme(const ThemeKind& kind) const {
  auto found = themes_.find(kind);
  return found != themes_.end() ? found->second : built_in_theme(ThemeKind::Dark);
}

}  // namespace vorn::theme
