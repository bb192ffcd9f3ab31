# Writes the build's version stamp, run at every build:
#   cmake -DSOURCE_DIR=<checkout> -DMAJOR=<project major version> -DOUTPUT=<header> -P build_version.cmake
# The stamp is "v<major>.<year>.<month>.<day>.<hour>.<minute>" of the checked-out commit's
# commit time in UTC, and the build number counts the earlier commits of that same minute, so
# every later commit on a branch has a later version. The release channel is added by the
# program. Without git the time of the build stands in. The header is rewritten only when the
# stamp changes, so an unchanged commit recompiles nothing.

find_package(Git QUIET)
set(commit_time "")
if(GIT_FOUND)
  execute_process(
    COMMAND "${GIT_EXECUTABLE}" -C "${SOURCE_DIR}" log -1 --format=%ct
    OUTPUT_VARIABLE commit_time
    OUTPUT_STRIP_TRAILING_WHITESPACE
    ERROR_QUIET
    RESULT_VARIABLE git_failed)
  if(git_failed)
    set(commit_time "")
  endif()
endif()

if(commit_time STREQUAL "")
  string(TIMESTAMP stamp "%Y.%m.%d.%H.%M" UTC)
  set(build 0)
else()
  # The commit's minute, as UTC text, from its seconds since the epoch.
  set(ENV{SOURCE_DATE_EPOCH} "${commit_time}")
  string(TIMESTAMP stamp "%Y.%m.%d.%H.%M" UTC)
  math(EXPR minute_start "${commit_time} - ${commit_time} % 60")
  execute_process(
    COMMAND "${GIT_EXECUTABLE}" -C "${SOURCE_DIR}" rev-list --count --since=@${minute_start} HEAD
    OUTPUT_VARIABLE same_minute
    OUTPUT_STRIP_TRAILING_WHITESPACE
    ERROR_QUIET)
  if(same_minute MATCHES "^[0-9]+$" AND same_minute GREATER 0)
    math(EXPR build "${same_minute} - 1")
  else()
    set(build 0)
  endif()
  if(build GREATER 99)
    set(build 99)
  endif()
endif()
if(build LESS 10)
  set(build "0${build}")
endif()

set(text "#pragma once

// Written by cmake/build_version.cmake at every build; never commit it.

#include <string_view>

namespace vorn::channel::build {

inline constexpr std::string_view kVersionStamp = \"v${MAJOR}.${stamp}\";
inline constexpr std::string_view kBuildNumber = \"${build}\";

}  // namespace vorn::channel::build
")
set(old "")
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" old)
endif()
if(NOT old STREQUAL text)
  file(WRITE "${OUTPUT}" "${text}")
endif()
