#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/settings/settings.h"
#include "app/terminal/elements/terminal_action.h"
#include "base/color.h"
#include "ui/elements/element.h"
#include "ui/elements/mouse_state.h"

namespace vorn::terminal {

// Sets the banner's background and how strongly its texts show.
enum class InlineBannerKind {
  Prominent = 0,  // the notifications discovery banner
  Warning = 1,    // the notification error banner; an SSH banner while the wrapper is on
  Quiet = 2,      // an SSH banner while the wrapper is off; a command correction
};

struct InlineBannerTextButton {
  std::string label;
  TerminalAction action;
  vuvodo::MouseStateHandle mouse_state;
  base::ColorU text_color;
};

struct InlineBannerCloseButton {
  TerminalAction action;
  vuvodo::MouseStateHandle mouse_state;
};

struct InlineBannerIcon {
  const char* path;  // a static asset path
  float width_ratio = 1;
};

// What one inline banner shows this frame.
struct InlineBannerContent {
  std::string title;
  std::vector<InlineBannerTextButton> buttons;
  std::optional<InlineBannerCloseButton> close;
  std::optional<InlineBannerIcon> icon;
};

// One banner row between blocks: icon, title and buttons on the kind's background, and a close
// button at the right end when the banner may be closed.
vuvodo::ElementBox render_inline_block_list_banner(InlineBannerKind kind,
                                                   InlineBannerContent content,
                                                   const settings::Settings& settings);

}  // namespace vorn::terminal
