/*
 * Maps the state of a link request to the text, colour and button of the dialog's footer, as a
 * pure function that the renderer calls whenever it draws.
 */
#include "app/workspace/share_modal/share_footer.h"

namespace vorn::share_modal {

ShareFooter share_footer(const ShareRequestState& state, bool service_configured) {
  namespace sr = share_request;
  namespace a = share_modal_action;
  // Checked before the state, so without a service even a finished request shows no link and no
  // working button.
  if (!service_configured) {
    return {"This build has no service to share blocks with.", true, "Create and Copy Link",
            std::nullopt};
  }
  return std::visit(
      [](const auto& value) -> ShareFooter {
        using S = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<S, sr::NotStarted>) {
          return {std::nullopt, false, "Create and Copy Link", a::GenerateAndCopyLink{}};
        } else if constexpr (std::is_same_v<S, sr::Pending>) {
          return {"creating link...", false, "Pending", std::nullopt};
        } else if constexpr (std::is_same_v<S, sr::Failed>) {
          return {"Error: request failed", false, "Try again", a::GenerateAndCopyLink{}};
        } else {
          // Only Succeeded reaches this branch; a new state without a link member would fail to
          // compile here.
          return {value.link, true, "Copy Link", a::Copy{}};
        }
      },
      state);
}

}  // namespace vorn::share_modal
