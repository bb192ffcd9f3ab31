#pragma once

#include <string>
#include <string_view>

namespace vuvodo {

// Headline-style title case for descriptions: "toggle the pane" gives "Toggle the Pane",
// "COPY" gives "Copy". Small words (a, an, the, of, to...) stay lower case except at either
// end; words with capitals inside, paths and addresses are kept as written.
std::string title_case(std::string_view text);

}  // namespace vuvodo
