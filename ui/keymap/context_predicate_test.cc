/*
 * Runs the parser and the evaluator from the outside: text goes through P::parse, and the outcome
 * is compared with a tree built by hand, with an error message, or with what eval gives for a
 * small Context. The builder helpers spell out the expected grouping as nested calls, so a
 * mismatch points at precedence or associativity. Messages are compared whole, so rewording them
 * in the parser means changing them here too.
 */
#include "ui/keymap/context_predicate.h"

#include <gtest/gtest.h>

namespace vuvodo {
namespace {

using P = ContextPredicate;

P id(std::string name) { return P(P::Identifier{std::move(name)}); }
P eq(std::string key, std::string value) { return P(P::Equal{std::move(key), std::move(value)}); }
P ne(std::string key, std::string value) {
  return P(P::NotEqual{std::move(key), std::move(value)});
}
// Operands come in by value and are moved to the heap, because a node owns its children through
// unique_ptr. The two-operand builders below do the same.
P not_(P operand) { return P(P::Not{std::make_unique<P>(std::move(operand))}); }
P and_(P l, P r) {
  return P(P::And{std::make_unique<P>(std::move(l)), std::make_unique<P>(std::move(r))});
}
P or_(P l, P r) {
  return P(P::Or{std::make_unique<P>(std::move(l)), std::make_unique<P>(std::move(r))});
}

// Fills only `set` and leaves `map` empty, so identifiers can hold here while no key has a value.
Context with_set(std::initializer_list<std::string> names) {
  Context context;
  for (const std::string& name : names) {
    context.set.insert(name);
  }
  return context;
}

TEST(ContextPredicateTest, ParsesWithPrecedenceAndLeftGrouping) {
  // Each text stands beside the one tree it may produce. "!a == b" must become not_(eq("a", "b")),
  // because the comparison binds tighter than "!". The last rows show that a name may start with a
  // digit or a hyphen and that surrounding spaces, tabs and line ends are dropped.
  std::pair<std::string_view, P> cases[] = {
      {"EditorView && !IMEOpen", and_(id("EditorView"), not_(id("IMEOpen")))},
      {"a || b && c", or_(id("a"), and_(id("b"), id("c")))},
      {"a && b || c", or_(and_(id("a"), id("b")), id("c"))},
      {"a && b && c", and_(and_(id("a"), id("b")), id("c"))},
      {"a || b || c", or_(or_(id("a"), id("b")), id("c"))},
      {"!a && b", and_(not_(id("a")), id("b"))},
      {"!(a && b)", not_(and_(id("a"), id("b")))},
      {"!a == b", not_(eq("a", "b"))},
      {"!!a", not_(not_(id("a")))},
      {"mode != vi && x==y", and_(ne("mode", "vi"), eq("x", "y"))},
      {"((a))", id("a")},
      {"2-pane_mode", id("2-pane_mode")},
      {" \t\r\n-a-\n", id("-a-")},
  };
  for (const auto& [text, expected] : cases) {
    base::Result<P> parsed = P::parse(text);
    // An ASSERT, because the next line dereferences the result.
    ASSERT_TRUE(parsed) << text;
    EXPECT_TRUE(*parsed == expected) << text;
  }
}

TEST(ContextPredicateTest, RejectsMalformedTexts) {
  // Comparisons take bare names on both sides and do not chain, hence "(a) == b", "a == (b)" and
  // "a == b == c" are refused. Two names side by side need an operator between them.
  const std::string_view rejected[] = {
      "",         "   ",  "a & b", "a | b", "a = b",   "&",    "|",           "=",
      "a &&",     "&& a", "(a",    "a)",    "()",      "a b",  "a == b == c", "(a) == b",
      "a == (b)", "!",    "a.b",   "é",     "a && b;", "!= a",
  };
  for (std::string_view text : rejected) {
    base::Result<P> parsed = P::parse(text);
    ASSERT_FALSE(parsed) << text;
    // The exact match also proves that none of these texts is reported as nested too deeply, since
    // that message carries a suffix.
    EXPECT_EQ(parsed.error().message(), "error parsing context predicate");
  }
}

std::string repeated(std::string_view piece, size_t times) {
  std::string out;
  for (size_t i = 0; i < times; ++i) out += piece;
  return out;
}

TEST(ContextPredicateTest, NestingIsBounded) {
  const size_t limit = kMaxContextPredicateDepth;
  struct Case {
    std::string text;
    bool accepted;
  };
  // With the limit at 128, 128 parentheses pass, as do 127 "!" and a chain of 127 "&&". The
  // refused cases lie far beyond the limit, so the first refused depth is not pinned down here.
  // The unclosed run of "(" must still report its depth, so the depth check has to act before the
  // missing ")" is noticed.
  const Case cases[] = {
      {repeated("(", limit) + "a" + repeated(")", limit), true},
      {repeated("(", 100'000) + "a" + repeated(")", 100'000), false},
      {repeated("(", 100'000), false},
      {repeated("!", limit - 1) + "a", true},
      {repeated("!", 100'000) + "a", false},
      // A long chain nests without any parenthesis.
      {"a" + repeated(" && a", limit - 1), true},
      {"a" + repeated(" || a", 100'000), false},
      {repeated("(a && ", 10'000) + "a" + repeated(")", 10'000), false},
  };
  for (const auto& c : cases) {
    base::Result<P> parsed = P::parse(c.text);
    // Texts reach 500,001 characters, so a failure prints only the first 40 and the total size.
    ASSERT_EQ(parsed.has_value(), c.accepted) << c.text.substr(0, 40) << "... " << c.text.size();
    if (parsed) {
      // 127 negations of a true "a" give false, so texts starting with "!" are let through
      // whatever the value. eval stands on the left of "||" so that it still runs for them.
      EXPECT_TRUE(parsed->eval(with_set({"a"})) || c.text.front() == '!');
      // Copying and comparing also walk the whole tree, so both are tried at the accepted depths.
      P copy = *parsed;
      EXPECT_TRUE(copy == *parsed);
    } else {
      EXPECT_EQ(parsed.error().message(), "error parsing context predicate: nested too deeply");
    }
  }
}

TEST(ContextPredicateTest, EvaluatesAgainstTheContext) {
  Context editor = with_set({"EditorView"});
  P editor_not_composing = *P::parse("EditorView && !IMEOpen");
  EXPECT_TRUE(editor_not_composing.eval(editor));
  // The predicate keeps nothing from the first evaluation: the same object gives a new answer once
  // the context changes.
  editor.set.insert("IMEOpen");
  EXPECT_FALSE(editor_not_composing.eval(editor));

  // With only "a" set, a || (b && c) is true, while (a || b) && c would be false, so the result
  // depends on the grouping.
  EXPECT_TRUE(P::parse("a || b && c")->eval(with_set({"a"})));
  EXPECT_FALSE(P::parse("a || b && c")->eval(with_set({"b"})));
  EXPECT_TRUE(P::parse("!a && b")->eval(with_set({"b"})));
  EXPECT_TRUE(P::parse("!(a && b)")->eval(with_set({"a"})));
  // Names are matched with regard to case.
  EXPECT_FALSE(P::parse("terminal")->eval(with_set({"Terminal"})));
  EXPECT_TRUE(P(P::Constant{true}).eval(Context{}));
  EXPECT_FALSE(P(P::Constant{false}).eval(Context{}));
}

TEST(ContextPredicateTest, ComparesMappedValues) {
  struct Case {
    // nullopt means that the key is absent from the map. An absent key counts as different: "A ==
    // B" is false and "A != B" is true.
    std::optional<std::string> value_of_a;
    bool equal;
    bool not_equal;
  };
  const Case cases[] = {
      {std::nullopt, false, true},
      {"B", true, false},
      {"C", false, true},
  };
  P equal = *P::parse("A == B");
  P not_equal = *P::parse("A != B");
  for (const Case& c : cases) {
    Context context;
    if (c.value_of_a) {
      context.map["A"] = *c.value_of_a;
    }
    EXPECT_EQ(equal.eval(context), c.equal) << c.value_of_a.value_or("absent");
    EXPECT_EQ(not_equal.eval(context), c.not_equal) << c.value_of_a.value_or("absent");
  }
}

TEST(ContextPredicateTest, IdentifiersAndKeysLiveApart) {
  Context context;
  // "A" has a value but is not in the set, so the bare identifier is false. The second half turns
  // this round: membership in the set gives "A" no value to compare.
  context.map["A"] = "B";
  context.set.insert("B");
  EXPECT_FALSE(P::parse("A")->eval(context));
  Context only_set = with_set({"A"});
  EXPECT_FALSE(P::parse("A == B")->eval(only_set));
}

}  // namespace
}  // namespace vuvodo
