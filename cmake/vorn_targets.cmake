# g++ 12's leak checker misreads the dynamic TLS blocks of some dlopened libraries (the GL
# driver, librsvg) and, depending on memory layout, crashes at exit; not recording them keeps
# every other root (static TLS included) scanned. Every test runs with it, and so does every
# copy of the program an end-to-end test starts, which inherits it.
set(VORN_TEST_ENVIRONMENT "LSAN_OPTIONS=intercept_tls_get_addr=0")

# A unity build compiles a few sources as one. Xlib's headers define macros (None, Bool,
# Always, ...) that break whatever follows them, so a source that includes them, itself or
# through epoxy's GLX header, compiles alone.
function(vorn_compile_x11_sources_alone)
  foreach(src IN LISTS ARGN)
    file(STRINGS "${src}" x11_includes REGEX "#include <(X11/|SDL2?/SDL_syswm\\.h|SDL_syswm\\.h|epoxy/glx\\.h)")
    if(x11_includes)
      set_source_files_properties("${src}" PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
endfunction()

# One static library per top-level folder. Sources are collected from the listed module
# folders; `*_test.cc` files go to the library's test executable instead.
function(vorn_library name)
  cmake_parse_arguments(ARG "" "" "DIRS;LINK" ${ARGN})
  set(sources)
  set(tests)
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB dir_sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${dir}/*.cc")
    foreach(src IN LISTS dir_sources)
      if(src MATCHES "_test\\.cc$")
        list(APPEND tests "${src}")
      else()
        list(APPEND sources "${src}")
      endif()
    endforeach()
  endforeach()
  vorn_compile_x11_sources_alone(${sources})
  if(sources)
    add_library(${name} STATIC ${sources})
    set(scope PUBLIC)
  else()
    # Header-only so far.
    add_library(${name} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(${name} ${scope} "${CMAKE_SOURCE_DIR}")
  target_link_libraries(${name} ${scope} ${ARG_LINK})
  set_property(GLOBAL PROPERTY ${name}_TESTS "${tests}")
endfunction()

# What one test of a program holds at most, as ctest's "memory" resource in units of 128 MiB
# (scripts/run-tests.sh gives a run the memory that is free): a run at many jobs starts no more
# tests at once than fit. Measured on the sanitizer build, where a test of the app that draws a
# window holds up to 1.6 GiB, and one of the others a few hundred MiB at most.
set(VORN_TEST_MEMORY_DEFAULT 2)

# The test executable of a library: its `*_test.cc` files plus any extra sources. RUN_UNDER is
# a command line that each test (and the listing of the tests) runs under; MEMORY what one of
# its tests holds at most (above).
function(vorn_tests name)
  cmake_parse_arguments(ARG "" "MEMORY" "LINK;EXTRA;RUN_UNDER" ${ARGN})
  if(NOT ARG_MEMORY)
    set(ARG_MEMORY ${VORN_TEST_MEMORY_DEFAULT})
  endif()
  if(NOT VORN_BUILD_TESTS)
    return()
  endif()
  get_property(tests GLOBAL PROPERTY ${name}_TESTS)
  if(NOT tests)
    return()
  endif()
  vorn_compile_x11_sources_alone(${tests})
  add_executable(${name}_tests ${tests} ${ARG_EXTRA})
  target_link_libraries(${name}_tests PRIVATE ${name} ${ARG_LINK} GTest::gmock GTest::gtest_main)
  if(ARG_RUN_UNDER)
    set_property(TARGET ${name}_tests PROPERTY CROSSCOMPILING_EMULATOR ${ARG_RUN_UNDER})
  endif()
  gtest_discover_tests(${name}_tests DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300
                       ENVIRONMENT "${VORN_TEST_ENVIRONMENT}" RESOURCE_GROUPS "memory:${ARG_MEMORY}")
endfunction()

# A Google Benchmark program from one file under bench/.
function(vorn_benchmark name)
  cmake_parse_arguments(ARG "" "" "LINK" ${ARGN})
  add_executable(${name} "${CMAKE_SOURCE_DIR}/bench/${name}.cc")
  target_link_libraries(${name} PRIVATE ${ARG_LINK} benchmark::benchmark benchmark::benchmark_main)
endfunction()

# Embeds files into a library: generates OUTPUT (a path under the build tree's `generated/`
# include root) with the table that the library's asset lookup includes. FILES are paths under
# assets/, which are also their asset paths; GENERATED are files made during the build under
# GENERATED_ROOT (their paths there are their asset paths); EXTERNAL entries are
# "asset/path=/absolute/source" for files that come from installed packages (fonts).
function(vorn_embed_assets name)
  cmake_parse_arguments(ARG "" "OUTPUT;GENERATED_ROOT" "FILES;GENERATED;EXTERNAL" ${ARGN})
  set(root "${CMAKE_SOURCE_DIR}/assets")
  set(output "${CMAKE_BINARY_DIR}/generated/${ARG_OUTPUT}")
  set(entries)
  set(inputs)
  foreach(path IN LISTS ARG_FILES)
    list(APPEND entries "${path}=${root}/${path}")
    list(APPEND inputs "${root}/${path}")
  endforeach()
  foreach(path IN LISTS ARG_GENERATED)
    list(APPEND entries "${path}=${ARG_GENERATED_ROOT}/${path}")
    list(APPEND inputs "${ARG_GENERATED_ROOT}/${path}")
  endforeach()
  foreach(entry IN LISTS ARG_EXTERNAL)
    string(REGEX REPLACE "^[^=]*=" "" source "${entry}")
    if(NOT EXISTS "${source}")
      message(FATAL_ERROR "Asset source ${source} is missing: run scripts/install-deps.sh")
    endif()
    list(APPEND entries "${entry}")
    list(APPEND inputs "${source}")
  endforeach()
  # "|" separates the entries on the command line, where ";" would split the argument.
  string(REPLACE ";" "|" files "${entries}")
  add_custom_command(
    OUTPUT "${output}"
    COMMAND "${CMAKE_COMMAND}" -DOUTPUT=${output} "-DENTRIES=${files}"
            -P "${CMAKE_SOURCE_DIR}/cmake/embed_assets.cmake"
    DEPENDS ${inputs} "${CMAKE_SOURCE_DIR}/cmake/embed_assets.cmake"
    COMMENT "Embedding assets into ${name}"
    VERBATIM)
  target_sources(${name} PRIVATE "${output}")
  target_include_directories(${name} PRIVATE "${CMAKE_BINARY_DIR}/generated")
endfunction()
