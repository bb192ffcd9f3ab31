/*
 * Gives the GLSL text of two programs that draw quads placed in pixels, one for rounded boxes and
 * shadows, the other for textured quads. In both, the vertex stage finds its corner from
 * gl_VertexID, turns pixels into clip space through viewport_size and hands the record's fields
 * on, and the fragment stage settles colour and alpha. Values pass between the stages by name and
 * type, so a change on one side needs the same change in its partner. All four vertices of a quad
 * repeat the record, so flat values come out the same whichever vertex supplies them.
 */
#include "ui/platform/linux/renderer/shader_sources.h"

namespace vuvodo::linux_platform {

// quad_corner() turns ids 0, 1, 2, 3 into (0,0), (1,0), (0,1), (1,1) from the low two bits, so
// each quad's first vertex must sit at a multiple of four. With origin (10,20), size (100,50), a
// visible shadow colour and sigma 4, grow is 12 and the quad starts at (-2,8) and spans 124 by 74
// pixels. rect_origin and rect_size keep the ungrown box, since the fragment stage measures from
// its real edges. Pixel y runs downward and clip y upward, hence -clip.y: pixel (0,0) lands at
// (-1,1), the top left.
const char* const rect_vertex_shader = R"(#version 330 core
layout(location = 1) in vec4 origin_size;
layout(location = 2) in vec4 radii_borders_tr;   // radius top, radius bottom, border top, right
layout(location = 3) in vec4 borders_bl_bg_start; // border bottom, left, background start
layout(location = 4) in vec2 background_end;
layout(location = 5) in vec4 background_start_color;
layout(location = 6) in vec4 background_end_color;
layout(location = 7) in vec4 border_points;
layout(location = 8) in vec4 border_start_color;
layout(location = 9) in vec4 border_end_color;
layout(location = 10) in vec2 drop_shadow_offsets_in;
layout(location = 11) in vec4 drop_shadow_color_in;
layout(location = 12) in vec2 drop_shadow_sigma_padding;

uniform vec2 viewport_size;

// Each quad is four vertices that carry its whole record; the vertex's place among them gives
// its corner.
vec2 quad_corner() { return vec2(gl_VertexID & 1, (gl_VertexID >> 1) & 1); }

out vec2 pixel_position;
flat out vec2 rect_origin;
flat out vec2 rect_size;
flat out vec2 rect_center;
flat out vec2 rect_corner;
flat out float border_top;
flat out float border_right;
flat out float border_bottom;
flat out float border_left;
flat out float corner_radius_top;
flat out float corner_radius_bottom;
flat out vec4 background_points;
flat out vec4 background_colors[2];
flat out vec4 border_points_out;
flat out vec4 border_colors[2];
flat out vec2 drop_shadow_offsets;
flat out vec4 drop_shadow_color;
flat out float drop_shadow_sigma;
flat out float drop_shadow_padding_factor;

void main() {
  vec2 corner = quad_corner();
  vec2 origin = origin_size.xy;
  vec2 size = origin_size.zw;
  // A shadow's blur reaches beyond its box: grow the quad by three sigma on every side.
  float grow = drop_shadow_color_in.a > 0.0 ? 3.0 * drop_shadow_sigma_padding.x : 0.0;
  vec2 quad_origin = origin - vec2(grow);
  vec2 quad_size = size + vec2(2.0 * grow);
  vec2 pixel = quad_origin + corner * quad_size;
  vec2 clip = pixel / viewport_size * 2.0 - 1.0;
  gl_Position = vec4(clip.x, -clip.y, 0.0, 1.0);

  pixel_position = pixel;
  rect_origin = origin;
  rect_size = size;
  rect_center = origin + size * 0.5;
  rect_corner = size * 0.5;
  corner_radius_top = radii_borders_tr.x;
  corner_radius_bottom = radii_borders_tr.y;
  border_top = radii_borders_tr.z;
  border_right = radii_borders_tr.w;
  border_bottom = borders_bl_bg_start.x;
  border_left = borders_bl_bg_start.y;
  background_points = vec4(borders_bl_bg_start.zw, background_end);
  background_colors[0] = background_start_color;
  background_colors[1] = background_end_color;
  border_points_out = border_points;
  border_colors[0] = border_start_color;
  border_colors[1] = border_end_color;
  drop_shadow_offsets = drop_shadow_offsets_in;
  drop_shadow_color = drop_shadow_color_in;
  drop_shadow_sigma = drop_shadow_sigma_padding.x;
  drop_shadow_padding_factor = drop_shadow_sigma_padding.y;
}
)";

