#pragma once

// For tests that talk over the session bus: they run under dbus-run-session, which gives each
// test a fresh bus. A test started outside one fails with this message instead of skipping.

#include <gtest/gtest.h>

#include <cstdlib>

#define VORN_REQUIRE_SESSION_BUS()                                                    \
  ASSERT_NE(std::getenv("DBUS_SESSION_BUS_ADDRESS"), nullptr)                         \
      << "no session bus: run this test through ctest, or under dbus-run-session --"
