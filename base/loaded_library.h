#pragma once

#include <initializer_list>
#include <type_traits>

#include "base/error.h"

namespace base {

// One function of a shared library and the pointer its address goes to, typed from the
// library's own declaration.
class LibraryFunction {
 public:
  template <typename Function>
  requires std::is_function_v<Function> LibraryFunction(Function*& slot, const char* name)
      : slot_(&slot), name_(name), store_(&store<Function>) {}

  const char* name() const { return name_; }
  void set(void* address) const { store_(slot_, address); }

 private:
  template <typename Function>
  static void store(void* slot, void* address) {
    *static_cast<Function**>(slot) = reinterpret_cast<Function*>(address);
  }

  void* slot_;
  const char* name_;
  void (*store_)(void* slot, void* address);
};

// Opens the shared library `soname` with the dynamic loader and fills every function; fails,
// naming the library and the function, when the library cannot be opened or lacks one. The
// library stays loaded for the rest of the process, since the functions point into it.
// `soname` is a fixed name, never one taken from input: opening a library runs its code.
Result<void> load_library(const char* soname, std::initializer_list<LibraryFunction> functions);

}  // namespace base
