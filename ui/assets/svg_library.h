#pragma once

#include <cairo.h>
#include <librsvg/rsvg.h>

#include "base/error.h"

namespace vuvodo::assets {

// The librsvg and cairo functions that SVG assets need. Both are opened on first use rather
// than linked: librsvg brings pango, gdk-pixbuf and libxml2, which slow every start and hold
// megabytes of memory, while the first frame draws no SVG.
struct SvgLibrary {
  decltype(&rsvg_handle_new_from_data) handle_new_from_data;
  decltype(&rsvg_handle_get_intrinsic_size_in_pixels) handle_get_intrinsic_size_in_pixels;
  decltype(&rsvg_handle_get_intrinsic_dimensions) handle_get_intrinsic_dimensions;
  decltype(&rsvg_handle_render_document) handle_render_document;
  decltype(&cairo_image_surface_create) image_surface_create;
  decltype(&cairo_image_surface_get_data) image_surface_get_data;
  decltype(&cairo_image_surface_get_stride) image_surface_get_stride;
  decltype(&cairo_surface_status) surface_status;
  decltype(&cairo_surface_flush) surface_flush;
  decltype(&cairo_surface_destroy) surface_destroy;
  decltype(&cairo_create) create;
  decltype(&cairo_destroy) destroy;
};

// Loaded on the first call from any thread; every later call answers the same, a failure
// included.
const base::Result<SvgLibrary>& svg_library();

}  // namespace vuvodo::assets
