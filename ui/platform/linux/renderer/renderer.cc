#include "ui/platform/linux/renderer/renderer.h"

#include <fmt/format.h>

#include <cstddef>
#include <string>

#include "base/fatal.h"
#include "base/logging.h"
#include "ui/platform/linux/renderer/frame_records.h"
#include "ui/platform/linux/renderer/gl_texture.h"
#include "ui/platform/linux/renderer/shader_sources.h"

namespace vuvodo::linux_platform {
namespace {

constexpr float kQuadVertices[8] = {0, 0, 1, 0, 0, 1, 1, 1};
constexpr uint16_t kQuadIndices[6] = {0, 1, 2, 2, 3, 1};

GLuint compile(GLenum kind, const char* source, const char* name) {
  GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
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
            const char* fragment_source, const char* fragment_name) {
  GLuint vertex = compile(GL_VERTEX_SHADER, vertex_source, vertex_name);
  GLuint fragment = compile(GL_FRAGMENT_SHADER, fragment_source, fragment_name);
  GLuint program = glCreateProgram();
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  glLinkProgram(program);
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

void float_attribute(GLuint location, GLint components, GLsizei stride, size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, components, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offset));
  glVertexAttribDivisor(location, 1);
}

void uint_attribute(GLuint location, GLsizei stride, size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribIPointer(location, 1, GL_UNSIGNED_INT, stride,
                         reinterpret_cast<const void*>(offset));
  glVertexAttribDivisor(location, 1);
}

// The shared quad at location 0 and the index buffer, then the instance buffer bound for the
// caller's attributes.
void bind_quad(GLuint vertex_array, GLuint vertices, GLuint indices, GLuint instances) {
  glBindVertexArray(vertex_array);
  glBindBuffer(GL_ARRAY_BUFFER, vertices);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 2 * sizeof(float), nullptr);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
  glBindBuffer(GL_ARRAY_BUFFER, instances);
}

template <typename Record>
void upload_instances(GLuint buffer, const Record* records, size_t count) {
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  // Orphan the old store so the driver need not wait for the previous draw.
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * sizeof(Record)), records,
               GL_STREAM_DRAW);
}

void draw_instances(size_t count) {
  glDrawElementsInstanced(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT, nullptr,
                          static_cast<GLsizei>(count));
}

}  // namespace

Renderer::Renderer(std::shared_ptr<fonts::Cache> fonts, fonts::ThinStrokes thin_strokes)
    : glyph_cache_(thin_strokes, std::move(fonts)) {
  rect_program_.name = link("Rects", rect_vertex_shader, "rect_vertex_shader",
                            rect_fragment_shader, "rect_fragment_shader");
  image_program_.name = link("Images", rect_vertex_shader, "rect_vertex_shader",
                             image_fragment_shader, "image_fragment_shader");
  glyph_program_.name = link("Glyphs", glyph_vertex_shader, "glyph_vertex_shader",
                             glyph_fragment_shader, "glyph_fragment_shader");
  for (Program* program : {&rect_program_, &image_program_, &glyph_program_}) {
    program->viewport_size = glGetUniformLocation(program->name, "viewport_size");
    glUseProgram(program->name);
    if (GLint sampler = glGetUniformLocation(program->name, "color_texture"); sampler >= 0) {
      glUniform1i(sampler, 0);
    }
  }

  glGenBuffers(1, &quad_vertices_);
  glBindBuffer(GL_ARRAY_BUFFER, quad_vertices_);
  glBufferData(GL_ARRAY_BUFFER, sizeof kQuadVertices, kQuadVertices, GL_STATIC_DRAW);
  glGenBuffers(1, &quad_indices_);
  glGenBuffers(1, &rect_instances_);
  glGenBuffers(1, &glyph_instances_);

  constexpr GLsizei kRect = sizeof(PerRectUniforms);
  glGenVertexArrays(1, &rect_vertex_array_);
  bind_quad(rect_vertex_array_, quad_vertices_, quad_indices_, rect_instances_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof kQuadIndices, kQuadIndices, GL_STATIC_DRAW);
  float_attribute(1, 4, kRect, offsetof(PerRectUniforms, origin));
  float_attribute(2, 4, kRect, offsetof(PerRectUniforms, corner_radius_top));
  float_attribute(3, 4, kRect, offsetof(PerRectUniforms, border_bottom));
  float_attribute(4, 2, kRect, offsetof(PerRectUniforms, background_end));
  float_attribute(5, 4, kRect, offsetof(PerRectUniforms, background_start_color));
  float_attribute(6, 4, kRect, offsetof(PerRectUniforms, background_end_color));
  float_attribute(7, 4, kRect, offsetof(PerRectUniforms, border_start));
  float_attribute(8, 4, kRect, offsetof(PerRectUniforms, border_start_color));
  float_attribute(9, 4, kRect, offsetof(PerRectUniforms, border_end_color));
  float_attribute(10, 4, kRect, offsetof(PerRectUniforms, icon_color));
  uint_attribute(11, kRect, offsetof(PerRectUniforms, is_icon));
  float_attribute(12, 2, kRect, offsetof(PerRectUniforms, drop_shadow_offsets));
  float_attribute(13, 4, kRect, offsetof(PerRectUniforms, drop_shadow_color));
  float_attribute(14, 2, kRect, offsetof(PerRectUniforms, drop_shadow_sigma));

  constexpr GLsizei kGlyph = sizeof(PerGlyphUniforms);
  glGenVertexArrays(1, &glyph_vertex_array_);
  bind_quad(glyph_vertex_array_, quad_vertices_, quad_indices_, glyph_instances_);
  float_attribute(1, 4, kGlyph, offsetof(PerGlyphUniforms, origin));
  float_attribute(2, 4, kGlyph, offsetof(PerGlyphUniforms, uv_left));
  float_attribute(3, 2, kGlyph, offsetof(PerGlyphUniforms, fade_start));
  float_attribute(4, 4, kGlyph, offsetof(PerGlyphUniforms, color));
  uint_attribute(5, kGlyph, offsetof(PerGlyphUniforms, is_emoji));
  glBindVertexArray(0);
}

