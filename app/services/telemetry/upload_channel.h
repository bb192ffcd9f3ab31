#pragma once

namespace vorn::telemetry {

// False on the internal release channels unless the sandbox flag is on: nothing is uploaded
// from there.
bool channel_allows_upload();

}  // namespace vorn::telemetry
