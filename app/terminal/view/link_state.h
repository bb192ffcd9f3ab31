#pragma once

#include <optional>
#include <string>

#include "app/terminal/elements/highlighted_link.h"
#include "app/terminal/elements/latest_value.h"
#include "app/terminal/elements/terminal_action.h"
#include "app/terminal/model/grid/links.h"
#include "app/terminal/view/file_link_worker.h"
#include "app/terminal/view/visible_links.h"
#include "ui/elements/mouse_state.h"

namespace vorn::terminal {

// A hover to look up once the pointer has rested.
struct FindLinkArg {
  WithinModel<Point> point;
  FromEditor from_editor = FromEditor::No;
};

// What the view knows of links: the one under the pointer, the one whose tooltip shows, and
// what makes finding them cheap (the visible screen's URLs, the word last hovered, the path
// search off the main thread).
struct LinkState {
  std::optional<HighlightedLink> link_under_mouse;
  std::optional<HighlightedLink> hovered_link;
  // What the tooltip of the hovered link offers: "Open Link", "Open File" or "Open Folder".
  std::string hovered_link_label;
  vuvodo::MouseStateHandle tooltip_mouse_state;
  std::optional<WithinModel<CellSpan>> cached_fragment;
  VisibleLinks visible_links;
  // Only the newest hover of a burst matters, so one slot is enough.
  LatestValue<FindLinkArg> find_link_requests;
  FileLinkWorker file_link_worker;
};

// The tooltip's label for a link; looks at the filesystem for a file link.
std::string link_tooltip_label(const HighlightedLink& link);

}  // namespace vorn::terminal
