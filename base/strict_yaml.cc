#include "base/strict_yaml.h"

#include <yaml-cpp/eventhandler.h>

#include <algorithm>
#include <sstream>
#include <unordered_set>

namespace base::yaml {
namespace {

// Where each document starts, and how deep its collections nest. yaml-cpp's own document loop
// never ends on a token that no node can start with (a `,` outside a flow collection): each pass
// yields an empty document there without consuming it and the list of documents grows until
// memory runs out. Two documents starting at the same place mean the parser is stuck.
class DocumentStarts : public YAML::EventHandler {
 public:
  const std::vector<YAML::Mark>& marks() const { return marks_; }
  std::size_t deepest() const { return deepest_; }

  void OnDocumentStart(const YAML::Mark& mark) override { marks_.push_back(mark); }
  void OnDocumentEnd() override {}
  void OnNull(const YAML::Mark&, YAML::anchor_t) override {}
  void OnAlias(const YAML::Mark&, YAML::anchor_t) override {}
  void OnScalar(const YAML::Mark&, const std::string&, YAML::anchor_t,
                const std::string&) override {}
  void OnSequenceStart(const YAML::Mark&, const std::string&, YAML::anchor_t,
                       YAML::EmitterStyle::value) override {
    enter();
  }
  void OnSequenceEnd() override { --depth_; }
  void OnMapStart(const YAML::Mark&, const std::string&, YAML::anchor_t,
                  YAML::EmitterStyle::value) override {
    enter();
  }
  void OnMapEnd() override { --depth_; }

 private:
  void enter() { deepest_ = std::max(deepest_, ++depth_); }

  std::vector<YAML::Mark> marks_;
  std::size_t depth_ = 0;
  std::size_t deepest_ = 0;
};

}  // namespace

base::Result<YAML::Node> parse_document(std::string_view text, std::size_t max_depth) {
  if (text.size() > kMaxDocumentBytes) {
    return base::make_error(
        fmt::format("document of {} bytes is larger than {}", text.size(), kMaxDocumentBytes));
  }
  try {
    std::istringstream stream{std::string(text)};
    YAML::Parser parser(stream);
    DocumentStarts starts;
    // A third document is read only to tell a second one from a token stuck after the first.
    for (int i = 0; i < 3 && parser.HandleNextDocument(starts); ++i) {
    }
    const std::vector<YAML::Mark>& at = starts.marks();
    for (std::size_t i = 1; i < at.size(); ++i) {
      if (at[i].pos == at[i - 1].pos) {
        return base::make_error(
            fmt::format("did not find expected node content at line {} column {}", at[i].line + 1,
                        at[i].column + 1));
      }
    }
    if (starts.deepest() > max_depth) {
      return base::make_error(fmt::format("document nested deeper than {} levels", max_depth));
    }
    if (at.size() > 1) {
      return base::make_error(fmt::format(
          "deserializing from YAML containing more than one document is not supported at line {} "
          "column {}",
          at[1].line + 1, at[1].column + 1));
    }
    // One document at most, so one pass of the parser builds it; an empty text is one empty
    // document.
    return YAML::Load(stream.str());
  } catch (const YAML::Exception& e) {
    return base::make_error(e.what());
  }
}

base::Error error_at(const YAML::Node& node, std::string_view message) {
  const YAML::Mark mark = node.Mark();
  if (mark.is_null()) {
    return base::Error(std::string(message));
  }
  return base::Error(
      fmt::format("{} at line {} column {}", message, mark.line + 1, mark.column + 1));
}

std::string_view kind_of(const YAML::Node& node) {
  switch (node.Type()) {
    case YAML::NodeType::Null:
    case YAML::NodeType::Undefined:
      return "null";
    case YAML::NodeType::Scalar:
      return "a string";
    case YAML::NodeType::Sequence:
      return "a sequence";
    case YAML::NodeType::Map:
      return "a mapping";
  }
  return "a value";
}

RecordReader::RecordReader(const YAML::Node& node, std::string_view record_name,
                           std::span<const std::string_view> fields)
    : node_(node), record_name_(record_name), fields_(fields) {
  if (node.IsSequence() && !fields.empty()) {
    if (node.size() != fields.size()) {
      error_ =
          error_at(node, fmt::format("invalid length {}, expected {} as a sequence of {} values",
                                     node.size(), record_name, fields.size()));
    }
    return;
  }
  if (!node.IsMap()) {
    error_ =
        error_at(node, fmt::format("invalid type: {}, expected {}", kind_of(node), record_name));
    return;
  }
  // The keys' texts live in the nodes, which the reader holds.
  std::unordered_set<std::string_view> seen;
  for (const auto& member : node) {
    const YAML::Node& key = member.first;
    if (!key.IsScalar()) continue;  // no field has such a key
    if (!seen.insert(key.Scalar()).second) {
      error_ = error_at(key, fmt::format("{}: duplicate field `{}`", record_name, key.Scalar()));
      return;
    }
  }
}

std::optional<YAML::Node> RecordReader::find(std::string_view key) const {
  if (node_.IsSequence()) {
    auto at = std::find(fields_.begin(), fields_.end(), key);
    if (at == fields_.end()) return std::nullopt;
    return node_[static_cast<std::size_t>(at - fields_.begin())];
  }
  for (const auto& member : node_) {
    if (member.first.IsScalar() && member.first.Scalar() == key) {
      return member.second;
    }
  }
  return std::nullopt;
}

base::Result<std::string> read_text(const YAML::Node& node) {
  if (!node.IsScalar()) {
    return tl::unexpected(
        error_at(node, fmt::format("invalid type: {}, expected a string", kind_of(node))));
  }
  return node.Scalar();
}

base::Error unknown_variant(const YAML::Node& node, std::string_view word,
                            std::span<const std::string_view> variants) {
  std::string expected;
  for (std::size_t i = 0; i < variants.size(); ++i) {
    if (i > 0) expected += i + 1 == variants.size() ? " or " : ", ";
    expected += fmt::format("`{}`", variants[i]);
  }
  return error_at(node, fmt::format("unknown variant `{}`, expected {}", word, expected));
}

}  // namespace base::yaml
