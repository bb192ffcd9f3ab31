#pragma once

#include <filesystem>
#include <optional>

#include "app/settings/theme/vorn_theme.h"
#include "ui/elements/element.h"
#include "ui/fonts/font_id.h"

namespace vorn::workspace {

// A small picture of a terminal in `theme`: a finished "ls" with coloured output, the block
// separator and the cursor line, over the theme's background and picture. 156 × 90 at scale 1;
// every length is multiplied by `scale`. Pictures that are files are looked up in `themes_dir`.
vuvodo::ElementBox render_theme_preview(const theme::VornTheme& theme,
                                        vuvodo::fonts::FamilyId font_family,
                                        std::optional<float> scale,
                                        const std::filesystem::path& themes_dir);

}  // namespace vorn::workspace
