/*
 * Draws a Scene with OpenGL in two phases. Encoding walks the layers and flattens them into
 * rect_records_ and glyph_records_, with draws_ listing ranges of these in painting order;
 * submitting uploads both arrays once and replays the draws. draw_scene() repaints everything,
 * while draw_scene_retained() hashes the records into tiles, compares them with the frame kept
 * from last time and repaints just the damaged rectangles, after which present() copies the kept
 * picture to a framebuffer. The phases share those members, so encoding must come before hashing,
 * culling and submitting. A GL context must be current throughout.
 */
#include "ui/platform/linux/renderer/renderer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <string>
#include <utility>

#include "base/fatal.h"
#include "base/logging.h"
#include "ui/platform/linux/renderer/frame_records.h"
#include "ui/platform/linux/renderer/gl_texture.h"
#include "ui/platform/linux/renderer/shader_sources.h"

namespace vuvodo::linux_platform {
namespace {

// The two triangles of a quad over its four corner vertices.
constexpr uint32_t kQuadIndices[6] = {0, 1, 2, 2, 3, 1};
constexpr size_t kCorners = 4;
// Past this many distinct failing glyphs the record starts over.
constexpr size_t kMaxReportedGlyphs = 4096;

// `defines` go right after the source's first line, its #version, which must come first.
GLuint compile(GLenum kind, const char* source, const char* name, const char* defines = "") {
  const char* line_end = std::strchr(source, '\n');
  // The newline counts as part of the version line: for a source starting with "#version 330" and
  // a newline, the length is 13 and the defines start at byte 13. Without any newline it is 0 and
  // the defines come first.
  const size_t version_length = line_end ? static_cast<size_t>(line_end - source) + 1 : 0;
  const std::string full =
      std::string(source, version_length) + defines + std::string(source + version_length);
  const char* text = full.c_str();
  GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    base::fatal(fmt::format("Function '{}' does not compile: {}", name, log));
  }
  return shader;
}

GLuint link(const char* label, const char* vertex_source, const char* vertex_name,
            const char* fragment_source, const char* fragment_name,
            const char* fragment_defines = "") {
  GLuint vertex = compile(GL_VERTEX_SHADER, vertex_source, vertex_name);
  GLuint fragment = compile(GL_FRAGMENT_SHADER, fragment_source, fragment_name, fragment_defines);
  GLuint program = glCreateProgram();
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  glLinkProgram(program);
  // A shader still attached outlives its delete: the driver would keep both compiled shaders
  // beside the linked program.
  glDetachShader(program, vertex);
  glDetachShader(program, fragment);
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetProgramInfoLog(program, sizeof log, nullptr, log);
    base::fatal(fmt::format("Program '{}' does not link: {}", label, log));
  }
  return program;
}

// Core from GL 4.1 and GL ES 2.0; before those an extension has it.
bool driver_can_release_compiler() {
  // epoxy reports a version as ten times the major number plus the minor, so 4.1 is 41.
  return !epoxy_is_desktop_gl() || epoxy_gl_version() >= 41 ||
         epoxy_has_gl_extension("GL_ARB_ES2_compatibility");
}

// Both ends are included: 1 to 12 enables twelve locations.
void enable_attributes(GLuint first_location, GLuint last_location) {
  for (GLuint location = first_location; location <= last_location; ++location) {
    glEnableVertexAttribArray(location);
  }
}

void float_attribute(GLuint location, GLint components, GLsizei stride, size_t offset) {
  glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offset));
}

// The rect records' attributes, pointed at the vertex `first` of the bound vertex buffer.
void point_rect_attributes(size_t first) {
  // Each attribute reads consecutive floats from the named field on, so the four at `origin` also
  // cover the two floats that follow it. Reordering the record's fields therefore changes what the
  // shader receives. `first` counts vertices, not records: record 5 starts at vertex 20.
  constexpr GLsizei kRect = sizeof(PerRectUniforms);
  const size_t base = first * sizeof(PerRectUniforms);
  float_attribute(1, 4, kRect, base + offsetof(PerRectUniforms, origin));
  float_attribute(2, 4, kRect, base + offsetof(PerRectUniforms, corner_radius_top));
  float_attribute(3, 4, kRect, base + offsetof(PerRectUniforms, border_bottom));
  float_attribute(4, 2, kRect, base + offsetof(PerRectUniforms, background_end));
  float_attribute(5, 4, kRect, base + offsetof(PerRectUniforms, background_start_color));
  float_attribute(6, 4, kRect, base + offsetof(PerRectUniforms, background_end_color));
  float_attribute(7, 4, kRect, base + offsetof(PerRectUniforms, border_start));
  float_attribute(8, 4, kRect, base + offsetof(PerRectUniforms, border_start_color));
  float_attribute(9, 4, kRect, base + offsetof(PerRectUniforms, border_end_color));
  float_attribute(10, 2, kRect, base + offsetof(PerRectUniforms, drop_shadow_offsets));
  float_attribute(11, 4, kRect, base + offsetof(PerRectUniforms, drop_shadow_color));
  float_attribute(12, 2, kRect, base + offsetof(PerRectUniforms, drop_shadow_sigma));
}

