/*
 * Reads context texts such as "Editor && !(mode == vim)" into predicate trees, and evaluates,
 * compares and copies those trees. parse() first splits the whole text into tokens, then Parser
 * consumes them from left to right through one shared position; a failure at either stage ends in
 * one of two error messages. Nodes own their children through unique_ptr, so copying goes through
 * Clone, which rebuilds the tree. Evaluating, comparing and copying recurse once per level, and
 * the depth bound enforced while parsing keeps that recursion short.
 */
#include "ui/keymap/context_predicate.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace vuvodo {
namespace {

constexpr std::string_view kParseError = "error parsing context predicate";
constexpr std::string_view kTooDeepError = "error parsing context predicate: nested too deeply";

enum class TokenKind { Identifier, Bang, AndAnd, OrOr, EqualEqual, BangEqual, Open, Close, End };

// `text` points into the parsed string, which must outlive the tokens; the parser copies names
// into strings of their own before they enter the tree.
struct Token {
  TokenKind kind;
  std::string_view text;
};

bool is_identifier_char(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '-';
}

bool is_white_space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Splits the text into tokens; nothing when it holds a character outside the grammar, such as
// a lone "&", "|" or "=".
std::optional<std::vector<Token>> tokenize(std::string_view text) {
  std::vector<Token> tokens;
  size_t i = 0;
  // False at the last character, so a text ending in a single "&" is refused without reading past
  // its end.
  auto next_is = [&](char c) { return i + 1 < text.size() && text[i + 1] == c; };
  while (i < text.size()) {
    char c = text[i];
    if (is_white_space(c)) {
      ++i;
      continue;
    }
    if (is_identifier_char(c)) {
      size_t start = i;
      // Takes the longest run, and "-" belongs to it: "a-b" is one identifier, not three tokens.
      while (i < text.size() && is_identifier_char(text[i])) {
        ++i;
      }
      tokens.push_back({TokenKind::Identifier, text.substr(start, i - start)});
      continue;
    }
    TokenKind kind;
    size_t length = 2;
    // Must come before the plain "!" case. Otherwise "a!=b" would give a Bang and then fail on the
    // "=" that is left alone.
    if (c == '!' && next_is('=')) {
      kind = TokenKind::BangEqual;
    } else if (c == '!') {
      kind = TokenKind::Bang;
      length = 1;
    } else if (c == '&' && next_is('&')) {
      kind = TokenKind::AndAnd;
    } else if (c == '|' && next_is('|')) {
      kind = TokenKind::OrOr;
    } else if (c == '=' && next_is('=')) {
      kind = TokenKind::EqualEqual;
    } else if (c == '(') {
      kind = TokenKind::Open;
      length = 1;
    } else if (c == ')') {
      kind = TokenKind::Close;
      length = 1;
    } else {
      return std::nullopt;
    }
    tokens.push_back({kind, text.substr(i, length)});
    i += length;
  }
  // The End token lets peek() index without a bounds check, since the parser stops there.
  tokens.push_back({TokenKind::End, {}});
  return tokens;
}

// Recursive descent, one function per binding strength, weakest first. Each result carries
// the depth of its tree, so that neither the parser nor what later walks the tree (evaluating,
// copying, dropping it) recurses deeper than kMaxDepth.
class Parser {
 public:
  explicit Parser(std::vector<Token> tokens) : tokens_(std::move(tokens)) {}

  std::optional<ContextPredicate> parse_source() {
    std::optional<Node> expression = parse_or();
    // Everything must be used up: in "a b" the expression ends after "a", and the identifier left
    // over makes the parse fail.
    if (!expression || peek() != TokenKind::End) {
      return std::nullopt;
    }
    return std::move(expression->predicate);
  }

  bool too_deep() const { return too_deep_; }

 private:
  // A subtree with its depth: 1 for a leaf, one more than the operand for "!", one more than the
  // deeper side for "&&" and "||".
  struct Node {
    ContextPredicate predicate;
    size_t depth;
  };

  TokenKind peek() const { return tokens_[position_].kind; }
  const Token& take() { return tokens_[position_++]; }

  // Nothing (and the parse fails) when `depth` is past the bound.
  std::optional<Node> within_bound(ContextPredicate predicate, size_t depth) {
    if (depth > kMaxContextPredicateDepth) {
      too_deep_ = true;
      return std::nullopt;
    }
    return Node{std::move(predicate), depth};
  }

