#pragma once

#include <string>
#include <vector>

#include "app/services/server/server_api.h"
#include "app/services/server/shared_block.h"
#include "base/error.h"

namespace vorn::server {

// The service's shared blocks of the signed-in user. Each blocks for one request: call them in
// background tasks.

// Publishes the block; returns its web link.
base::Result<std::string> save_block(const ServerApi& api, const block::Block& block);
// The user's shared blocks in the service's order; unreadable items are left out.
base::Result<std::vector<block::Block>> blocks_owned_by_user(const ServerApi& api);
base::Result<void> unshare_block(const ServerApi& api, std::string id);

}  // namespace vorn::server