// Edges are smoothed over one pixel by clamp(0.5 - d, 0, 1). For half size (50,25) and radius 8, p
// = (50,0) gives q = (8,-17) and distance 0, so coverage 0.5; half a pixel further out it is 0.
// The inner radii shrink by the widest border: radius 8 with border 2 leaves 6. Without a border,
// inner is 1 and the border colour drops out. A gradient whose end points coincide takes its first
// colour. Output rgb is not multiplied by alpha. A DROP_SHADOWS define must come after the
// #version line, which GLSL wants first.
const char* const rect_fragment_shader = R"(#version 330 core
in vec2 pixel_position;
flat in vec2 rect_origin;
flat in vec2 rect_size;
flat in vec2 rect_center;
flat in vec2 rect_corner;
flat in float border_top;
flat in float border_right;
flat in float border_bottom;
flat in float border_left;
flat in float corner_radius_top;
flat in float corner_radius_bottom;
flat in vec4 background_points;
flat in vec4 background_colors[2];
flat in vec4 border_points_out;
flat in vec4 border_colors[2];
flat in vec4 drop_shadow_color;
flat in float drop_shadow_sigma;

out vec4 frag_color;

// Signed distance from p (relative to the box centre) to a box of half size `half_size`
// whose top corners have radius rt and bottom corners rb.
float rounded_box_distance(vec2 p, vec2 half_size, float rt, float rb) {
  float r = p.y < 0.0 ? rt : rb;
  r = min(r, min(half_size.x, half_size.y));
  vec2 q = abs(p) - half_size + vec2(r);
  return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}

vec4 gradient(vec4 points, vec4 colors[2], vec2 fraction) {
  vec2 direction = points.zw - points.xy;
  float len2 = dot(direction, direction);
  float t = len2 > 0.0 ? clamp(dot(fraction - points.xy, direction) / len2, 0.0, 1.0) : 0.0;
  return mix(colors[0], colors[1], t);
}

// erf approximated with exponential and square-root terms.
vec2 erf2(vec2 x) {
  vec2 x2 = x * x;
  const float a = 0.147;
  vec2 e = exp(-x2 * (1.27323954 + a * x2) / (1.0 + a * x2));
  return sign(x) * sqrt(1.0 - e);
}

// Coverage of a Gaussian-blurred rounded box at `point`: the blur is integrated exactly across
// x and sampled across y.
float roundedBoxShadow(vec2 lower, vec2 upper, vec2 point, float sigma, float corner) {
  if (sigma <= 0.0) {
    vec2 half_size = (upper - lower) * 0.5;
    float d = rounded_box_distance(point - (lower + upper) * 0.5, half_size, corner, corner);
    return clamp(0.5 - d, 0.0, 1.0);
  }
  vec2 center = (lower + upper) * 0.5;
  vec2 half_size = (upper - lower) * 0.5;
  vec2 p = point - center;
  float low = p.y - half_size.y;
  float high = p.y + half_size.y;
  float start = clamp(-3.0 * sigma, low, high);
  float end = clamp(3.0 * sigma, low, high);
  float step_size = (end - start) / 4.0;
  float y = start + step_size * 0.5;
  float value = 0.0;
  for (int i = 0; i < 4; i++) {
    float curved = half_size.y - corner - abs(y);
    float inset = curved < 0.0 ? corner - sqrt(max(0.0, corner * corner - curved * curved)) : 0.0;
    float half_width = half_size.x - inset;
    vec2 integral = 0.5 + 0.5 * erf2((p.x + vec2(-half_width, half_width)) * (0.70710678 / sigma));
    float gauss = exp(-(p.y - y) * (p.y - y) / (2.0 * sigma * sigma)) / (2.50662827 * sigma);
    value += (integral.y - integral.x) * gauss * step_size;
    y += step_size;
  }
  return value;
}

vec4 over(vec4 top, vec4 bottom) {
  float a = top.a + bottom.a * (1.0 - top.a);
  vec3 rgb = (top.rgb * top.a + bottom.rgb * bottom.a * (1.0 - top.a)) / max(a, 1e-6);
  return vec4(rgb, a);
}

