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
  glDrawElementsInstanced(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT, nullptr, static_cast<GLsizei>(count));
}

}  // namespace

Renderer::Renderer(std::shared_ptr<fonts::Cache> fonts, fonts::ThinStrokes thin_strokes)
    : glyph_cache_(thin_strokes, std::move(fonts)) {
  rect_program_.name = link("Rects", rect_vertex_shader, "rect_vertex_shader", rect_fragment_shader,
                            "rect_fragment_shader");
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
  encode_frame(scene, drawable_size);
  submit_frame(drawable_size);
}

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
  const auto scissor = layer_scissor(layer.clip_bounds, scale, drawable_size);
  if (!scissor) return;
  Draw draw;
  const auto height = static_cast<int64_t>(drawable_size.y);
  draw.scissor[0] = static_cast<GLint>(scissor->x);
  draw.scissor[1] = static_cast<GLint>(height - static_cast<int64_t>(scissor->y + scissor->height));
  draw.scissor[2] = static_cast<GLint>(scissor->width);
  draw.scissor[3] = static_cast<GLint>(scissor->height);

  if (!layer.rects.empty()) {
    draw.kind = Draw::Kind::Rects;
    draw.first = rect_records_.size();
    for (const scene::Rect& rect : layer.rects) push_rect_records(rect, scale, rect_records_);
    draw.count = rect_records_.size() - draw.first;
    draws_.push_back(draw);
  }
  const auto push_image = [&](const PerRectUniforms& record, const SharedBitmap& asset) {
    if (!asset) return;
    const size_t expected = static_cast<size_t>(std::max(asset->size.x, 0)) *
                            static_cast<size_t>(std::max(asset->size.y, 0)) * 4;
    // A bitmap whose pixels do not match its size would make GL read past them.
    if (expected == 0 || asset->rgba.size() < expected) return;
    draw.kind = Draw::Kind::Image;
    draw.first = rect_records_.size();
    draw.count = 1;
    draw.image = asset.get();
    rect_records_.push_back(record);
    draws_.push_back(draw);
  };
  for (const scene::Image& image : layer.images) {
    push_image(image_record(image.bounds, scale, image.opacity, std::nullopt), image.asset);
  }
  for (const scene::Icon& icon : layer.icons) {
    push_image(image_record(icon.bounds, scale, icon.opacity, icon.color), icon.asset);
  }
  if (!layer.glyphs.empty()) encode_glyphs(layer.glyphs, scale, draw);
}

void Renderer::encode_glyphs(const std::vector<scene::Glyph>& glyphs, float scale,
                             const Draw& layer_draw) {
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
    glyph_batches_[(*placement)->texture].push_back(
        glyph_record(glyph, scale, variant, **placement));
  }
  Draw draw = layer_draw;
  draw.kind = Draw::Kind::Glyphs;
  draw.image = nullptr;
  for (const auto& [id, batch] : glyph_batches_) {
    if (batch.empty()) continue;
    draw.atlas = id;
    draw.first = glyph_records_.size();
    draw.count = batch.size();
    glyph_records_.insert(glyph_records_.end(), batch.begin(), batch.end());
    draws_.push_back(draw);
  }
}

void Renderer::submit_frame(Vector2F drawable_size) {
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
  for (const Draw& draw : draws_) {
    glScissor(draw.scissor[0], draw.scissor[1], draw.scissor[2], draw.scissor[3]);
    switch (draw.kind) {
      case Draw::Kind::Rects:
        use(rect_program_, drawable_size);
        glBindVertexArray(rect_vertex_array_);
        upload_instances(rect_instances_, rect_records_.data() + draw.first, draw.count);
        draw_instances(draw.count);
        break;
      case Draw::Kind::Image: {
        use(image_program_, drawable_size);
        glBindVertexArray(rect_vertex_array_);
        upload_instances(rect_instances_, rect_records_.data() + draw.first, 1);
        // Images are uploaded afresh every frame; nothing of them stays on the GPU.
        GlTexture texture(GL_RGBA8, GL_RGBA, draw.image->size.x, draw.image->size.y,
                          draw.image->rgba.data());
        draw_instances(1);
        break;
      }
      case Draw::Kind::Glyphs:
        use(glyph_program_, drawable_size);
        glBindVertexArray(glyph_vertex_array_);
        glBindTexture(GL_TEXTURE_2D, glyph_cache_.atlas(draw.atlas).texture().name());
        upload_instances(glyph_instances_, glyph_records_.data() + draw.first, draw.count);
        draw_instances(draw.count);
        break;
    }
  }
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
}

}  // namespace vuvodo::linux_platform
