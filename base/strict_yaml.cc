#include "base/strict_yaml.h"

#include <algorithm>
#include <sstream>
#include <unordered_set>

#include "base/yaml_document_builder.h"

namespace base::yaml {
namespace {

// yaml-cpp's messages are a fixed text, and after ": " what it found in the text, which may be
// any bytes: only the fixed part is kept.
base::Error parser_error(const YAML::Exception& e) {
  return error_at(e.mark, std::string_view(e.msg).substr(0, e.msg.find(": ")));
}

}  // namespace

std::uint64_t max_expansion_of(std::size_t text_bytes) {
  return std::max<std::uint64_t>(kExpansionFactor * text_bytes, kMinExpansion);
}

base::Result<YAML::Node> parse_document(std::string_view text, std::size_t max_depth,
                                        ExpansionAllowance* shared) {
  if (text.size() > kMaxDocumentBytes) {
    return base::make_error(
        fmt::format("document of {} bytes is larger than {}", text.size(), kMaxDocumentBytes));
  }
  try {
    std::istringstream stream{std::string(text)};
    YAML::Parser parser(stream);
    const std::uint64_t own = max_expansion_of(text.size());
    const bool shared_binds = shared != nullptr && shared->left < own;
    DocumentBuilder builder(max_depth, shared_binds ? shared->left : own);
    // What the document stood for is taken from what is left, refused or not.
    struct Take {
      const DocumentBuilder& builder;
      ExpansionAllowance* shared;
      bool shared_binds;
      ~Take() {
        if (shared == nullptr) return;
        if (builder.expansion() > shared->left) {
          shared->left = 0;
          shared->spent = shared_binds;
        } else {
          shared->left -= builder.expansion();
        }
      }
    } take{builder, shared, shared_binds};
    // yaml-cpp's own document loop never ends on a token that no node can start with (a `,`
    // outside a flow collection): each pass yields an empty document there without consuming
    // it. Two documents starting at the same place mean the parser is stuck; a third document
    // is read only to tell a second one from such a token after the first.
    for (int i = 0; i < 3 && parser.HandleNextDocument(builder); ++i) {
    }
    const std::vector<YAML::Mark>& at = builder.document_starts();
    for (std::size_t i = 1; i < at.size(); ++i) {
      if (at[i].pos == at[i - 1].pos) {
        return tl::unexpected(error_at(at[i], "did not find expected node content"));
      }
    }
    if (at.size() > 1) {
      return tl::unexpected(error_at(
          at[1], "deserializing from YAML containing more than one document is not supported"));
    }
    // An empty text is one empty document.
    return builder.root();
  } catch (const DocumentRefused& refused) {
    return tl::unexpected(refused.error);
  } catch (const YAML::Exception& e) {
    return tl::unexpected(parser_error(e));
  }
}

base::Error error_at(const YAML::Mark& mark, std::string_view message) {
  if (mark.is_null()) {
    return base::Error(std::string(message));
  }
  return base::Error(
      fmt::format("{} at line {} column {}", message, mark.line + 1, mark.column + 1));
}

base::Error error_at(const YAML::Node& node, std::string_view message) {
  return error_at(node.Mark(), message);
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
