// A key binding's context predicate, as a stored or user-written binding gives it; one that
// parses is evaluated against a context holding a few identifiers and keyed values.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "ui/keymap/context_predicate.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto predicate =
      vuvodo::ContextPredicate::parse(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!predicate) return 0;
  const vuvodo::Context context{{"Terminal", "IMEOpen"}, {{"mode", "vim"}}};
  predicate->eval(context);
  return 0;
}
