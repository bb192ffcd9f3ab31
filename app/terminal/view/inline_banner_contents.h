#pragma once

#include "app/settings/settings.h"
#include "app/terminal/view/inline_banner_row.h"
#include "app/terminal/view/notify_state.h"

namespace vorn::terminal {

// The texts and buttons of each inline banner for this frame. The discovery banner follows the
// notifications mode and, once they are enabled, the answer to the permission request.
InlineBannerContent discovery_banner_content(const DiscoveryBannerShown& banner,
                                             const settings::Settings& settings);
// `permission_lost`: the failed notification was refused permission rather than failing.
InlineBannerContent error_banner_content(const ErrorBannerShown& banner, bool permission_lost,
                                         const settings::Settings& settings);
InlineBannerContent ssh_banner_content(const SSHBannerState& banner,
                                       const settings::Settings& settings);
InlineBannerContent correction_banner_content(const CommandCorrectionBannerState& banner,
                                              const settings::Settings& settings);

inline InlineBannerKind ssh_banner_kind(const SSHBannerState& banner) {
  return banner.ssh_wrapper_on ? InlineBannerKind::Warning : InlineBannerKind::Quiet;
}

}  // namespace vorn::terminal