void point_glyph_attributes(size_t first) {
  // This layout serves glyphs, icons and images alike, and also the single quad that present()
  // draws.
  constexpr GLsizei kGlyph = sizeof(PerGlyphUniforms);
  const size_t base = first * sizeof(PerGlyphUniforms);
  float_attribute(1, 4, kGlyph, base + offsetof(PerGlyphUniforms, origin));
  float_attribute(2, 4, kGlyph, base + offsetof(PerGlyphUniforms, uv_left));
  float_attribute(3, 2, kGlyph, base + offsetof(PerGlyphUniforms, fade_start));
  float_attribute(4, 4, kGlyph, base + offsetof(PerGlyphUniforms, color));
  float_attribute(5, 1, kGlyph, base + offsetof(PerGlyphUniforms, opacity));
}

// The shared quad indices, then the vertex buffer bound for the caller's attributes.
void bind_quads(GLuint vertex_array, GLuint indices, GLuint vertices) {
  // The vertex array goes first because the index buffer binding is stored in whichever one is
  // bound. The GL_ARRAY_BUFFER binding is not stored there; it is picked up by each
  // glVertexAttribPointer call that follows.
  glBindVertexArray(vertex_array);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
  glBindBuffer(GL_ARRAY_BUFFER, vertices);
}

