#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "app/completion/classify/hir.h"
#include "app/completion/classify/parse_error.h"
#include "base/path.h"
#include "base/span.h"

namespace vorn::completion {

// An argument word as an expression: a variable reference, or the word without outer quotes.
// The error is never set.
std::pair<hir::SpannedExpression, std::optional<ParseError>> parse_arg(
    const base::Spanned<std::string>& word);

// Without one matching pair of outer quotes (double, single or backticks).
std::string trim_quotes(std::string_view text);

// "~" and "~/..." with the home directory in front, then `expand_ndots`.
base::BorrowedOrOwned expand_path(std::string_view text);

// Runs of three or more dots as parent steps: "..." is "../..", ".../x" is "../../x".
base::BorrowedOrOwned expand_ndots(std::string_view text);

// Writes a run of `dots` dots as `expand_ndots` reads it.
void handle_dots_push(std::string& out, uint8_t dots);

}  // namespace vorn::completion