  // Its operands are whole "&&" chains, so "a || b && c" becomes Or(a, And(b, c)).
  std::optional<Node> parse_or() {
    return parse_left_grouped<ContextPredicate::Or>(TokenKind::OrOr, &Parser::parse_and);
  }

  std::optional<Node> parse_and() {
    return parse_left_grouped<ContextPredicate::And>(TokenKind::AndAnd, &Parser::parse_unary);
  }

  // operand (operator operand)*, grouped from the left.
  template <typename NodeKind>
  std::optional<Node> parse_left_grouped(TokenKind op, std::optional<Node> (Parser::*parse_operand)()) {
    std::optional<Node> left = (this->*parse_operand)();
    // `left` is tested first for a reason: a failed operand may have consumed the End token, and
    // peek() would then read past the tokens.
    while (left && peek() == op) {
      take();
      std::optional<Node> right = (this->*parse_operand)();
      if (!right) {
        return std::nullopt;
      }
      // "a && b && c" becomes And(And(a, b), c) with depth 3. Each further operand adds a level
      // without any nesting in the text, so this depth is what limits long chains.
      const size_t depth = std::max(left->depth, right->depth) + 1;
      left = within_bound(
          ContextPredicate(NodeKind{std::make_unique<ContextPredicate>(std::move(left->predicate)),
                                    std::make_unique<ContextPredicate>(std::move(right->predicate))}),
          depth);
    }
    return left;
  }

  // "!" applies to the expression directly after it; "==" and "!=" join two identifiers.
  std::optional<Node> parse_unary() {
    switch (peek()) {
      case TokenKind::Bang: {
        take();
        // Checked before going down, because within_bound() sees a depth only on the way back,
        // when the recursion has already used the stack.
        if (!enter()) return std::nullopt;
        // The operand is a unary expression, comparisons included: "!a == b" is Not(Equal(a, b)),
        // while "!a && b" negates only "a".
        std::optional<Node> operand = parse_unary();
        --nesting_;
        if (!operand) {
          return std::nullopt;
        }
        return within_bound(ContextPredicate(ContextPredicate::Not{
                                std::make_unique<ContextPredicate>(std::move(operand->predicate))}),
                            operand->depth + 1);
      }
      // Parentheses add no node, so "((a))" has depth 1; only the nesting count limits them.
      case TokenKind::Open: {
        take();
        if (!enter()) return std::nullopt;
        std::optional<Node> inner = parse_or();
        --nesting_;
        if (!inner || take().kind != TokenKind::Close) {
          return std::nullopt;
        }
        return inner;
      }
      case TokenKind::Identifier: {
        std::optional<ContextPredicate> leaf = parse_identifier_or_comparison();
        if (!leaf) return std::nullopt;
        return Node{std::move(*leaf), 1};
      }
      // An operand was expected but an operator, ")" or the end came, as in "a &&" or "()".
      default:
        return std::nullopt;
    }
  }

  // One level deeper into "(" or "!"; false past the bound.
  bool enter() {
    if (++nesting_ > kMaxContextPredicateDepth) {
      too_deep_ = true;
      return false;
    }
    return true;
  }

  // Called with an identifier next. Comparisons do not chain: "a == b == c" yields Equal(a, b),
  // and the second "==" is left over and fails the parse.
  std::optional<ContextPredicate> parse_identifier_or_comparison() {
    std::string left(take().text);
    TokenKind comparison = peek();
    if (comparison != TokenKind::EqualEqual && comparison != TokenKind::BangEqual) {
      return ContextPredicate(ContextPredicate::Identifier{std::move(left)});
    }
    take();
    if (peek() != TokenKind::Identifier) {
      return std::nullopt;
    }
    std::string right(take().text);
    if (comparison == TokenKind::EqualEqual) {
      return ContextPredicate(ContextPredicate::Equal{std::move(left), std::move(right)});
    }
    return ContextPredicate(ContextPredicate::NotEqual{std::move(left), std::move(right)});
  }