// Grows `buffer` to `bytes` at least, doubling, through a binding no vertex array keeps.
void reserve_buffer(GLuint buffer, size_t& capacity, size_t bytes) {
  if (bytes <= capacity) return;
  // With a capacity of 1000, a need for 1200 gives 2000 and a need for 5000 gives 5000.
  // glBufferData discards the old contents, so the caller has to fill the buffer again. The buffer
  // keeps its name, so vertex arrays that refer to it see the new storage without being set up
  // again.
  capacity = std::max(bytes, 2 * capacity);
  glBindBuffer(GL_COPY_WRITE_BUFFER, buffer);
  glBufferData(GL_COPY_WRITE_BUFFER, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
}

// The whole frame's records in one upload, each once per corner of its quad: a software
// rasteriser runs its whole vertex pipeline once per instance of an instanced draw, so quads are
// plain triangles. Rewriting a buffer that an earlier draw of the same frame reads would make it
// finish everything queued first. The store only grows, so a steady frame allocates nothing.
template <typename Record>
void upload_quads(GLuint buffer, size_t& capacity, const std::vector<Record>& records) {
  // Record i fills vertices 4i to 4i + 3, which is why draws multiply their first record by
  // kCorners.
  const size_t bytes = records.size() * kCorners * sizeof(Record);
  if (bytes == 0) return;
  reserve_buffer(buffer, capacity, bytes);
  // reserve_buffer() binds the buffer only when it grows it, so the binding is made here in any
  // case.
  glBindBuffer(GL_COPY_WRITE_BUFFER, buffer);
  // Invalidating the old contents lets the driver hand out fresh memory rather than wait for draws
  // that still read the previous frame's vertices.
  void* mapped = glMapBufferRange(GL_COPY_WRITE_BUFFER, 0, static_cast<GLsizeiptr>(bytes),
                                  GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_BUFFER_BIT);
  if (!mapped) {
    base::logger("vuvodo::platform::renderer")
        ->error("Unable to map {} bytes of vertices: GL error {:#x}", bytes, glGetError());
    return;
  }
  auto* vertex = static_cast<Record*>(mapped);
  for (const Record& record : records) {
    for (size_t corner = 0; corner < kCorners; ++corner) *vertex++ = record;
  }
  glUnmapBuffer(GL_COPY_WRITE_BUFFER);
}

// Indices for `quads` quads at least in the shared index buffer.
void reserve_quad_indices(GLuint buffer, size_t& capacity, size_t quads) {
  const size_t bytes = quads * sizeof kQuadIndices;
  if (bytes <= capacity) return;
  reserve_buffer(buffer, capacity, bytes);
  // The whole capacity is filled, not just the quads asked for, because the check above looks at
  // capacity alone and later calls will take everything below it as valid.
  std::vector<uint32_t> indices(capacity / sizeof(uint32_t));
  for (size_t i = 0; i < indices.size(); ++i) {
    // Each quad's six indices are shifted by four per quad before it: i = 6 to 11 gives 4, 5, 6,
    // 6, 7, 5.
    indices[i] = static_cast<uint32_t>(i / 6 * kCorners) + kQuadIndices[i % 6];
  }
  // Writes through the binding that reserve_buffer() has just made; the early return above ensures
  // that it did grow the buffer.
  glBufferSubData(GL_COPY_WRITE_BUFFER, 0, static_cast<GLsizeiptr>(capacity), indices.data());
}

std::optional<ScissorRect> intersect(const ScissorRect& a, const ScissorRect& b) {
  const uint64_t left = std::max(a.x, b.x);
  const uint64_t top = std::max(a.y, b.y);
  const uint64_t right = std::min(a.x + a.width, b.x + b.width);
  const uint64_t bottom = std::min(a.y + a.height, b.y + b.height);
  // Rectangles that merely share an edge do not intersect: x 0 with width 10 and x 10 with width 5
  // give left = right = 10. Returning here also keeps the unsigned subtractions below from
  // wrapping.
  if (left >= right || top >= bottom) return std::nullopt;
  return ScissorRect{left, top, right - left, bottom - top};
}

// `rect` (rows from the top) as GL's scissor, whose rows count from the bottom.
void set_scissor(const ScissorRect& rect, Vector2F drawable_size) {
  const auto height = static_cast<int64_t>(drawable_size.y);
  // In a drawable 600 high, a rect at y 100 with height 50 ends at row 150 from the top, so its GL
  // origin is 600 - 150 = 450.
  glScissor(static_cast<GLint>(rect.x),
            static_cast<GLint>(height - static_cast<int64_t>(rect.y + rect.height)),
            static_cast<GLint>(rect.width), static_cast<GLint>(rect.height));
}

// Takes eight bytes at a time and pads a short last word with zeros: 20 bytes make three words,
// the third half empty. The raw bytes count, not the values, so 0.0 and -0.0 hash differently,
// which costs at most a needless repaint. The result depends on the order of the words, and the
// shift carries high bits down into the low ones.
uint64_t hash_words(uint64_t hash, const void* bytes, size_t size) {
  const auto* data = static_cast<const unsigned char*>(bytes);
  for (size_t offset = 0; offset < size; offset += sizeof(uint64_t)) {
    uint64_t word = 0;
    std::memcpy(&word, data + offset, std::min(sizeof word, size - offset));
    hash = (hash ^ word) * 0x100000001b3ull;
    hash ^= hash >> 29;
  }
  return hash;
}

// Whole device pixels; a value that is not finite reaches as far as it can.
int64_t to_pixel(float value, bool round_up) {
  if (std::isnan(value)) {
    return round_up ? std::numeric_limits<int32_t>::max() : std::numeric_limits<int32_t>::min();
  }
  const double whole =
      round_up ? std::ceil(static_cast<double>(value)) : std::floor(static_cast<double>(value));
  // Lower edges round down and upper edges round up, so the box covers each pixel it touches: 10.2
  // becomes 10 or 11, and -0.5 becomes -1 or 0. Clamping to the 32-bit range before the cast keeps
  // infinities and huge values defined.
  return static_cast<int64_t>(std::clamp(whole, -2147483648.0, 2147483647.0));
}

// Indices are read from the start of the buffer, so a draw always uses quads 0 to count - 1. The
// caller selects its records by pointing the attributes at the draw's first vertex beforehand.
void draw_quads(size_t count) {
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * 6), GL_UNSIGNED_INT, nullptr);
}

}  // namespace

