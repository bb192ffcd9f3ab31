#pragma once

#include <string>
#include <string_view>

#include "base/error.h"

namespace vuvodo::assets {

// Where the framework finds the application's compiled-in files. A miss is an error naming the
// path as it was asked for.
class AssetProvider {
 public:
  virtual ~AssetProvider() = default;
  // The bytes live as long as the provider.
  virtual base::Result<std::string_view> get(std::string_view path) const = 0;
};

}  // namespace vuvodo::assets
