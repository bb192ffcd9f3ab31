# Every library comes from a Debian package that scripts/install-deps.sh installs.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(spdlog REQUIRED)
find_package(tl-expected REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(Boost REQUIRED)
find_package(yaml-cpp REQUIRED)
find_package(JPEG REQUIRED)
find_package(PNG REQUIRED)
find_package(SQLiteCpp REQUIRED)

# Libraries Debian ships with pkg-config files only.
pkg_check_modules(RE2 REQUIRED IMPORTED_TARGET re2)
pkg_check_modules(UTF8PROC REQUIRED IMPORTED_TARGET libutf8proc)
# Internationalised domain names to their ASCII form, for e-mail addresses.
pkg_check_modules(IDN2 REQUIRED IMPORTED_TARGET libidn2)
pkg_check_modules(RSVG REQUIRED IMPORTED_TARGET librsvg-2.0)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(FREETYPE REQUIRED IMPORTED_TARGET freetype2)
pkg_check_modules(HARFBUZZ REQUIRED IMPORTED_TARGET harfbuzz)
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
pkg_check_modules(EPOXY REQUIRED IMPORTED_TARGET epoxy)
pkg_check_modules(LIBPNG REQUIRED IMPORTED_TARGET libpng)
# Key names come from the X server's own keymap, read over an XCB connection of their own.
pkg_check_modules(XKBCOMMON REQUIRED IMPORTED_TARGET xkbcommon xkbcommon-x11 xcb xcb-xkb)

# libunibreak ships no pkg-config file on Debian 12.
find_library(UNIBREAK_LIBRARY unibreak REQUIRED)
pkg_check_modules(LIBGIT2 REQUIRED IMPORTED_TARGET libgit2)
# The updater: Ed25519 signatures and SHA-256, and unpacking the signed release archive.
pkg_check_modules(SODIUM REQUIRED IMPORTED_TARGET libsodium)
pkg_check_modules(LIBARCHIVE REQUIRED IMPORTED_TARGET libarchive)

if(VORN_BUILD_TESTS)
  find_package(GTest REQUIRED)
  # The stand-in for outside services in tests; the product itself speaks libcurl.
  pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
endif()
if(VORN_BUILD_BENCH)
  find_package(benchmark REQUIRED)
endif()

# The Linux platform services: notifications, secrets, hotkeys, clipboard, cursors.
pkg_check_modules(LIBNOTIFY REQUIRED IMPORTED_TARGET libnotify)
pkg_check_modules(LIBSECRET REQUIRED IMPORTED_TARGET libsecret-1)
pkg_check_modules(GIO REQUIRED IMPORTED_TARGET gio-2.0)
# Desktop entries of installed applications (external editors).
pkg_check_modules(GIO_UNIX REQUIRED IMPORTED_TARGET gio-unix-2.0)
pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)

# Libraries that start-up does not need are opened with dlopen on first use (see
# base/loaded_library.h), not linked: the program takes only their headers and compile flags.
foreach(lib RSVG CURL LIBGIT2 LIBNOTIFY LIBSECRET LIBARCHIVE)
  add_library(PkgConfig::${lib}_HEADERS INTERFACE IMPORTED)
  foreach(property INTERFACE_INCLUDE_DIRECTORIES INTERFACE_COMPILE_OPTIONS)
    get_target_property(value PkgConfig::${lib} ${property})
    if(value)
      set_property(TARGET PkgConfig::${lib}_HEADERS PROPERTY ${property} "${value}")
    endif()
  endforeach()
endforeach()