// No shader is compiled here: the programs hold just their sources until use() first needs them.
// The vertex arrays can be set up while the buffers are still empty, since attribute pointers
// store a buffer name and an offset.
Renderer::Renderer(std::shared_ptr<fonts::Cache> fonts, fonts::ThinStrokes thin_strokes)
    : rect_program_{"Rects", rect_vertex_shader, "rect_vertex_shader", rect_fragment_shader,
                    "rect_fragment_shader"},
      // Shadows have a program of their own: a software rasteriser would run the blur for every
      // pixel of every box too, shadow or not.
      shadow_program_{"Shadows",
                      rect_vertex_shader,
                      "rect_vertex_shader",
                      rect_fragment_shader,
                      "rect_fragment_shader",
                      "#define DROP_SHADOWS\n"},
      glyph_program_{"Glyphs", glyph_vertex_shader, "glyph_vertex_shader", glyph_fragment_shader,
                     "glyph_fragment_shader"},
      can_release_compiler_(driver_can_release_compiler()),
      glyph_cache_(thin_strokes, std::move(fonts)) {
  glGenBuffers(1, &quad_indices_);
  glGenBuffers(1, &rect_vertices_);
  glGenBuffers(1, &glyph_vertices_);
  glGenBuffers(1, &picture_vertices_);

  glGenVertexArrays(1, &rect_vertex_array_);
  bind_quads(rect_vertex_array_, quad_indices_, rect_vertices_);
  enable_attributes(1, 12);
  point_rect_attributes(0);

  glGenVertexArrays(1, &glyph_vertex_array_);
  bind_quads(glyph_vertex_array_, quad_indices_, glyph_vertices_);
  enable_attributes(1, 5);
  point_glyph_attributes(0);

  glGenVertexArrays(1, &picture_vertex_array_);
  glBindVertexArray(picture_vertex_array_);
  // This vertex array gets no index buffer, as present() draws its four corners as a strip.
  glBindBuffer(GL_ARRAY_BUFFER, picture_vertices_);
  enable_attributes(1, 5);
  point_glyph_attributes(0);
  // Unbinding keeps later element buffer bindings from landing in the picture's vertex array.
  glBindVertexArray(0);
}

Renderer::~Renderer() {
  glDeleteVertexArrays(1, &rect_vertex_array_);
  glDeleteVertexArrays(1, &glyph_vertex_array_);
  glDeleteVertexArrays(1, &picture_vertex_array_);
  const GLuint buffers[] = {quad_indices_, rect_vertices_, glyph_vertices_, picture_vertices_};
  glDeleteBuffers(4, buffers);
  // A program never used was never linked; deleting name 0 does nothing.
  glDeleteProgram(rect_program_.name);
  glDeleteProgram(shadow_program_.name);
  glDeleteProgram(glyph_program_.name);
}

// Makes the program current, linking it the first time, when its name is still 0. The viewport
// size is set on each call because it may differ between targets. A link made from present() sets
// compiler_used_ too, and the next submit_frame() acts on it.
void Renderer::use(Program& program, Vector2F drawable_size) {
  const bool first_use = program.name == 0;
  if (first_use) {
    compiler_used_ = true;
    program.name = link(program.label, program.vertex_source, program.vertex_name,
                        program.fragment_source, program.fragment_name, program.fragment_defines);
    program.viewport_size = glGetUniformLocation(program.name, "viewport_size");
    program.color_texels = glGetUniformLocation(program.name, "color_texels");
  }
  glUseProgram(program.name);
  if (first_use) {
    // A sampler's unit is part of the program's state, so setting it once is enough, but
    // glUniform1i works on the current program and so has to follow glUseProgram. A location of -1
    // means that the program has no such sampler.
    if (GLint sampler = glGetUniformLocation(program.name, "color_texture"); sampler >= 0) {
      glUniform1i(sampler, 0);
    }
  }
  glUniform2f(program.viewport_size, drawable_size.x, drawable_size.y);
}

// Passes true for images, colour atlases and the kept picture, and false for icons and the other
// glyph atlases.
void Renderer::use_glyph_program(bool color_texels, Vector2F drawable_size) {
  use(glyph_program_, drawable_size);
  glUniform1i(glyph_program_.color_texels, color_texels ? 1 : 0);
}

void Renderer::draw_scene(const Scene& scene, Vector2F drawable_size) {
  // The full drawable is the single damage rectangle, so nothing is culled, and the result goes to
  // whatever framebuffer the caller has bound.
  encode_frame(scene, drawable_size);
  submit_frame(drawable_size, {ScissorRect{0, 0, static_cast<uint64_t>(drawable_size.x),
                                           static_cast<uint64_t>(drawable_size.y)}});
}

