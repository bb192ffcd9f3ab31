/*
 * Demangles a type's name and strips its namespaces, falling back to the mangled name.
 */
#include "ui/common/alternative_name.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace vuvodo {

std::string short_type_name(const std::type_info& type) {
  int status = 0;
  // The demangler allocates the buffer with malloc, so free must release it.
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
  if (status != 0 || demangled == nullptr) return type.name();
  const std::string name(demangled.get());
  // The namespaces end at the last "::" before the template arguments.
  const std::string::size_type qualifier = name.rfind("::", name.find('<'));
  // "a::B<c::D>" gives "B<c::D>"; without a '<' the whole name is searched.
  return qualifier == std::string::npos ? name : name.substr(qualifier + 2);
}

}  // namespace vuvodo