void main() {
#ifdef DROP_SHADOWS
  float corner = min(corner_radius_top, min(rect_corner.x, rect_corner.y));
  float coverage = roundedBoxShadow(rect_origin, rect_origin + rect_size, pixel_position,
                                    drop_shadow_sigma, corner);
  frag_color = vec4(drop_shadow_color.rgb, drop_shadow_color.a * coverage);
#else
  vec2 p = pixel_position - rect_center;
  float outer = clamp(0.5 - rounded_box_distance(p, rect_corner, corner_radius_top,
                                                  corner_radius_bottom), 0.0, 1.0);
  if (outer <= 0.0) discard;
  vec2 inner_lower = vec2(border_left, border_top);
  vec2 inner_upper = rect_size - vec2(border_right, border_bottom);
  vec2 inner_half = max((inner_upper - inner_lower) * 0.5, vec2(0.0));
  vec2 inner_center = rect_origin + (inner_lower + inner_upper) * 0.5;
  float inset = max(max(border_top, border_bottom), max(border_left, border_right));
  float inner_d = rounded_box_distance(pixel_position - inner_center, inner_half,
                                       max(corner_radius_top - inset, 0.0),
                                       max(corner_radius_bottom - inset, 0.0));
  bool has_border = inset > 0.0;
  float inner = has_border ? clamp(0.5 - inner_d, 0.0, 1.0) : 1.0;
  vec2 fraction = (pixel_position - rect_origin) / rect_size;
  vec4 background = gradient(background_points, background_colors, fraction);
  vec4 border = gradient(border_points_out, border_colors, fraction);
  vec4 color = over(vec4(background.rgb, background.a * inner),
                    vec4(border.rgb, border.a * (1.0 - inner)));
  frag_color = vec4(color.rgb, color.a * outer);
#endif
}
)";

// uv.xy is the texture corner and uv.zw the extent, so uv (0.25,0.5,0.1,0.2) ends at (0.35,0.7).
// fade.x is the x of full opacity and fade.y the x where nothing is left: with fade (100,120),
// pixel x 110 gives (110-120)/(-20) = 0.5. Equal values would divide by zero and so mean no fade.
// Clamping here would bend the ramp: on a quad from x 0 to 200 the corners carry 6 and -4, and
// clamped to 1 and 0 they would stretch the fade across the whole quad.
const char* const glyph_vertex_shader = R"(#version 330 core
layout(location = 1) in vec4 origin_size;
layout(location = 2) in vec4 uv;
layout(location = 3) in vec2 fade;
layout(location = 4) in vec4 color_in;
layout(location = 5) in float opacity_in;

uniform vec2 viewport_size;

// Each quad is four vertices that carry its whole record; the vertex's place among them gives
// its corner.
vec2 quad_corner() { return vec2(gl_VertexID & 1, (gl_VertexID >> 1) & 1); }

out vec2 texture_coordinate;
out float fade_alpha;
flat out vec4 color;
flat out float opacity;

void main() {
  vec2 corner = quad_corner();
  vec2 pixel = origin_size.xy + corner * origin_size.zw;
  vec2 clip = pixel / viewport_size * 2.0 - 1.0;
  gl_Position = vec4(clip.x, -clip.y, 0.0, 1.0);
  texture_coordinate = uv.xy + corner * uv.zw;
  float span = fade.x - fade.y;
  // Linear in x, so interpolation is exact; the fragment stage clamps.
  fade_alpha = span != 0.0 ? (pixel.x - fade.y) / span : 1.0;
  color = color_in;
  opacity = opacity_in;
}
)";

// One program for every texture drawn texel for texel: each program costs a software rasteriser
// tens of milliseconds of compiling on its first draw, and a choice of texel kind per draw costs
// its pixels a select.
const char* const glyph_fragment_shader = R"(#version 330 core
in vec2 texture_coordinate;
in float fade_alpha;
flat in vec4 color;
flat in float opacity;
uniform sampler2D color_texture;
// Colour atlases, images and kept pictures hold colours; mask atlases and icons are drawn in the
// record's colour, at the texels' alpha (a mask atlas reads its one channel as alpha).
uniform bool color_texels;
out vec4 frag_color;

void main() {
  vec4 texel = texture(color_texture, texture_coordinate);
  vec4 shade = color_texels ? texel : vec4(color.rgb, color.a * texel.a);
  frag_color = vec4(shade.rgb, shade.a * clamp(fade_alpha, 0.0, 1.0) * opacity);
}
)";

}  // namespace vuvodo::linux_platform
