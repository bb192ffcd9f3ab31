#pragma once

#include <string>
#include <string_view>

namespace vorn::autoupdate {

// Seven characters drawn uniformly from A-Z, a-z and 0-9: a fresh one per check and per
// changelog fetch, sent as the cache-busting query value and naming the download directory.
std::string make_update_id();

// Whether `text` has the form of an update id.
bool is_update_id(std::string_view text);

}  // namespace vorn::autoupdate
