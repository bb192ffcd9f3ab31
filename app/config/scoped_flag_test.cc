/*
 * Tries `ScopedFlag` against each entry it can find, none, off and on, with both values held.
 */
#include "app/config/scoped_flag.h"

#include <gtest/gtest.h>

#include <string>

namespace vorn::features::testing {
namespace {

TEST(ScopedFlagTest, PutsBackExactlyTheEntryItFound) {
  const FeatureFlag flag = FeatureFlag::TrackBeachballs;
  // Puts the flag back after the test, which writes the table directly below.
  const ScopedFlag outer(flag);
  for (const std::optional<bool> earlier :
       {std::optional<bool>(), std::optional(false), std::optional(true)}) {
    SCOPED_TRACE(earlier ? std::to_string(*earlier) : "no entry");
    if (earlier) {
      FLAG_STATES().insert(flag, *earlier);
    } else {
      FLAG_STATES().erase(flag);
    }
    for (const bool enabled : {false, true}) {
      {
        // The inner block ends this object's life, so the check after it sees the restored entry.
        ScopedFlag held(flag, enabled);
        EXPECT_EQ(FLAG_STATES().get(flag), enabled);
        held.set(!enabled);
        EXPECT_EQ(FLAG_STATES().get(flag), !enabled);
      }
      EXPECT_EQ(FLAG_STATES().get(flag), earlier) << enabled;
    }
    {
      // This constructor only records the entry; the first write comes from `set`.
      ScopedFlag held(flag);
      EXPECT_EQ(FLAG_STATES().get(flag), earlier) << "left as it was until set";
      held.set(true);
    }
    EXPECT_EQ(FLAG_STATES().get(flag), earlier);
  }
}

}  // namespace
}  // namespace vorn::features::testing