  std::vector<Token> tokens_;
  size_t position_ = 0;
  // Number of "(" and "!" currently being parsed, one inside the other; lowered again when the
  // inner expression returns.
  size_t nesting_ = 0;
  // Once set it stays set, so parse() can tell excessive depth from a syntax error.
  bool too_deep_ = false;
};

// Compares two values of one alternative.
struct SameAlternative {
  bool operator()(const ContextPredicate::Identifier& a,
                  const ContextPredicate::Identifier& b) const {
    return a.name == b.name;
  }
  bool operator()(const ContextPredicate::Equal& a, const ContextPredicate::Equal& b) const {
    return a.key == b.key && a.value == b.value;
  }
  bool operator()(const ContextPredicate::NotEqual& a, const ContextPredicate::NotEqual& b) const {
    return a.key == b.key && a.value == b.value;
  }
  bool operator()(const ContextPredicate::Not& a, const ContextPredicate::Not& b) const {
    return *a.operand == *b.operand;
  }
  // Compares structure, not meaning: "a && b" and "b && a" are unequal.
  bool operator()(const ContextPredicate::And& a, const ContextPredicate::And& b) const {
    return *a.left == *b.left && *a.right == *b.right;
  }
  bool operator()(const ContextPredicate::Or& a, const ContextPredicate::Or& b) const {
    return *a.left == *b.left && *a.right == *b.right;
  }
  bool operator()(const ContextPredicate::Constant& a, const ContextPredicate::Constant& b) const {
    return a.value == b.value;
  }
  // Chosen for two different alternatives; for equal types the exact overloads above win over this
  // template.
  template <typename A, typename B>
  bool operator()(const A&, const B&) const {
    return false;
  }
};

// Evaluates one node against a context; allocates nothing.
struct Evaluate {
  const Context& context;

  bool operator()(const ContextPredicate::Identifier& p) const {
    return context.set.contains(p.name);
  }
  // A missing key makes "==" false and, below, "!=" true, so the two are exact opposites for every
  // context.
  bool operator()(const ContextPredicate::Equal& p) const {
    auto entry = context.map.find(p.key);
    return entry != context.map.end() && entry->second == p.value;
  }
  bool operator()(const ContextPredicate::NotEqual& p) const {
    auto entry = context.map.find(p.key);
    return entry == context.map.end() || entry->second != p.value;
  }
  bool operator()(const ContextPredicate::Not& p) const { return !p.operand->eval(context); }
  bool operator()(const ContextPredicate::And& p) const {
    return p.left->eval(context) && p.right->eval(context);
  }
  bool operator()(const ContextPredicate::Or& p) const {
    return p.left->eval(context) || p.right->eval(context);
  }
  bool operator()(const ContextPredicate::Constant& p) const { return p.value; }
};

// Copies the node through its copy constructor, which calls Clone again for the children. The
// pointer must not be null.
std::unique_ptr<ContextPredicate> clone(const std::unique_ptr<ContextPredicate>& operand) {
  return std::make_unique<ContextPredicate>(*operand);
}

struct Clone {
  ContextPredicate::Variant operator()(const ContextPredicate::Not& p) const {
    return ContextPredicate::Not{clone(p.operand)};
  }
  ContextPredicate::Variant operator()(const ContextPredicate::And& p) const {
    return ContextPredicate::And{clone(p.left), clone(p.right)};
  }
  ContextPredicate::Variant operator()(const ContextPredicate::Or& p) const {
    return ContextPredicate::Or{clone(p.left), clone(p.right)};
  }
  // Takes the alternatives without children, which are copied as plain values.
  template <typename Leaf>
  ContextPredicate::Variant operator()(const Leaf& leaf) const {
    return leaf;
  }
};

}  // namespace

ContextPredicate::ContextPredicate(const ContextPredicate& other)
    : variant_(std::visit(Clone{}, other.variant_)) {}

ContextPredicate& ContextPredicate::operator=(const ContextPredicate& other) {
  if (this != &other) {
    // The copy is complete before the old tree is replaced, so assigning a predicate one of its
    // own subtrees works, and an exception while copying leaves the old value in place.
    variant_ = std::visit(Clone{}, other.variant_);
  }
  return *this;
}

base::Result<ContextPredicate> ContextPredicate::parse(std::string_view text) {
  std::optional<std::vector<Token>> tokens = tokenize(text);
  if (!tokens) {
    return base::make_error(std::string(kParseError));
  }
  Parser parser(std::move(*tokens));
  std::optional<ContextPredicate> predicate = parser.parse_source();
  if (!predicate) {
    // Asked only after parse_source() has failed, since the flag is set during that run.
    return base::make_error(parser.too_deep() ? std::string(kTooDeepError)
                                              : std::string(kParseError));
  }
  return std::move(*predicate);
}

bool ContextPredicate::eval(const Context& context) const {
  return std::visit(Evaluate{context}, variant_);
}

bool operator==(const ContextPredicate& a, const ContextPredicate& b) {
  return std::visit(SameAlternative{}, a.variant_, b.variant_);
}

}  // namespace vuvodo
