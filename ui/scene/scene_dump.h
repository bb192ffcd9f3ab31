#pragma once

#include <string>

#include "ui/scene/scene.h"

namespace vuvodo {

// The scene as stable text, one line per layer, primitive and covered area, for tests to
// compare.
std::string dump_scene(const Scene& scene);

}  // namespace vuvodo
