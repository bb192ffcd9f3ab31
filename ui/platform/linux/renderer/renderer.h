#pragma once

#include <epoxy/gl.h>

#include <map>
#include <memory>
#include <unordered_set>
#include <vector>

#include "ui/common/geometry.h"
#include "ui/fonts/cache.h"
#include "ui/fonts/thin_strokes.h"
#include "ui/platform/linux/renderer/glyph_cache.h"
#include "ui/platform/linux/renderer/gpu_records.h"
#include "ui/platform/linux/renderer/retained_frame.h"
#include "ui/scene/scene.h"

namespace vuvodo::linux_platform {

// Draws scenes with OpenGL 3.3 core into whatever framebuffer is bound: a window's or an
// offscreen one. Create, use and destroy it with its GL context current.
class Renderer {
 public:
  Renderer(std::shared_ptr<fonts::Cache> fonts, fonts::ThinStrokes thin_strokes);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Clears to opaque black and draws the scene's layers in order; `drawable_size` is the
  // bound framebuffer's size in device pixels.
  void draw_scene(const Scene& scene, Vector2F drawable_size);
  // Draws into `frame` only the parts of the scene that differ from the picture it holds and
  // binds again the framebuffer that was bound; the caller presents the picture from a frame
  // with a framebuffer of its own. Returns the redrawn rectangles.
  std::vector<ScissorRect> draw_scene_retained(const SharedScene& scene, Vector2F drawable_size,
                                               RetainedFrame& frame);
  // Copies the whole picture `frame` holds in a framebuffer of its own into `framebuffer`.
  void present(const RetainedFrame& frame, GLuint framebuffer);

  // The CPU half of drawing: the layers' records and draws, ready to submit. Glyphs missing
  // from the cache are rasterised and uploaded here.
  void encode_frame(const Scene& scene, Vector2F drawable_size);

  GlyphCache& glyph_cache() { return glyph_cache_; }

 private:
  // Linked on first use: a software rasteriser keeps each linked program's compiled code, and
  // many windows never draw a shadow.
  struct Program {
    const char* label;
    const char* vertex_source;
    const char* vertex_name;
    const char* fragment_source;
    const char* fragment_name;
    const char* fragment_defines = "";
    GLuint name = 0;
    GLint viewport_size = -1;
    GLint color_texels = -1;
  };

  // One draw of a quad each over a run of the frame's records, under its layer's scissor.
  struct Draw {
    enum class Kind : uint8_t { Rects, Shadows, Image, Icon, Glyphs };
    Kind kind = Kind::Rects;
    ScissorRect scissor;
    size_t first = 0;
    size_t count = 0;
    const Bitmap* image = nullptr;
    TextureId atlas = 0;
    // Glyphs, images and icons are quads of the glyph program; rects and shadows have their own.
    bool takes_glyph_records() const {
      return kind == Kind::Glyphs || kind == Kind::Image || kind == Kind::Icon;
    }
  };

  void encode_layer(const Layer& layer, float scale, Vector2F drawable_size);
  void encode_glyphs(const std::vector<scene::Glyph>& glyphs, float scale, const Draw& layer_draw);
  // The pixels a record may change: left, top (inclusive), right, bottom (exclusive), within
  // its draw's scissor.
  struct PixelBox {
    int64_t left, top, right, bottom;
  };
  PixelBox record_box(const Draw& draw, size_t record) const;
  // Mixes every record into the tiles its pixels touch.
  void hash_frame(DamageTiles& tiles) const;
  // Drops the records (and draws left empty) that touch none of `rects`: a software rasteriser
  // shades every vertex of a draw however little of it the scissor lets through.
  void keep_only_touching(const std::vector<ScissorRect>& rects);
  // Clears the rectangles and draws the frame's records into them.
  void submit_frame(Vector2F drawable_size, const std::vector<ScissorRect>& rects);
  void use(Program& program, Vector2F drawable_size);
  // The glyph program, reading `color_texels` or coverage from its texture.
  void use_glyph_program(bool color_texels, Vector2F drawable_size);

  Program rect_program_;
  Program shadow_program_;
  Program glyph_program_;
  // A program was linked since the shader compiler was last released.
  bool compiler_used_ = false;
  bool can_release_compiler_;
  GLuint quad_indices_ = 0;
  GLuint rect_vertex_array_ = 0;
  GLuint glyph_vertex_array_ = 0;
  // A glyph record's quad over the whole kept picture, drawn by the glyph program to present it.
  GLuint picture_vertex_array_ = 0;
  GLuint picture_vertices_ = 0;
  Vector2I picture_quad_size_{0, 0};
  // Each record once per corner of its quad.
  GLuint rect_vertices_ = 0;
  GLuint glyph_vertices_ = 0;
  // Bytes allocated in each buffer.
  size_t quad_indices_capacity_ = 0;
  size_t rect_vertices_capacity_ = 0;
  size_t glyph_vertices_capacity_ = 0;
  GlyphCache glyph_cache_;
  // The encoded frame; reused between frames so encoding allocates nothing once warm.
  std::vector<Draw> draws_;
  std::vector<PerRectUniforms> rect_records_;
  std::vector<PerGlyphUniforms> glyph_records_;
  std::map<TextureId, std::vector<PerGlyphUniforms>> glyph_batches_;
  // A glyph that cannot be drawn fails again on every frame: each is reported once.
  std::unordered_set<fonts::GlyphKey, fonts::GlyphKeyHash> reported_glyphs_;
  DamageTiles tiles_;
};

}  // namespace vuvodo::linux_platform
