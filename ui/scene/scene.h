#pragma once

namespace vuvodo {

// One frame's display list, built by a window's presenter and handed to the platform window.
class Scene {
 public:
  explicit Scene(float scale_factor) : scale_factor_(scale_factor) {}

  float scale_factor() const { return scale_factor_; }

 private:
  float scale_factor_;
};

}  // namespace vuvodo
