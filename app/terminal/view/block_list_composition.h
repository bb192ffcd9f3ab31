#pragma once

#include <memory>

#include "app/settings/settings.h"
#include "app/terminal/elements/block_list_element.h"
#include "app/terminal/view/bookmarks.h"
#include "ui/elements/element.h"
#include "ui/elements/scrollable.h"

namespace vorn::terminal {

// The width the scrollbar takes on the right of the block list, whether it shows or not; the
// terminal's size leaves it out.
inline constexpr float kScrollbarGutterWidth =
    10 + vuvodo::Scrollable::kThumbLeftInset + vuvodo::Scrollable::kThumbRightInset;

// What the view hands over for one frame besides the element and the locked list.
struct BlockListFrame {
  float visible_height = 0;  // pixels
  float cell_height = 0;
  const Bookmarks* bookmarks = nullptr;
  vuvodo::ScrollStateHandle scroll_state;
};

// The block list as the view shows it: with a scrollbar while the list is taller than the view
// and with an indicator per bookmark along the right edge, whose hover previews the block. The
// caller holds the model lock for `blocks`.
vuvodo::ElementBox compose_block_list(std::unique_ptr<BlockListElement> element,
                                      const BlockList& blocks, const BlockListFrame& frame,
                                      const settings::Settings& settings);

}  // namespace vorn::terminal
