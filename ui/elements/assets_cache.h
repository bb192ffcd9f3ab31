#pragma once

namespace vuvodo::assets {

// Decoded images and vector graphics, shared by the store and every presenter. Empty until the
// image elements land.
class Cache {};

}  // namespace vuvodo::assets
