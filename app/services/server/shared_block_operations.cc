/*
 * Shares, lists and unshares blocks through ServerApi::graphql_request. Each operation pairs a
 * fixed GraphQL text with its variables, sends it once and reads the member it needs from the
 * returned data. Request errors and wrongly typed members are passed up unchanged, while a null or
 * negative answer gets a message of its own. No state is kept here; the user and the connection
 * belong to the ServerApi passed in.
 */
#include "app/services/server/shared_block_operations.h"

#include "app/services/server/graphql_member.h"
#include "app/services/server/service_url.h"

namespace vorn::server {
namespace {

// GraphQL binds variables by name, so the keys set in save_block must match these exactly,
// including the mix of camel case and underscores. Types without "!" may be null: pwd and the
// three pty values. A test checks the length of this text, so an edit that changes it has to be
// made there too.
constexpr std::string_view kShareBlockQuery =
    "mutation ShareBlock(\n  $command: String!\n  $output: String!\n  $stylizedCommand: String!\n"
    "  $stylizedOutput: String!\n  $pwd: String\n  $time_started_pty: String\n"
    "  $time_completed_pty: String\n  $timezone_offset_secs_pty: Int\n"
    "  $time_started_term: String!\n  $time_completed_term: String!\n"
    "  $timezone_offset_secs_term: Int!\n) {\n  shareBlock(\n    command: $command\n"
    "    output: $output\n    stylizedCommand: $stylizedCommand\n"
    "    stylizedOutput: $stylizedOutput\n    pwd: $pwd\n    timeStartedPty: $time_started_pty\n"
    "    timeCompletedPty: $time_completed_pty\n"
    "    timezoneOffsetSecsPty: $timezone_offset_secs_pty\n"
    "    timeStartedTerm: $time_started_term\n    timeCompletedTerm: $time_completed_term\n"
    "    timezoneOffsetSecsTerm: $timezone_offset_secs_term\n  )\n}\n";
// Selects just the members that block_from_listing requires; dropping one here would make it leave
// out each item.
constexpr std::string_view kGetBlocksForUserQuery =
    "query GetBlocksForUser {\n  user {\n    blocks {\n      id,\n      timeStartedTerm\n"
    "      timeCompletedTerm\n      command\n    }\n  }\n}\n";
constexpr std::string_view kUnshareBlockQuery =
    "mutation UnshareBlock(\n    $id: String!\n) {\n    unshareBlock(blockId: $id)\n}\n";

// Given as failure_prefix, this puts the service's error behind it without quotes: "gone" becomes
// "posting to server failed: gone".
constexpr const char* kSharedBlockFailure = "posting to server failed: ";

// An absent time is sent as an explicit null, so the key is still there. Both branches are spelled
// as JSON values to give the conditional one type.
nlohmann::ordered_json optional_time(const std::optional<OffsetDateTime>& time) {
  return time ? nlohmann::ordered_json(to_rfc3339(*time)) : nlohmann::ordered_json(nullptr);
}

}  // namespace

base::Result<std::string> save_block(const ServerApi& api, const block::Block& block) {
  // An ordered object keeps the order of insertion, so the assignments below also fix the order in
  // the request body.
  nlohmann::ordered_json variables = nlohmann::ordered_json::object();
  variables["command"] = block.command;
  variables["output"] = block.output;
  variables["stylizedCommand"] = block.stylized_command;
  variables["stylizedOutput"] = block.stylized_output;
  variables["pwd"] = block.pwd ? nlohmann::ordered_json(*block.pwd) : nullptr;
  variables["time_started_pty"] = optional_time(block.time_started_pty);
  variables["time_completed_pty"] = optional_time(block.time_completed_pty);
  // The pty offset comes from the start time alone. With a completion time but no start it stays
  // null; a start at +01:00 gives 3600.
  variables["timezone_offset_secs_pty"] =
      block.time_started_pty ? nlohmann::ordered_json(block.time_started_pty->offset.count())
                             : nullptr;
  variables["time_started_term"] = to_rfc3339(block.time_started_term);
  variables["time_completed_term"] = to_rfc3339(block.time_completed_term);
  // In seconds, so +02:00 gives 7200. The start's offset is sent even if the completion time has
  // another one; each time text carries its own as well.
  variables["timezone_offset_secs_term"] = block.time_started_term.offset.count();
  auto data = api.graphql_request({.query = kShareBlockQuery,
                                   .operation_name = "ShareBlock",
                                   .variables = std::move(variables),
                                   .success_text = "SaveBlock request to /graphql succeeded.",
                                   .failure_prefix = kSharedBlockFailure,
                                   .reads_data = true});
  if (!data) {
    return tl::unexpected(std::move(data.error()));
  }
  // Despite the variable's name, the answer is used as a path such as "/block/b1", not as a bare
  // id.
  auto hash = graphql_string(*data, "shareBlock");
  if (!hash) {
    return tl::unexpected(std::move(hash.error()));
  }
  if (!*hash) {
    return base::make_error("missing /hash_id");
  }
  // This can still fail after the service has accepted the request, so an error from here does not
  // mean that nothing was published.
  return service_link(**hash);
}

base::Result<std::vector<block::Block>> blocks_owned_by_user(const ServerApi& api) {
  auto data = api.graphql_request({.query = kGetBlocksForUserQuery,
                                   .operation_name = "GetBlocksForUser",
                                   .variables = nullptr,
                                   .success_text = "",
                                   .failure_prefix = kSharedBlockFailure,
                                   .reads_data = true});
  if (!data) {
    return tl::unexpected(std::move(data.error()));
  }
  auto user = graphql_object(*data, "user");
  if (!user) {
    return tl::unexpected(std::move(user.error()));
  }
  // The result holds a pointer, null when the service sent null; hence the two checks, first for
  // an error and then for a missing value. The same goes for the blocks below.
  if (*user == nullptr) {
    return base::make_error("missing user");
  }
  auto blocks = graphql_array(**user, "blocks");
  if (!blocks) {
    return tl::unexpected(std::move(blocks.error()));
  }
  if (*blocks == nullptr) {
    return base::make_error("missing blocks");
  }
  std::vector<block::Block> out;
  for (const auto& item : **blocks) {
    if (item.is_null()) {
      continue;
    }
    // Three kinds of bad item are treated differently: a null is skipped, an object that does not
    // convert is dropped below, and anything else fails the whole listing. A number, for instance,
    // gives "invalid type: number, expected a block".
    if (!item.is_object()) {
      return base::make_error(fmt::format("invalid type: {}, expected a block", item.type_name()));
    }
    // The conversion error is discarded, so one bad item does not hide the others, and the caller
    // is not told of it.
    if (auto converted = block::block_from_listing(item)) {
      out.push_back(std::move(*converted));
    }
  }
  return out;
}

base::Result<void> unshare_block(const ServerApi& api, std::string id) {
  nlohmann::ordered_json variables = nlohmann::ordered_json::object();
  variables["id"] = std::move(id);
  auto data = api.graphql_request({.query = kUnshareBlockQuery,
                                   .operation_name = "UnshareBlock",
                                   .variables = std::move(variables),
                                   .success_text = "",
                                   .failure_prefix = kSharedBlockFailure,
                                   .reads_data = true});
  if (!data) {
    return tl::unexpected(std::move(data.error()));
  }
  auto unshared = graphql_bool(*data, "unshareBlock");
  if (!unshared) {
    return tl::unexpected(std::move(unshared.error()));
  }
  // A null answer counts as false. A value of another type has already failed above.
  if (!unshared->value_or(false)) {
    return base::make_error("Failed to unshare block");
  }
  return {};
}

}  // namespace vorn::server
