#pragma once

namespace base::sum_tree {

// Which side of a boundary a position sticks to. Seeking with `Right` passes an item that ends
// exactly at the target; with `Left` the cursor stops on it.
enum class Bias { Left, Right };

}  // namespace base::sum_tree
