#include "app/config/web_pages.h"

#include <fmt/format.h>

#include "app/config/channel_state.h"
#include "base/percent_encoding.h"

namespace vorn::web_pages {

std::string feedback_form_url(const std::optional<std::string>& email) {
  std::string url = fmt::format("{}?vorn_version={}", kFeedbackFormUrl,
                                base::percent_encoded(channel::ChannelState::release_tag()));
  if (email) url += "&email=" + base::percent_encoded(*email);
  return url;
}

}  // namespace vorn::web_pages