std::vector<ScissorRect> Renderer::draw_scene_retained(const SharedScene& scene,
                                                       Vector2F drawable_size,
                                                       RetainedFrame& frame) {
  // Remembers the caller's framebuffer, because the frame's own is drawn into below; the last bind
  // puts it back.
  GLint presented = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &presented);
  const Vector2I size{static_cast<int32_t>(drawable_size.x), static_cast<int32_t>(drawable_size.y)};
  frame.bind(size);
  encode_frame(*scene, drawable_size);
  tiles_.reset(size);
  // Hashing has to see the whole frame, so it runs before keep_only_touching() throws records
  // away. Otherwise the next frame would be compared with a partial one.
  hash_frame(tiles_);
  std::vector<ScissorRect> damage = tiles_.damage_since(frame.tiles_);
  // Glyph images the kept picture shows may have been overwritten by others at the same place.
  if (frame.glyph_generation_ != glyph_cache_.generation()) {
    // One rectangle over the whole frame replaces the tile damage. The check comes after
    // encode_frame(), which fetches the glyphs, so an overwrite caused by this very frame is
    // caught too.
    damage = {ScissorRect{0, 0, static_cast<uint64_t>(size.x), static_cast<uint64_t>(size.y)}};
  }
  if (!damage.empty()) {
    keep_only_touching(damage);
    submit_frame(drawable_size, damage);
  }
  // The frame keeps the new tiles, and the old ones become scratch that the next call resets.
  std::swap(frame.tiles_, tiles_);
  // Tile hashes identify bitmaps by address, so the scene holding them stays with the frame. If
  // they were freed, a different bitmap at the same address could pass for unchanged.
  frame.shown_ = scene;
  frame.glyph_generation_ = glyph_cache_.generation();
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(presented));
  return damage;
}

void Renderer::present(const RetainedFrame& frame, GLuint framebuffer) {
  const Vector2F size{static_cast<float>(frame.size_.x), static_cast<float>(frame.size_.y)};
  // The framebuffer stays bound on return and blending stays off; submit_frame() turns blending on
  // again for itself.
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, frame.size_.x, frame.size_.y);
  // Each pixel replaces the one under it, alpha too, as a copy does.
  glDisable(GL_BLEND);
  use_glyph_program(true, size);
  glBindVertexArray(picture_vertex_array_);
  // The quad depends on the size alone, so it is uploaded again only when that changes.
  if (picture_quad_size_ != frame.size_) {
    picture_quad_size_ = frame.size_;
    // Texel rows run from the bottom, the quad's rows from the top; no fade.
    PerGlyphUniforms quad;
    quad.size = {size.x, size.y};
    quad.uv_top = 1;
    quad.uv_width = 1;
    // The top edge samples v = 1 and the bottom edge 1 + (-1) = 0, which turns the picture the
    // right way up.
    quad.uv_height = -1;
    quad.color = {1, 1, 1, 1};
    // The four copies are identical; nothing in the records tells the corners apart, only the
    // vertex number does.
    const PerGlyphUniforms corners[kCorners] = {quad, quad, quad, quad};
    glBindBuffer(GL_COPY_WRITE_BUFFER, picture_vertices_);
    glBufferData(GL_COPY_WRITE_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
  }
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, frame.picture_.name());
  // The four corners as two triangles.
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  glBindVertexArray(0);
}

// Gives the device pixels a record can touch, clipped to its draw's scissor, with right and bottom
// exclusive. hash_frame() and keep_only_touching() both rely on it, so it must cover everything
// the shaders paint: a box too small would leave stale pixels behind.
Renderer::PixelBox Renderer::record_box(const Draw& draw, size_t record) const {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
  if (draw.takes_glyph_records()) {
    // A glyph's origin was floored when its record was made; an image keeps its own.
    const PerGlyphUniforms& quad = glyph_records_[record];
    left = quad.origin.x;
    top = quad.origin.y;
    right = left + quad.size.x;
    bottom = top + quad.size.y;
  } else {
    const PerRectUniforms& rect = rect_records_[record];
    // A shadow's quad reaches three sigma beyond its box.
    const float grow = rect.drop_shadow_color.a > 0 ? 3 * rect.drop_shadow_sigma : 0;
    left = rect.origin.x - grow;
    top = rect.origin.y - grow;
    right = rect.origin.x + rect.size.x + grow;
    bottom = rect.origin.y + rect.size.y + grow;
  }
  // A shadow at x 10.5, 20 wide with sigma 4, grows by 12 to -1.5 and 42.5, which rounds to -2 and
  // 43; a scissor from 0 to 100 leaves 0 to 43. A record wholly outside the scissor yields a box
  // with right at or below left.
  return {
      std::max(to_pixel(left, false), static_cast<int64_t>(draw.scissor.x)),
      std::max(to_pixel(top, false), static_cast<int64_t>(draw.scissor.y)),
      std::min(to_pixel(right, true), static_cast<int64_t>(draw.scissor.x + draw.scissor.width)),
      std::min(to_pixel(bottom, true), static_cast<int64_t>(draw.scissor.y + draw.scissor.height))};
}

