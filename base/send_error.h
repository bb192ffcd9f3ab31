#pragma once

namespace base {

enum class SendError {
  kFull,    // bounded queue full (non-blocking send only)
  kClosed,  // nobody can receive it any more
};

// A value a send could not deliver, handed back to the sender.
template <typename T>
struct Unsent {
  SendError reason;
  T value;
};

}  // namespace base
