#pragma once

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/mark.h>
#include <yaml-cpp/node/node.h>
#include <yaml-cpp/node/ptr.h>
#include <yaml-cpp/node/type.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/error.h"

namespace YAML::detail {
class node;
}  // namespace YAML::detail

namespace base::yaml {

// Thrown out of the parser by `DocumentBuilder` when the document oversteps a bound.
struct DocumentRefused {
  base::Error error;
};

// Builds the first document of one parse into nodes, as YAML::Load would, in the same pass that
// checks it: collections nested deeper than `max_depth`, an alias that names a node still open
// around it, and aliases that make the document stand for more than `max_expansion` are refused
// as soon as they are met. What a document stands for is one per node plus the bytes of its
// scalars, an alias counting as all of what it names: aliases share their nodes, but every
// reader copies what it reads. Later documents are not built; only where each starts is kept.
class DocumentBuilder : public YAML::EventHandler {
 public:
  DocumentBuilder(std::size_t max_depth, std::uint64_t max_expansion);

  // Where each document read so far starts.
  const std::vector<YAML::Mark>& document_starts() const { return starts_; }
  // The first document; null when there is none.
  YAML::Node root() const;
  // What the document read so far stands for.
  std::uint64_t expansion() const { return expansion_; }

  void OnDocumentStart(const YAML::Mark& mark) override;
  void OnDocumentEnd() override;
  void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override;
  void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override;
  void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                const std::string& value) override;
  void OnSequenceStart(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                       YAML::EmitterStyle::value style) override;
  void OnSequenceEnd() override;
  void OnMapStart(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                  YAML::EmitterStyle::value style) override;
  void OnMapEnd() override;

 private:
  // A collection being read, and what it stands for so far.
  struct Open {
    YAML::detail::node* node = nullptr;
    YAML::anchor_t anchor = 0;
    std::uint64_t expansion = 0;
    // A mapping's key, waiting for its value.
    YAML::detail::node* key = nullptr;
  };
  // An anchored node, and what it stands for once it is complete.
  struct Anchored {
    YAML::detail::node* node = nullptr;
    std::optional<std::uint64_t> expansion;
  };

  YAML::detail::node& create(const YAML::Mark& mark, YAML::anchor_t anchor);
  void open(YAML::NodeType::value type, const YAML::Mark& mark, const std::string& tag,
            YAML::anchor_t anchor, YAML::EmitterStyle::value style);
  void close();
  // Counts `amount` more for the document and the collection being read.
  void charge(std::uint64_t amount, const YAML::Mark& mark);
  // Makes `node` the next item of the collection being read, or the document's root.
  void place(YAML::detail::node& node);

  std::size_t max_depth_;
  std::uint64_t max_expansion_;
  std::uint64_t expansion_ = 0;
  std::vector<YAML::Mark> starts_;
  bool building_ = false;
  YAML::detail::shared_memory_holder memory_;
  YAML::detail::node* root_ = nullptr;
  std::vector<Open> open_;
  std::vector<Anchored> anchors_;
};

}  // namespace base::yaml
