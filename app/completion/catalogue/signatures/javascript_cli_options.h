#pragma once

#include "app/completion/catalogue/signatures/record_parts.h"

// Options that pnpm shares with the other JavaScript command-line tools.
namespace vorn::completion::signatures {

Opt js_filter_option();
Opt js_force_reinstall_option();
Opt js_help_option();
Opt js_json_option();
Opt js_no_git_tag_version_option();
Opt js_offline_option();
Opt js_parallel_option();
Opt js_short_version_option();
Opt js_yes_option();

}  // namespace vorn::completion::signatures
