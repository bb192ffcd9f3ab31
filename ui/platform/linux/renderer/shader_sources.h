#pragma once

namespace vuvodo::linux_platform {

// GLSL 330 sources. Attribute locations match the record layouts bound in renderer.cc.
extern const char* const rect_vertex_shader;
// Draws the boxes of rect records; with DROP_SHADOWS defined, the shadows of shadow records.
extern const char* const rect_fragment_shader;
extern const char* const glyph_vertex_shader;
// Draws glyphs of either atlas kind, images and icons, and presents kept pictures.
extern const char* const glyph_fragment_shader;

}  // namespace vuvodo::linux_platform
