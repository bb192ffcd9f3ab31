/*
 * Opens librsvg and cairo at run time and collects the functions drawn from both into one table. A
 * caller gets either the whole table or the error of the library that failed, and that outcome is
 * kept for the life of the process.
 */
#include "ui/assets/svg_library.h"

#include "base/loaded_library.h"

namespace vuvodo::assets {
namespace {

base::Result<SvgLibrary> load_svg() {
  SvgLibrary svg{};
  auto rsvg = base::load_library(
      "librsvg-2.so.2",
      {{svg.handle_new_from_data, "rsvg_handle_new_from_data"},
       {svg.handle_get_intrinsic_size_in_pixels, "rsvg_handle_get_intrinsic_size_in_pixels"},
       {svg.handle_get_intrinsic_dimensions, "rsvg_handle_get_intrinsic_dimensions"},
       {svg.handle_render_document, "rsvg_handle_render_document"}});
  // Returning here means cairo is not tried once librsvg has failed, so the stored error is
  // librsvg's.
  if (!rsvg) return tl::unexpected(std::move(rsvg.error()));
  auto cairo = base::load_library("libcairo.so.2",
                                  {{svg.image_surface_create, "cairo_image_surface_create"},
                                   {svg.image_surface_get_data, "cairo_image_surface_get_data"},
                                   {svg.image_surface_get_stride, "cairo_image_surface_get_stride"},
                                   {svg.surface_status, "cairo_surface_status"},
                                   {svg.surface_flush, "cairo_surface_flush"},
                                   {svg.surface_destroy, "cairo_surface_destroy"},
                                   {svg.create, "cairo_create"},
                                   {svg.destroy, "cairo_destroy"}});
  if (!cairo) return tl::unexpected(std::move(cairo.error()));
  // Reached only when both loads succeeded, so callers need not check single entries.
  return svg;
}

}  // namespace

const base::Result<SvgLibrary>& svg_library() {
  // A function's static is made once, and other threads wait for it.
  static const base::Result<SvgLibrary> svg = load_svg();
  // The reference stays valid until static destruction at exit.
  return svg;
}

}  // namespace vuvodo::assets
