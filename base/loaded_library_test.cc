/*
 * Loads real symbols from the C library and checks the error texts for an absent library and an
 * absent function.
 */
#include "base/loaded_library.h"

#include <gtest/gtest.h>

#include <cstring>

namespace base {
namespace {

TEST(LoadLibraryTest, FillsEveryFunctionFromTheLibrary) {
  // Taking the type from the declaration gives the slot the exact signature that the loaded
  // address is called through.
  decltype(&std::strlen) length = nullptr;
  decltype(&std::strcmp) compare = nullptr;
  ASSERT_TRUE(load_library("libc.so.6", {{length, "strlen"}, {compare, "strcmp"}}));
  EXPECT_EQ(length("lazy"), 4u);
  EXPECT_LT(compare("a", "b"), 0);
}

TEST(LoadLibraryTest, AMissingLibraryIsNamed) {
  decltype(&std::strlen) length = nullptr;
  auto loaded = load_library("libvorn-absent.so.0", {{length, "strlen"}});
  ASSERT_FALSE(loaded);
  // Only the prefix is compared, because the reason after it comes from the dynamic loader.
  EXPECT_TRUE(loaded.error().message().starts_with("cannot load libvorn-absent.so.0: "))
      << loaded.error().message();
  EXPECT_EQ(length, nullptr);
}

TEST(LoadLibraryTest, AMissingFunctionNamesTheLibraryAndTheFunction) {
  decltype(&std::strlen) length = nullptr;
  decltype(&std::strlen) absent = nullptr;
  auto loaded = load_library("libc.so.6", {{length, "strlen"}, {absent, "vorn_absent_function"}});
  ASSERT_FALSE(loaded);
  EXPECT_EQ(loaded.error().message(), "libc.so.6 has no function vorn_absent_function");
  // A failed lookup returns before `set`, so this slot keeps its null.
  EXPECT_EQ(absent, nullptr);
}

}  // namespace
}  // namespace base
