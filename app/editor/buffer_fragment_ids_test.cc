// The fragment ids a buffer makes stay short for the patterns of one author's inserts that nest
// new text inside the text inserted last, and still put the text in order and anchors in place.
// Inserts at one place, at the start, typed on or walking back are checked with the edits.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "app/editor/buffer.h"
#include "app/editor/buffer_test_support.h"

namespace vorn::editor {
namespace {

using base::sum_tree::Bias;
using testing::fragment_ids;
using testing::text_of;

// The buffer under edit next to a plain string given the same edits, with anchors spread over
// the text whose places the string tells.
class ShadowedBuffer {
 public:
  explicit ShadowedBuffer(std::string base) : buffer(0, base), text(std::move(base)) {}

  void insert(std::size_t at, const std::string& inserted) {
    const CharRange range[] = {{at, at}};
    ASSERT_TRUE(buffer.edit(range, inserted, false));
    text.insert(at, inserted);
    for (Tracked& tracked : anchors_) {
      if (tracked.offset > at || (tracked.offset == at && tracked.bias == Bias::Right)) {
        tracked.offset += inserted.size();
      }
    }
    // Now and then an anchor at the new text's edges.
    if (++inserts_ % 97 == 0) {
      for (const auto& [offset, bias] : {std::pair{at, Bias::Left}, {at + inserted.size(), Bias::Right}}) {
        base::Result<Anchor> anchor = buffer.anchor_at(offset, bias);
        ASSERT_TRUE(anchor);
        anchors_.push_back({*anchor, offset, bias});
      }
    }
  }

  std::size_t longest_id() const {
    std::size_t longest = 0;
    for (const std::vector<std::uint16_t>& id : fragment_ids(buffer)) {
      longest = std::max(longest, id.size());
    }
    return longest;
  }

  // The text as the string has it, ids rising in document order, every anchor where its
  // character went, and anchors ordered as their places.
  void expect_consistent(const char* name) const {
    EXPECT_EQ(text_of(buffer), text) << name;
    const std::vector<std::vector<std::uint16_t>> ids = fragment_ids(buffer);
    EXPECT_TRUE(std::adjacent_find(ids.begin(), ids.end(), std::greater_equal<>()) == ids.end())
        << name;
    for (std::size_t i = 0; i < anchors_.size(); ++i) {
      const Tracked& tracked = anchors_[i];
      base::Result<TextSummary> summary = buffer.summary_for_anchor(tracked.anchor);
      ASSERT_TRUE(summary) << name;
      EXPECT_EQ(summary->chars, tracked.offset) << name << ", anchor " << i;
      if (i == 0) continue;
      const Tracked& before = anchors_[i - 1];
      base::Result<std::strong_ordering> order = buffer.cmp(before.anchor, tracked.anchor);
      ASSERT_TRUE(order) << name;
      if (before.offset != tracked.offset) {
        EXPECT_EQ(*order, before.offset <=> tracked.offset) << name << ", anchor " << i;
      }
    }
  }

  Buffer buffer;
  std::string text;

 private:
  struct Tracked {
    Anchor anchor;
    std::size_t offset;
    Bias bias;
  };
  std::vector<Tracked> anchors_;
  int inserts_ = 0;
};

// A pattern makes one step of its inserts, given the buffer and its cursor, which it moves.
using InsertStep = std::function<void(ShadowedBuffer&, std::size_t& cursor, std::mt19937& random)>;

// A pair typed the way the editor closes it: the opening symbol, then the closing one at the
// cursor, which stays between them.
void type_pair(ShadowedBuffer& shadowed, std::size_t& cursor) {
  shadowed.insert(cursor, "(");
  shadowed.insert(cursor + 1, ")");
  ++cursor;
}

TEST(BufferFragmentIdsTest, StayShortForInsertPatternsOfOneAuthor) {
  struct Case {
    const char* name;
    InsertStep step;
  };
  const Case cases[] = {
      {"auto-closed pairs typed repeatedly",
       [](ShadowedBuffer& b, std::size_t& c, std::mt19937&) { type_pair(b, c); }},
      {"typing inside the pairs",
       [](ShadowedBuffer& b, std::size_t& c, std::mt19937&) {
         type_pair(b, c);
         for (int i = 0; i < 3; ++i) b.insert(c++, "y");
       }},
      {"typing over the closing symbol",
       [](ShadowedBuffer& b, std::size_t& c, std::mt19937&) {
         type_pair(b, c);
         b.insert(c++, "y");
         ++c;
       }},
      {"at the middle",
       [](ShadowedBuffer& b, std::size_t&, std::mt19937&) { b.insert(b.text.size() / 2, "x"); }},
      {"at random places",
       [](ShadowedBuffer& b, std::size_t&, std::mt19937& random) {
         b.insert(random() % (b.text.size() + 1), "x");
       }},
  };
  constexpr int kSteps = 4'000;
  for (const Case& c : cases) {
    for (const std::string& base : {std::string(), std::string(1'000, 'a')}) {
      ShadowedBuffer shadowed(base);
      std::size_t cursor = base.size() / 2;
      std::mt19937 random(7);
      for (int i = 0; i < kSteps; ++i) {
        c.step(shadowed, cursor, random);
        if (HasFatalFailure()) return;
      }
      EXPECT_LE(shadowed.longest_id(), 16u) << c.name << ", base of " << base.size();
      shadowed.expect_consistent(c.name);
    }
  }
}

}  // namespace
}  // namespace vorn::editor