void Renderer::hash_frame(DamageTiles& tiles) const {
  for (const Draw& draw : draws_) {
    // Each record's hash starts from its draw's scissor, kind, atlas and image, so an unchanged
    // record still counts as changed when any of these differ.
    uint64_t draw_hash = hash_words(0xcbf29ce484222325ull, &draw.scissor, sizeof draw.scissor);
    // The image enters as an address, not as pixels, so new contents have to arrive in a new
    // bitmap to be noticed.
    const uint64_t identity[3] = {static_cast<uint64_t>(draw.kind), draw.atlas,
                                  reinterpret_cast<uintptr_t>(draw.image)};
    draw_hash = hash_words(draw_hash, identity, sizeof identity);
    for (size_t i = draw.first; i < draw.first + draw.count; ++i) {
      const PixelBox box = record_box(draw, i);
      const uint64_t hash =
          draw.takes_glyph_records()
              ? hash_words(draw_hash, &glyph_records_[i], sizeof(PerGlyphUniforms))
              : hash_words(draw_hash, &rect_records_[i], sizeof(PerRectUniforms));
      tiles.add(box.left, box.top, box.right, box.bottom, hash);
    }
  }
}

// Compacts the record arrays and draws_ in place, dropping records that touch no damaged rectangle
// while keeping the painting order.
void Renderer::keep_only_touching(const std::vector<ScissorRect>& rects) {
  const auto touches = [&rects](const PixelBox& box) {
    return std::any_of(rects.begin(), rects.end(), [&box](const ScissorRect& rect) {
      return box.left < static_cast<int64_t>(rect.x + rect.width) &&
             static_cast<int64_t>(rect.x) < box.right &&
             box.top < static_cast<int64_t>(rect.y + rect.height) &&
             static_cast<int64_t>(rect.y) < box.bottom;
    });
  };
  // Each kind's draws take their records in order, so kept records move only towards the front.
  size_t rects_kept = 0;
  size_t glyphs_kept = 0;
  size_t draws_kept = 0;
  for (const Draw& read : draws_) {
    const bool glyphs = read.takes_glyph_records();
    size_t& kept = glyphs ? glyphs_kept : rects_kept;
    Draw draw = read;
    // Suppose two rect draws hold records 0 to 2 and 3 to 4, and only 1 and 4 touch the damage.
    // The first draw then becomes first 0, count 1, and the second first 1, count 1.
    draw.first = kept;
    for (size_t i = read.first; i < read.first + read.count; ++i) {
      // `kept` never passes i, so a write lands on a record that has already been examined.
      if (!touches(record_box(read, i))) continue;
      if (glyphs) {
        glyph_records_[kept++] = glyph_records_[i];
      } else {
        rect_records_[kept++] = rect_records_[i];
      }
    }
    draw.count = kept - draw.first;
    if (draw.count > 0) draws_[draws_kept++] = draw;
  }
  draws_.resize(draws_kept);
  rect_records_.resize(rects_kept);
  glyph_records_.resize(glyphs_kept);
}

// Rebuilds the three arrays from nothing; clear() keeps their storage for the next frame. The
// draws hold raw pointers to the scene's bitmaps, so the scene has to stay alive until
// submit_frame() is done.
void Renderer::encode_frame(const Scene& scene, Vector2F drawable_size) {
  glyph_cache_.update_config(scene.thin_strokes());
  glyph_cache_.begin_frame();
  draws_.clear();
  rect_records_.clear();
  glyph_records_.clear();
  for (const Layer& layer : scene.layers()) {
    encode_layer(layer, scene.scale_factor(), drawable_size);
  }
}

