// What a settings change does to the session: colours, block spacing, the bootstrap block, the
// font and the prompt.

#include "app/terminal/view/block_padding.h"
#include "app/terminal/view/terminal_view.h"
#include "base/fatal.h"

namespace vorn::terminal {

void TerminalView::handle_settings_update(const settings::Settings& next,
                                          const settings::Settings& previous, Cx& cx) {
  if (next.theme != previous.theme) {
    // The theme names the sixteen colours; the cube and the grey ramp are fixed.
    model_->lock()->set_colors(Palette(Colors::from(next.theme)));
  }
  if (next.show_bootstrap_block != previous.show_bootstrap_block) {
    model_->lock()->block_list_mut().update_show_bootstrap_block(next.show_bootstrap_block);
  }
  if (block_padding(next.spacing_metrics) != block_padding(previous.spacing_metrics)) {
    model_->lock()->block_list_mut().update_block_padding(block_padding(next.spacing_metrics));
  }
  if (next.monospace_font_family != previous.monospace_font_family) resize_internal(cx);
  if (next.honor_ps1 != previous.honor_ps1) {
    auto model = model_->lock();
    if (model->block_list().blocks().empty()) base::fatal("Blocklist should not be empty");
    model->block_list_mut().set_honor_ps1(next.honor_ps1);
  }
  cx.notify();
}

}  // namespace vorn::terminal
