#pragma once

// For tests: the flag table is process-wide, so a flag a test switches and leaves switched
// reaches every test after it in the same process.

#include <optional>

#include "app/config/feature_flag.h"
#include "app/config/flag_states.h"

namespace vorn::features::testing {

// Holds one flag of `FLAG_STATES()` for its life, then puts back exactly the entry it found:
// a flag that had none is left with none.
class ScopedFlag {
 public:
  // Leaves the flag as it is until `set`.
  explicit ScopedFlag(FeatureFlag flag) : flag_(flag), earlier_(FLAG_STATES().get(flag)) {}
  ScopedFlag(FeatureFlag flag, bool enabled) : ScopedFlag(flag) { set(enabled); }
  ~ScopedFlag() {
    if (earlier_) {
      FLAG_STATES().insert(flag_, *earlier_);
    } else {
      FLAG_STATES().erase(flag_);
    }
  }
  ScopedFlag(const ScopedFlag&) = delete;
  ScopedFlag& operator=(const ScopedFlag&) = delete;

  // For a test that switches the flag again on the way.
  void set(bool enabled) { FLAG_STATES().insert(flag_, enabled); }

 private:
  FeatureFlag flag_;
  std::optional<bool> earlier_;
};

}  // namespace vorn::features::testing
