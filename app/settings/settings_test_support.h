#pragma once

#include "app/settings/settings.h"
#include "app/settings/user_config/vorn_config.h"

namespace vorn::settings::testing {

// Settings as a first start makes them, with three stand-in font families.
inline Settings default_settings() {
  return Settings::create(
      {vuvodo::fonts::FamilyId{0}, vuvodo::fonts::FamilyId{1}, vuvodo::fonts::FamilyId{2}},
      user_config::VornConfig{});
}

}  // namespace vorn::settings::testing
