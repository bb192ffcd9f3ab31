/*
 * Lists the pointer shapes as one-byte values, Arrow being zero.
 */
#pragma once

#include <cstdint>

namespace vuvodo {

enum class Cursor : uint8_t {
  Arrow,
  IBeam,
  Crosshair,
  OpenHand,
  NotAllowed,
  PointingHand,
  ResizeLeftRight,
  ResizeUpDown,
};

}  // namespace vuvodo
