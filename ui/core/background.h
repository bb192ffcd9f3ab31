#pragma once

namespace vuvodo {

// The background pool. Its worker threads start with the executors; until then it runs nothing.
class Background {};

}  // namespace vuvodo