Renderer::~Renderer() {
  glDeleteVertexArrays(1, &rect_vertex_array_);
  glDeleteVertexArrays(1, &glyph_vertex_array_);
  const GLuint buffers[] = {quad_vertices_, quad_indices_, rect_instances_, glyph_instances_};
  glDeleteBuffers(4, buffers);
  glDeleteProgram(rect_program_.name);
  glDeleteProgram(image_program_.name);
  glDeleteProgram(glyph_program_.name);
}

void Renderer::use(const Program& program, Vector2F drawable_size) {
  glUseProgram(program.name);
  glUniform2f(program.viewport_size, drawable_size.x, drawable_size.y);
}

void Renderer::draw_scene(const Scene& scene, Vector2F drawable_size) {
  glyph_cache_.update_config(scene.thin_strokes());
  glyph_cache_.begin_frame();
  glViewport(0, 0, static_cast<GLsizei>(drawable_size.x), static_cast<GLsizei>(drawable_size.y));
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  glEnable(GL_BLEND);
  glBlendEquation(GL_FUNC_ADD);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_SCISSOR_TEST);
  glActiveTexture(GL_TEXTURE0);
  for (const Layer& layer : scene.layers()) draw_layer(layer, scene.scale_factor(), drawable_size);
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
}

void Renderer::draw_layer(const Layer& layer, float scale, Vector2F drawable_size) {
  const auto scissor = layer_scissor(layer.clip_bounds, scale, drawable_size);
  if (!scissor) return;
  // GL counts scissor rows from the bottom of the framebuffer.
  const auto height = static_cast<int64_t>(drawable_size.y);
  glScissor(static_cast<GLint>(scissor->x),
            static_cast<GLint>(height - static_cast<int64_t>(scissor->y + scissor->height)),
            static_cast<GLsizei>(scissor->width), static_cast<GLsizei>(scissor->height));

  if (!layer.rects.empty()) {
    rect_records_.clear();
    for (const scene::Rect& rect : layer.rects) push_rect_records(rect, scale, rect_records_);
    use(rect_program_, drawable_size);
    draw_rects(rect_records_);
  }
  if (!layer.images.empty() || !layer.icons.empty()) {
    use(image_program_, drawable_size);
    for (const scene::Image& image : layer.images) {
      if (image.asset) {
        draw_image_or_icon(image_record(image.bounds, scale, image.opacity, std::nullopt),
                           *image.asset);
      }
    }
    for (const scene::Icon& icon : layer.icons) {
      if (icon.asset) {
        draw_image_or_icon(image_record(icon.bounds, scale, icon.opacity, icon.color),
                           *icon.asset);
      }
    }
  }
  if (!layer.glyphs.empty()) {
    use(glyph_program_, drawable_size);
    draw_glyphs(layer.glyphs, scale);
  }
}

void Renderer::draw_rects(const std::vector<PerRectUniforms>& records) {
  glBindVertexArray(rect_vertex_array_);
  upload_instances(rect_instances_, records.data(), records.size());
  draw_instances(records.size());
}

void Renderer::draw_image_or_icon(const PerRectUniforms& record, const Bitmap& asset) {
  const size_t expected = static_cast<size_t>(std::max(asset.size.x, 0)) *
                          static_cast<size_t>(std::max(asset.size.y, 0)) * 4;
  // A bitmap whose pixels do not match its size would make GL read past them.
  if (expected == 0 || asset.rgba.size() < expected) return;
  glBindVertexArray(rect_vertex_array_);
  upload_instances(rect_instances_, &record, 1);
  GlTexture texture(GL_RGBA8, GL_RGBA, asset.size.x, asset.size.y, asset.rgba.data());
  draw_instances(1);
}

void Renderer::draw_glyphs(const std::vector<scene::Glyph>& glyphs, float scale) {
  for (auto& [id, batch] : glyph_batches_) batch.clear();
  for (const scene::Glyph& glyph : glyphs) {
    const uint8_t variant = subpixel_variant(glyph.position.x * scale);
    auto placement = glyph_cache_.get(glyph.glyph_key, variant, scale);
    if (!placement) {
      // Only this glyph is lost; the rest of the layer still draws.
      base::logger("vuvodo::platform::renderer")
          ->error("Unable to get glyph out of glyph cache for glyph {} of font {}: {}",
                  glyph.glyph_key.glyph_id, static_cast<size_t>(glyph.glyph_key.font_id),
                  placement.error().to_string());
      continue;
    }
    if (!*placement) continue;
    glyph_batches_[(*placement)->texture].push_back(glyph_record(glyph, scale, variant, **placement));
  }
  glBindVertexArray(glyph_vertex_array_);
  for (const auto& [id, batch] : glyph_batches_) {
    if (batch.empty()) continue;
    glBindTexture(GL_TEXTURE_2D, glyph_cache_.atlas(id).texture().name());
    upload_instances(glyph_instances_, batch.data(), batch.size());
    draw_instances(batch.size());
  }
}

}  // namespace vuvodo::linux_platform
