/*
 * Turns parser events into a node tree while counting what the tree stands for. A leaf event
 * creates its node, charges for it and places it in the innermost open collection. A start event
 * pushes a collection on `open_`; the matching end event pops it, passes its count to its parent
 * and places it. A refusal is thrown straight through the parser, leaving the tree unfinished.
 */
#include "base/yaml_document_builder.h"

#include <fmt/format.h>
#include <yaml-cpp/node/detail/memory.h>
#include <yaml-cpp/node/detail/node.h>
#include <yaml-cpp/node/impl.h>

#include <memory>
#include <string>
#include <string_view>

#include "base/strict_yaml.h"

// yaml-cpp turns its node parts into a Node only inside its own builder, which it does not
// install. Node befriends every specialisation of `as_if`; this one does only that.
template <>
struct YAML::as_if<base::yaml::DocumentBuilder, void> {
  static YAML::Node wrap(YAML::detail::node& node,
                         const YAML::detail::shared_memory_holder& memory) {
    return YAML::Node(node, memory);
  }
};

namespace base::yaml {
namespace {

// What a node stands for besides the bytes of its scalar.
constexpr std::uint64_t kNodeExpansion = 1;

[[noreturn]] void refuse(const YAML::Mark& mark, std::string_view message) {
  throw DocumentRefused{error_at(mark, message)};
}

}  // namespace

DocumentBuilder::DocumentBuilder(std::size_t max_depth, std::uint64_t max_expansion)
    : max_depth_(max_depth),
      max_expansion_(max_expansion),
      memory_(std::make_shared<YAML::detail::memory_holder>()) {}

YAML::Node DocumentBuilder::root() const {
  if (root_ == nullptr) return YAML::Node();
  // The returned node shares `memory_`, which owns all the nodes, so it stays usable after the
  // builder is gone.
  return YAML::as_if<DocumentBuilder, void>::wrap(*root_, memory_);
}

void DocumentBuilder::OnDocumentStart(const YAML::Mark& mark) {
  starts_.push_back(mark);
  // True for the first document only; the handlers for nodes return at once while it is false.
  building_ = starts_.size() == 1;
}

void DocumentBuilder::OnDocumentEnd() { building_ = false; }

void DocumentBuilder::OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) {
  if (!building_) return;
  YAML::detail::node& node = create(mark, anchor);
  node.set_null();
  charge(kNodeExpansion, mark);
  if (anchor != 0) anchors_[anchor].expansion = kNodeExpansion;
  place(node);
}

void DocumentBuilder::OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) {
  if (!building_) return;
  // The parser has already refused an alias whose anchor it does not know.
  if (anchor >= anchors_.size() || !anchors_[anchor].expansion) {
    refuse(mark, "an alias names a node that holds it");
  }
  // In `{a: &x [1, 2], b: *x}` the sequence stands for 1 + 2 + 2 = 5, so the alias adds 5 more
  // without creating a node, and the document comes to 15.
  const Anchored& named = anchors_[anchor];
  charge(*named.expansion, mark);
  place(*named.node);
}

void DocumentBuilder::OnScalar(const YAML::Mark& mark, const std::string& tag,
                               YAML::anchor_t anchor, const std::string& value) {
  if (!building_) return;
  YAML::detail::node& node = create(mark, anchor);
  node.set_scalar(value);
  node.set_tag(tag);
  const std::uint64_t expansion = kNodeExpansion + value.size();
  charge(expansion, mark);
  if (anchor != 0) anchors_[anchor].expansion = expansion;
  place(node);
}

void DocumentBuilder::OnSequenceStart(const YAML::Mark& mark, const std::string& tag,
                                      YAML::anchor_t anchor, YAML::EmitterStyle::value style) {
  if (building_) open(YAML::NodeType::Sequence, mark, tag, anchor, style);
}

void DocumentBuilder::OnSequenceEnd() {
  if (building_) close();
}

void DocumentBuilder::OnMapStart(const YAML::Mark& mark, const std::string& tag,
                                 YAML::anchor_t anchor, YAML::EmitterStyle::value style) {
  if (building_) open(YAML::NodeType::Map, mark, tag, anchor, style);
}

void DocumentBuilder::OnMapEnd() {
  if (building_) close();
}

YAML::detail::node& DocumentBuilder::create(const YAML::Mark& mark, YAML::anchor_t anchor) {
  YAML::detail::node& node = memory_->create_node();
  node.set_mark(mark);
  // Anchor 0 means the node has none. A new entry has no expansion until its node is complete,
  // which is how `OnAlias` recognises a node that is still open.
  if (anchor != 0) {
    if (anchors_.size() <= anchor) anchors_.resize(anchor + 1);
    anchors_[anchor] = Anchored{&node, std::nullopt};
  }
  return node;
}

void DocumentBuilder::open(YAML::NodeType::value type, const YAML::Mark& mark,
                           const std::string& tag, YAML::anchor_t anchor,
                           YAML::EmitterStyle::value style) {
  // Tested before the push: with a bound of 2, `[[[` is refused at its third bracket. Scalars add
  // no depth.
  if (open_.size() == max_depth_) {
    refuse(mark, fmt::format("document nested deeper than {} levels", max_depth_));
  }
  YAML::detail::node& node = create(mark, anchor);
  node.set_type(type);
  node.set_tag(tag);
  node.set_style(style);
  open_.push_back(Open{&node, anchor, 0, nullptr});
  // Must follow the push. Charged earlier, the one would land on the parent, and an alias to this
  // collection would count one too few.
  charge(kNodeExpansion, mark);
}

void DocumentBuilder::close() {
  const Open done = open_.back();
  open_.pop_back();
  if (done.anchor != 0) anchors_[done.anchor].expansion = done.expansion;
  // `expansion_` already holds these amounts, so only the parent's count is raised; going through
  // `charge` would count them twice.
  if (!open_.empty()) open_.back().expansion += done.expansion;
  place(*done.node);
}

void DocumentBuilder::charge(std::uint64_t amount, const YAML::Mark& mark) {
  expansion_ += amount;
  // A document that stands for exactly the bound passes.
  if (expansion_ > max_expansion_) {
    refuse(mark, fmt::format("aliases expand the document past {} bytes", max_expansion_));
  }
  if (!open_.empty()) open_.back().expansion += amount;
}

void DocumentBuilder::place(YAML::detail::node& node) {
  if (open_.empty()) {
    root_ = &node;
    return;
  }
  // A mapping's items arrive as key, value, key, value: the first waits in `key`, the second
  // completes the pair and clears it. A collection used as a key works the same way, since `close`
  // also places it here.
  Open& into = open_.back();
  if (into.node->type() == YAML::NodeType::Sequence) {
    into.node->push_back(node, memory_);
  } else if (into.key == nullptr) {
    into.key = &node;
  } else {
    into.node->insert(*into.key, node, memory_);
    into.key = nullptr;
  }
}

}  // namespace base::yaml
