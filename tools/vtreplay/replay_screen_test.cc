#include "tools/vtreplay/replay_screen.h"

#include <gtest/gtest.h>
