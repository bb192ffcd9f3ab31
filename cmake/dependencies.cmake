# Every library comes from a Debian package that scripts/install-deps.sh installs.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(tl-expected REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(Boost REQUIRED)

# Libraries Debian ships with pkg-config files only.
pkg_check_modules(RE2 REQUIRED IMPORTED_TARGET re2)
pkg_check_modules(UTF8PROC REQUIRED IMPORTED_TARGET libutf8proc)
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(HARFBUZZ REQUIRED IMPORTED_TARGET harfbuzz)
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(LIBPNG REQUIRED IMPORTED_TARGET libpng)

# libunibreak ships no pkg-config file on Debian 12.
find_library(UNIBREAK_LIBRARY unibreak REQUIRED)

if(VORN_BUILD_TESTS)
  find_package(GTest REQUIRED)
endif()
if(VORN_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()
