#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>

#include "app/terminal/model/blocks/block_index.h"
#include "app/terminal/model/grid/selection.h"

namespace vorn::terminal {

// A path found in the grid, with what is needed to open it.
struct FileLink {
  std::optional<std::string> working_directory;
  std::string path;
  std::optional<uint64_t> line;
  std::optional<uint64_t> column;
  friend bool operator==(const FileLink&, const FileLink&) = default;
};

// A link in the grid: where it lies, from its start to its end, which is inclusive or not.
struct HighlightedUrl {
  WithinModel<PointRange> range;
  bool end_inclusive = false;
  friend bool operator==(const HighlightedUrl&, const HighlightedUrl&) = default;
};
struct HighlightedFile {
  WithinModel<PointRange> range;
  bool end_inclusive = false;
  FileLink link;
  friend bool operator==(const HighlightedFile&, const HighlightedFile&) = default;
};

// The link under the mouse, or the one whose tooltip is shown.
struct HighlightedLink {
  using Url = HighlightedUrl;
  using File = HighlightedFile;
  std::variant<Url, File> value;
  friend bool operator==(const HighlightedLink&, const HighlightedLink&) = default;
};

}  // namespace vorn::terminal
