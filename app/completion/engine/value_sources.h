#pragma once

#include <optional>
#include <string_view>

#include "app/completion/engine/completion_results.h"
#include "app/completion/engine/session_context.h"
#include "app/completion/parser/lite_command.h"
#include "app/completion/registry/command_registry.h"
#include "app/completion/signatures/signature.h"
#include "base/match_type.h"

namespace vorn::completion {

// What value completion needs besides the argument and the typed word.
struct ValueRequest {
  const SessionContext& context;
  base::Matcher matcher;
  std::optional<GeneratorTables> generators;
  // The command's words; generator scripts are built from them.
  const LiteCommand& words;
};

// The argument's values matching the query: its literal values, the directory listings of its
// templates and its generators' output, in the catalogue's order; files and folders when it
// names no source.
CompletionResults complete_argument(const Argument& argument, std::string_view query,
                                    const ValueRequest& request);

}  // namespace vorn::completion