void Renderer::encode_layer(const Layer& layer, float scale, Vector2F drawable_size) {
  // A layer clipped away entirely adds no records and no draws.
  const auto scissor = layer_scissor(layer.clip_bounds, scale, drawable_size);
  if (!scissor) return;
  Draw draw;
  draw.scissor = *scissor;

  const size_t first_rect = rect_records_.size();
  for (const scene::Rect& rect : layer.rects) push_rect_records(rect, scale, rect_records_);
  // Shadows and boxes take turns in runs, each a draw of its own, so their order stays.
  const auto kind_of = [this](size_t record) {
    return rect_records_[record].drop_shadow_color.a > 0 ? Draw::Kind::Shadows : Draw::Kind::Rects;
  };
  // Each pass takes the longest run of one kind: shadow, shadow, box, shadow makes three draws
  // with counts 2, 1 and 1.
  for (size_t end = first_rect; end < rect_records_.size();) {
    draw.kind = kind_of(end);
    draw.first = end;
    while (end < rect_records_.size() && kind_of(end) == draw.kind) ++end;
    draw.count = end - draw.first;
    draws_.push_back(draw);
  }
  const auto push_image = [&](Draw::Kind kind, const PerGlyphUniforms& record,
                              const SharedBitmap& asset) {
    if (!asset) return;
    // Negative sides count as 0 and so give an empty bitmap, which is skipped. A 100 x 50 bitmap
    // needs 20000 bytes.
    const size_t expected = static_cast<size_t>(std::max(asset->size.x, 0)) *
                            static_cast<size_t>(std::max(asset->size.y, 0)) * 4;
    // A bitmap whose pixels do not match its size would make GL read past them.
    if (expected == 0 || asset->rgba.size() < expected) return;
    draw.kind = kind;
    draw.first = glyph_records_.size();
    // Every picture has a texture of its own, so each one is a draw with a single record.
    draw.count = 1;
    draw.image = asset.get();
    glyph_records_.push_back(record);
    draws_.push_back(draw);
  };
  for (const scene::Image& image : layer.images) {
    push_image(Draw::Kind::Image, image_record(image.bounds, scale, image.opacity, std::nullopt),
               image.asset);
  }
  for (const scene::Icon& icon : layer.icons) {
    push_image(Draw::Kind::Icon, image_record(icon.bounds, scale, icon.opacity, icon.color),
               icon.asset);
  }
  if (!layer.glyphs.empty()) encode_glyphs(layer.glyphs, scale, draw);
}

void Renderer::encode_glyphs(const std::vector<scene::Glyph>& glyphs, float scale,
                             const Draw& layer_draw) {
  // Batches are emptied but not erased, which keeps their storage between layers; the loop at the
  // end skips those that stay empty.
  for (auto& [id, batch] : glyph_batches_) batch.clear();
  for (const scene::Glyph& glyph : glyphs) {
    const uint8_t variant = subpixel_variant(glyph.position.x * scale);
    auto placement = glyph_cache_.get(glyph.glyph_key, variant, scale);
    if (!placement) {
      // Only this glyph is lost; the rest of the layer still draws.
      if (reported_glyphs_.size() >= kMaxReportedGlyphs) reported_glyphs_.clear();
      // insert() reports whether the key is new, so a glyph that fails in frame after frame is
      // logged once until the record starts over.
      if (reported_glyphs_.insert(glyph.glyph_key).second) {
        base::logger("vuvodo::platform::renderer")
            ->error("Unable to get glyph out of glyph cache for glyph {} of font {}: {}",
                    glyph.glyph_key.glyph_id, static_cast<size_t>(glyph.glyph_key.font_id),
                    placement.error().to_string());
      }
      continue;
    }
    // The lookup worked but gave no placement, so there is nothing to draw for this glyph.
    if (!*placement) continue;
    glyph_batches_[(*placement)->texture].push_back(
        glyph_record(glyph, scale, variant, **placement));
  }
  Draw draw = layer_draw;
  draw.kind = Draw::Kind::Glyphs;
  // The layer's draw may still carry its last picture. Clearing the pointer keeps that picture out
  // of the glyphs' hashes, where a change to it would damage the text as well.
  draw.image = nullptr;
  // One draw per atlas texture: glyphs of a layer keep their order within an atlas, but not across
  // atlases.
  for (const auto& [id, batch] : glyph_batches_) {
    if (batch.empty()) continue;
    draw.atlas = id;
    draw.first = glyph_records_.size();
    draw.count = batch.size();
    glyph_records_.insert(glyph_records_.end(), batch.begin(), batch.end());
    draws_.push_back(draw);
  }
}

