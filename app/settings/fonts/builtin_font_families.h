#pragma once

#include "base/error.h"
#include "ui/fonts/cache.h"
#include "ui/fonts/font_id.h"

namespace vorn {

// The families the program carries in its own assets.
struct BuiltinFontFamilies {
  // "Hack": terminal and editor text.
  vuvodo::fonts::FamilyId monospace{};
  // "Roboto": interface text.
  vuvodo::fonts::FamilyId ui{};
  // The third family for consumers that ask for it ("Lato").
  vuvodo::fonts::FamilyId rubik{};
};

// Registers the built-in families from the embedded font files and checks that the monospace
// family can be measured. Fails on a missing asset, a family the store cannot register, or a
// monospace face without a measurable 'm'.
base::Result<BuiltinFontFamilies> load_builtin_font_families(vuvodo::fonts::Cache& fonts);

}  // namespace vorn
