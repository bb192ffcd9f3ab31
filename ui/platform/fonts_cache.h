#pragma once

namespace vuvodo::fonts {

// The memo of font selection, metrics and glyph lookups, shared by the store, every presenter
// and every platform window. Empty until text layout lands.
class Cache {};

}  // namespace vuvodo::fonts
