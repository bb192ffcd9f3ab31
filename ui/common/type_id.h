#pragma once

#include <cstdint>
#include <functional>

namespace vuvodo {

// The run-time identifier of a concrete type, compared exactly (no inheritance): the address of
// a per-type tag object, unique within the process.
class TypeId {
 public:
  template <typename T>
  static TypeId of() {
    static const char tag = 0;
    return TypeId(reinterpret_cast<uintptr_t>(&tag));
  }

  uint64_t value() const { return value_; }

  friend bool operator==(TypeId, TypeId) = default;

 private:
  explicit TypeId(uintptr_t value) : value_(value) {}
  uint64_t value_;
};

// A shared reference to an object of a type known only at run time.
class AnyRef {
 public:
  template <typename T>
  static AnyRef of(const T& object) {
    return AnyRef(TypeId::of<T>(), &object);
  }

  TypeId type() const { return type_; }

  // The object as a T, or null when it is of another type.
  template <typename T>
  const T* downcast() const {
    return type_ == TypeId::of<T>() ? static_cast<const T*>(object_) : nullptr;
  }

 private:
  AnyRef(TypeId type, const void* object) : type_(type), object_(object) {}
  TypeId type_;
  const void* object_;
};

// The mutable form of AnyRef.
class AnyMut {
 public:
  template <typename T>
  static AnyMut of(T& object) {
    return AnyMut(TypeId::of<T>(), &object);
  }

  TypeId type() const { return type_; }

  template <typename T>
  T* downcast() const {
    return type_ == TypeId::of<T>() ? static_cast<T*>(object_) : nullptr;
  }

 private:
  AnyMut(TypeId type, void* object) : type_(type), object_(object) {}
  TypeId type_;
  void* object_;
};

}  // namespace vuvodo

template <>
struct std::hash<vuvodo::TypeId> {
  size_t operator()(vuvodo::TypeId id) const noexcept { return std::hash<uint64_t>{}(id.value()); }
};
