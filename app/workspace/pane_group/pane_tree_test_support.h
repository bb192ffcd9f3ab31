#pragma once

// Shared by the tests of the split tree: named panes and a compact text form of a tree.

#include <fmt/format.h>

#include <map>
#include <string>
#include <vector>

#include "app/workspace/pane_group/pane_tree.h"

namespace vorn::pane_group::testing {

// Panes with names, for readable expectations.
class PaneNames {
 public:
  PaneId add(const std::string& name) {
    const PaneId id = vuvodo::EntityId::next();
    names_[id] = name;
    return id;
  }
  void name(PaneId id, const std::string& name) { names_[id] = name; }

  // "H[1 A, 1.5 V[1 B, 1 C]]": each child with its flex; a branch whose dividers do not number
  // one fewer than its children is marked "(dividers!)".
  std::string describe(const PaneNode& node) const {
    if (auto pane = node.pane()) {
      auto found = names_.find(*pane);
      return found != names_.end() ? found->second : fmt::format("?{}", *pane);
    }
    const PaneBranch& branch = *node.branch();
    std::vector<std::string> children;
    for (const PaneChild& child : branch.children) {
      children.push_back(fmt::format("{:g} {}", child.flex, describe(child.node)));
    }
    const bool dividers_ok = branch.dividers.size() + 1 == branch.children.size();
    return fmt::format("{}[{}]{}", branch.axis == Axis::Horizontal ? "H" : "V",
                       fmt::join(children, ", "), dividers_ok ? "" : "(dividers!)");
  }

 private:
  std::map<PaneId, std::string> names_;
};

}  // namespace vorn::pane_group::testing