// Replays draws_ inside `rects`, which must not overlap: a pixel in two of them would be blended
// twice.
void Renderer::submit_frame(Vector2F drawable_size, const std::vector<ScissorRect>& rects) {
  glViewport(0, 0, static_cast<GLsizei>(drawable_size.x), static_cast<GLsizei>(drawable_size.y));
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 1);
  for (const ScissorRect& rect : rects) {
    set_scissor(rect, drawable_size);
    // glClear obeys the scissor, so pixels outside the damaged rectangles keep the earlier
    // picture.
    glClear(GL_COLOR_BUFFER_BIT);
  }
  glEnable(GL_BLEND);
  glBlendEquation(GL_FUNC_ADD);
  // Colours carry straight alpha: at alpha 0.25 a pixel becomes a quarter of the new colour and
  // three quarters of the old.
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glActiveTexture(GL_TEXTURE0);
  upload_quads(rect_vertices_, rect_vertices_capacity_, rect_records_);
  upload_quads(glyph_vertices_, glyph_vertices_capacity_, glyph_records_);
  size_t most_quads = 0;
  // Each draw indexes from quad 0, so the index buffer needs room for the largest draw and not for
  // their sum: draws of 3, 40 and 7 quads need 40, or 960 bytes.
  for (const Draw& draw : draws_) most_quads = std::max(most_quads, draw.count);
  reserve_quad_indices(quad_indices_, quad_indices_capacity_, most_quads);
  std::vector<ScissorRect> visible;
  for (const Draw& draw : draws_) {
    // The rectangles are disjoint, so drawing each in turn keeps every pixel's order of draws.
    visible.clear();
    for (const ScissorRect& rect : rects) {
      if (auto part = intersect(draw.scissor, rect)) visible.push_back(*part);
    }
    if (visible.empty()) continue;
    const auto draw_visible = [&](size_t count) {
      for (const ScissorRect& part : visible) {
        set_scissor(part, drawable_size);
        draw_quads(count);
      }
    };
    switch (draw.kind) {
      case Draw::Kind::Rects:
      case Draw::Kind::Shadows:
        use(draw.kind == Draw::Kind::Shadows ? shadow_program_ : rect_program_, drawable_size);
        glBindVertexArray(rect_vertex_array_);
        // point_rect_attributes() records the buffer bound at this moment, so the bind has to come
        // before it.
        glBindBuffer(GL_ARRAY_BUFFER, rect_vertices_);
        point_rect_attributes(draw.first * kCorners);
        draw_visible(draw.count);
        break;
      case Draw::Kind::Image:
      case Draw::Kind::Icon: {
        use_glyph_program(draw.kind == Draw::Kind::Image, drawable_size);
        glBindVertexArray(glyph_vertex_array_);
        glBindBuffer(GL_ARRAY_BUFFER, glyph_vertices_);
        point_glyph_attributes(draw.first * kCorners);
        // Images are uploaded afresh every frame; nothing of them stays on the GPU.
        GlTexture texture(GL_RGBA8, GL_RGBA, draw.image->size.x, draw.image->size.y,
                          draw.image->rgba.data());
        draw_visible(1);
        break;
      }
      case Draw::Kind::Glyphs: {
        const Atlas& atlas = glyph_cache_.atlas(draw.atlas);
        use_glyph_program(atlas.kind() == AtlasKind::Color, drawable_size);
        glBindVertexArray(glyph_vertex_array_);
        glBindBuffer(GL_ARRAY_BUFFER, glyph_vertices_);
        point_glyph_attributes(draw.first * kCorners);
        glBindTexture(GL_TEXTURE_2D, atlas.texture().name());
        draw_visible(draw.count);
        break;
      }
    }
  }
  // Left on, the test would clip present() and any later clear to the last rectangle set above.
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
  // Every program the frame needs is linked by now. The driver keeps its shader compiler's
  // tables until told it may let them go (7 MB of heap on Mesa); a program first used later
  // builds them again.
  if (std::exchange(compiler_used_, false) && can_release_compiler_) glReleaseShaderCompiler();
}

}  // namespace vuvodo::linux_platform
