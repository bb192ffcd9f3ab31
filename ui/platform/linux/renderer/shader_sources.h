#pragma once

namespace vuvodo::linux_platform {

// GLSL 330 sources. Attribute locations match the record layouts bound in renderer.cc.
extern const char* const rect_vertex_shader;
// Draws the boxes of rect records; with DROP_SHADOWS defined, the shadows of shadow records.
extern const char* const rect_fragment_shader;
extern const char* const image_fragment_shader;
extern const char* const glyph_vertex_shader;
extern const char* const mask_glyph_fragment_shader;
extern const char* const color_glyph_fragment_shader;
// Copies the kept picture's pixels, each to the same place, over the whole viewport.
extern const char* const picture_copy_vertex_shader;
extern const char* const picture_copy_fragment_shader;

}  // namespace vuvodo::linux_platform
