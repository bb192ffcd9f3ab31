/*
 * Runs the embedded provider through a real image cache: a compiled-in icon comes out at the
 * requested size, and a missing one gives an error that contains its path.
 */
#include "app/config/assets/asset_provider.h"

#include <gtest/gtest.h>

#include "ui/assets/cache.h"

namespace vorn {
namespace {

TEST(EmbeddedAssetProviderTest, TheAssetCacheDrawsCompiledInIconsAndNamesMisses) {
  vuvodo::assets::Cache cache(std::make_unique<EmbeddedAssetProvider>(), {});
  auto icon = cache.image("svg/close.svg", {32, 32}, true, false);
  ASSERT_TRUE(icon) << icon.error().to_string();
  EXPECT_EQ((*icon)->size, (vuvodo::Vector2I{32, 32}));
  auto missing = cache.image("svg/no-such-icon.svg", {32, 32}, true, false);
  ASSERT_FALSE(missing);
  EXPECT_NE(missing.error().to_string().find("svg/no-such-icon.svg"), std::string::npos);
}

}  // namespace
}  // namespace vorn
