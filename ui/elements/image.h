#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "ui/assets/downloads.h"
#include "ui/elements/element.h"

namespace vuvodo {

// A picture file or asset, scaled keeping its aspect ratio and centred in all the room it is
// given.
class Image final : public SizedElement {
 public:
  explicit Image(std::string path) : path_(std::move(path)) {}

  // Without fit the picture fills the box, cropped (or, keeping the source size, overflowing).
  Image&& with_fit(bool fit) && {
    fit_ = fit;
    return std::move(*this);
  }
  // Decodes the file once and lets the renderer scale it, instead of resampling per size.
  Image&& with_keep_source_size(bool keep) && {
    keep_source_size_ = keep;
    return std::move(*this);
  }
  Image&& with_opacity(float opacity) && {
    opacity_ = opacity;
    return std::move(*this);
  }

  // The picture at `url`, kept in `directory` under the URL's last path segment. A file left
  // there earlier is used as it is; otherwise it is fetched in the background and the image
  // stays empty until it lands. Nothing for a URL without a usable file name. The directory
  // must be one of the asset cache's directories for the file to be drawn.
  static std::optional<Image> from_url(std::string_view url, const std::filesystem::path& directory,
                                       assets::Downloads& downloads);

  const std::string& path() const { return path_; }

  Vector2F layout(SizeConstraint constraint, LayoutContext& cx, const AppContext& app) override;
  void paint(Vector2F origin, PaintContext& cx, const AppContext& app) override;
  bool dispatch_event(const DispatchedEvent& /*event*/, EventContext& /*cx*/,
                      const AppContext& /*app*/) override {
    return false;
  }

 private:
  std::string path_;
  bool fit_ = true;
  bool keep_source_size_ = false;
  float opacity_ = 1;
};

}  // namespace vuvodo
