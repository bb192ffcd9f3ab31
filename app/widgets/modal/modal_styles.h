#pragma once

#include "app/settings/settings.h"
#include "ui/ui_components/ui_component_styles.h"

namespace vorn::modal {

// The three style records of a modal: the frame, the title bar and the body.
struct ModalStyles {
  vuvodo::ui_components::UiComponentStyles modal;
  vuvodo::ui_components::UiComponentStyles header;
  vuvodo::ui_components::UiComponentStyles body;
};

// A 440 x 480 frame with a 1-pixel outline and 8-pixel corners, a 70-high title bar in the
// interface font at 20, and a 410-high body with 28 of padding.
ModalStyles default_modal_styles(const settings::Settings& settings);

// Whether the styles that follow the settings differ between the two.
bool restyle_needed(const settings::Settings& next, const settings::Settings& previous);

// Recomputes the fields that follow the settings (frame border colour, title colour and font)
// and leaves every other field, owner overrides included, as it was.
void restyle(ModalStyles& styles, const settings::Settings& settings);

}  // namespace vorn::modal
