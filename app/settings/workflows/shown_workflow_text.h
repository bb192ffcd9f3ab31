#pragma once

#include "app/settings/workflows/workflow.h"

namespace vorn::workflows {

// A workflow written by someone else (a cloned repository, a team mate) may hide what its command
// does behind control characters: all but line breaks and tabs are dropped from every text that is
// shown or inserted. Every line of an inserted text is drawn where it is chosen.
void drop_control_characters(Workflow& workflow);

}  // namespace vorn::workflows
