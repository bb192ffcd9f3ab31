#pragma once

#include "base/color.h"

namespace base {

// The WCAG 2.0 contrast ratio of two colours (alpha ignored): 1 or more, symmetric.
float contrast_ratio(base::ColorU a, base::ColorU b);

// The candidate that reads better on `background`; when neither passes 4.5, black or white.
base::ColorU pick_best_foreground_color(base::ColorU background, base::ColorU first,
                                        base::ColorU second);

// `foreground` itself when it reads well on `background`, else a darker or lighter variant
// (or black or white), always with the foreground's alpha.
base::ColorU on_background(base::ColorU foreground, base::ColorU background);

}  // namespace base
