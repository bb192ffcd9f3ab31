#include "base/fuzzy_match.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/match_type.h"
#include "base/prefix_match.h"

namespace base {
namespace {

using ::testing::ElementsAre;

TEST(CaseInsensitiveStartsWith, FoldsOnlyAsciiLetters) {
  struct Case {
    std::string_view prefix;
    std::string_view text;
    bool expected;
  };
  const Case cases[] = {
      {"GIT", "git-lfs", true},
      {"", "anything", true},
      {"", "", true},
      {"git-lfs", "git", false},
      {"\xC3\x89", "\xC3\xA9", false},  // É is not folded to é
      {"\xC3\xA9t", "\xC3\xA9T", true},
      {"[", "{", false},  // only letters fold, not the bytes 0x20 apart beside them
  };
  for (const Case& c : cases) {
    EXPECT_EQ(case_insensitive_starts_with(c.prefix, c.text), c.expected)
        << c.prefix << " / " << c.text;
  }
}

TEST(GetMatchType, ThreeStrategies) {
  EXPECT_EQ(get_match_type(Matcher::ExactPrefix, "Git", "git"), std::nullopt);
  EXPECT_EQ(get_match_type(Matcher::ExactPrefix, "gi", "git"), MatchType{MatchType::Prefix{}});
  EXPECT_EQ(get_match_type(Matcher::ExactPrefix, "gitx", "git"), std::nullopt);
  EXPECT_EQ(get_match_type(Matcher::CaseInsensitivePrefix, "Git", "git"),
            MatchType{MatchType::Prefix{}});
  EXPECT_EQ(get_match_type(Matcher::CaseInsensitivePrefix, "gco", "git-checkout"), std::nullopt);
  EXPECT_EQ(get_match_type(Matcher::FuzzyFallback, "GI", "git"), MatchType{MatchType::Prefix{}});
  EXPECT_EQ(get_match_type(Matcher::FuzzyFallback, "xyz", "git-checkout"), std::nullopt);
}

TEST(GetMatchType, FuzzyFallbackReportsByteOffsets) {
  auto match = get_match_type(Matcher::FuzzyFallback, "gco", "git-checkout");
  ASSERT_TRUE(match);
  const auto* fuzzy = std::get_if<MatchType::Fuzzy>(&match->value);
  ASSERT_NE(fuzzy, nullptr);
  EXPECT_THAT(fuzzy->matched_indices, ElementsAre(0, 4, 9));
  EXPECT_GT(fuzzy->score, 0);

  // A matched two-byte character is reported by its first byte; later offsets stay in bytes.
  auto wide = get_match_type(Matcher::FuzzyFallback, "éx", "aé-x");
  ASSERT_TRUE(wide);
  EXPECT_THAT(std::get<MatchType::Fuzzy>(wide->value).matched_indices, ElementsAre(1, 4));
}

TEST(MatchTypeHash, EqualValuesHashAlike) {
  const MatchType a{MatchType::Fuzzy{12, {0, 3}}};
  const MatchType b{MatchType::Fuzzy{12, {0, 3}}};
  const MatchType c{MatchType::Fuzzy{12, {0, 4}}};
  EXPECT_EQ(a, b);
  EXPECT_EQ(std::hash<MatchType>()(a), std::hash<MatchType>()(b));
  EXPECT_NE(a, c);
  EXPECT_NE(std::hash<MatchType>()(a), std::hash<MatchType>()(c));
  EXPECT_NE(std::hash<MatchType>()(MatchType{MatchType::Prefix{}}),
            std::hash<MatchType>()(MatchType{MatchType::Fuzzy{0, {}}}));
}

TEST(FuzzyMatch, SubsequenceIgnoringCase) {
  EXPECT_EQ(match_indices_case_insensitive("checkout", "xo"), std::nullopt);
  EXPECT_EQ(match_indices_case_insensitive("abc", "cb"), std::nullopt);  // order matters
  EXPECT_EQ(match_indices_case_insensitive("ab", "abc"), std::nullopt);
  auto match = match_indices_case_insensitive("New Tab", "NT");
  ASSERT_TRUE(match);
  EXPECT_THAT(match->matched_indices, ElementsAre(0, 4));
  auto folded = match_indices_case_insensitive("ÉCOLE", "é");
  ASSERT_TRUE(folded);  // the fuzzy match folds every letter, unlike the prefix test
  EXPECT_THAT(folded->matched_indices, ElementsAre(0));
  // Bad bytes count one character each and never stop the match.
  auto bad = match_indices_case_insensitive("\xFF\xFEz", "z");
  ASSERT_TRUE(bad);
  EXPECT_THAT(bad->matched_indices, ElementsAre(2));
  // A non-ASCII letter that folds onto an ASCII one still matches an ASCII pattern.
  auto kelvin = match_indices_case_insensitive("\u212Aey", "key");
  ASSERT_TRUE(kelvin);
  EXPECT_THAT(kelvin->matched_indices, ElementsAre(0, 3, 4));
}

TEST(FuzzyMatch, ScoresRewardWordStartsAndRuns) {
  auto score = [](std::string_view text, std::string_view pattern) {
    auto match = match_indices_case_insensitive(text, pattern);
    EXPECT_TRUE(match) << text << " / " << pattern;
    return match ? match->score : 0;
  };
  // Consecutive beats scattered.
  EXPECT_GT(score("abcxxxx", "abc"), score("axbxcxx", "abc"));
  // Word heads beat the middle of a word.
  EXPECT_GT(score("git checkout", "c"), score("gitcheckout", "c"));
  // A camel-case hump beats a plain inside letter.
  EXPECT_GT(score("fooBar", "b"), score("foobar", "b"));
  // Same case beats a case mismatch.
  EXPECT_GT(score("tab", "t"), score("Tab", "t"));
  // The best placement is found, not the first one: the later word "tab" beats letters
  // scattered inside a word.
  auto match = match_indices_case_insensitive("xtxaxb tab", "tab");
  ASSERT_TRUE(match);
  EXPECT_THAT(match->matched_indices, ElementsAre(7, 8, 9));
  // Word heads count on their own: three heads outscore one run in the middle of a word.
  EXPECT_GT(score("t a b", "tab"), score("xtabx", "tab"));
}

TEST(FuzzyMatch, HugeTextsStillMatch) {
  // Too long to score every placement: the leftmost one is scored, gaps included.
  const std::string text = "a" + std::string(400'000, 'x') + "bc";
  auto match = match_indices_case_insensitive(text, "abc");
  ASSERT_TRUE(match);
  EXPECT_THAT(match->matched_indices, ElementsAre(0, 400'001, 400'002));
  EXPECT_LT(match->score, 0);  // the long gap costs more than the matches earn
  EXPECT_EQ(match_indices_case_insensitive(text, "abcd"), std::nullopt);
}

TEST(FuzzyMatch, ResultsDoNotDependOnEarlierMatches) {
  // Matches share their working buffers: a long, a non-ASCII or a failed match in between
  // must leave nothing behind for the next one.
  const auto fresh = match_indices_case_insensitive("git checkout main", "gcm");
  ASSERT_TRUE(fresh);
  const std::string long_text = "g" + std::string(5'000, 'x') + "cm";
  EXPECT_TRUE(match_indices_case_insensitive(long_text, "gcm"));
  EXPECT_TRUE(match_indices_case_insensitive("\u00E9g\u00E9c\u00E9m", "gcm"));
  EXPECT_EQ(match_indices_case_insensitive("git", "gcm"), std::nullopt);
  EXPECT_EQ(match_indices_case_insensitive("git checkout main", "gcm"), fresh);
  EXPECT_EQ(match_indices_case_insensitive("gcm", "gcm")->matched_indices,
            (std::vector<size_t>{0, 1, 2}));
}

TEST(FuzzyMatch, EmptyPatternMatchesEverything) {
  auto match = match_indices_case_insensitive("anything", "");
  ASSERT_TRUE(match);
  EXPECT_EQ(match->score, 0);
  EXPECT_TRUE(match->matched_indices.empty());
}

TEST(LongestCommonPrefix, Table) {
  struct Case {
    std::vector<std::string_view> texts;
    std::optional<std::string> expected;
  };
  const Case cases[] = {
      {{"checkout", "cherry-pick"}, "che"},
      {{"checkout"}, "checkout"},
      {{"a", "b"}, std::nullopt},
      {{""}, std::nullopt},
      {{}, std::nullopt},
      {{"Check", "check"}, std::nullopt},        // case-sensitive
      {{"日本語", "日本人", "日本"}, "日本"},    // whole characters
      {{"\xC3\xA9", "\xC3\xA8"}, std::nullopt},  // é and è share a lead byte only
      {{"checkout", "cherry-pick", "c"}, "c"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(longest_common_prefix(c.texts), c.expected);
  }
}

}  // namespace
}  // namespace base
