#pragma once

namespace vorn::workspace {

// What a save in the theme chooser stores: the theme itself, or the light or the dark theme used
// while the theme follows the system's appearance.
enum class ThemeChooserMode { SystemAgnostic, SystemLight, SystemDark };

}  // namespace vorn::workspace
