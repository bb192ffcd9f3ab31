#pragma once

namespace base {

// Why a receive returned no value.
enum class RecvError {
  kEmpty,     // nothing waiting (non-blocking receive only)
  kTimedOut,  // the deadline passed first
  kClosed,    // nothing waiting and nothing more can come
  kLagged,    // drop-oldest broadcast: messages were dropped before this receiver took them
};

}  // namespace base
