/*
 * Turns one JSON item of a listing into a Block in three steps: read the four strings, require all
 * of them, then parse the two times. The first step that fails decides the error.
 */
#include "app/services/server/shared_block.h"

#include "app/services/server/graphql_member.h"

namespace vorn::server::block {

base::Result<Block> block_from_listing(const nlohmann::json& item) {
  auto id = graphql_string(item, "id");
  auto started = graphql_string(item, "timeStartedTerm");
  auto completed = graphql_string(item, "timeCompletedTerm");
  auto command = graphql_string(item, "command");
  // Each read is a result around an optional: an error here means an unusable member, while a null
  // one arrives as an empty optional and is caught by the next check.
  for (const auto* read : {&id, &started, &completed, &command}) {
    if (!*read) {
      return tl::unexpected(read->error());
    }
  }
  if (!*id || !*started || !*completed || !*command) {
    return base::make_error("missing id, time_completed_term fields, or command");
  }
  auto started_time = parse_rfc3339(**started);
  if (!started_time) {
    return tl::unexpected(std::move(started_time.error()));
  }
  auto completed_time = parse_rfc3339(**completed);
  if (!completed_time) {
    return tl::unexpected(std::move(completed_time.error()));
  }
  // The output, styled text and pty fields stay empty, as the listing query does not ask for them.
  return Block{.id = std::move(*id),
               .command = std::move(**command),
               .output = {},
               .stylized_command = {},
               .stylized_output = {},
               .pwd = std::nullopt,
               .time_started_pty = std::nullopt,
               .time_completed_pty = std::nullopt,
               .time_started_term = *started_time,
               .time_completed_term = *completed_time};
}

}  // namespace vorn::server::block
