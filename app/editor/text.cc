#include "app/editor/text.h"

#include <utf8proc.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "base/sum_tree/cursor.h"

namespace vorn::editor {

using base::sum_tree::Bias;

TextSummary Run::summary() const {
  if (kind == Kind::LineBreak) return {1, 1, {1, 0}, 0, {0, 0}};
  return {len,
          std::size_t{len} * char_size,
          {0, len},
          len,
          {0, len},
          kind == Kind::Tabs ? len : 0,
          kind == Kind::Controls ? len : 0};
}

namespace {

// Invalid UTF-8 becomes U+FFFD, so every later byte computation stays on character boundaries.
// Valid text, nearly all of it, is only read: the copy starts at the first invalid byte.
std::string valid_utf8(std::string text) {
  const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
  std::size_t position = 0;
  std::string valid;
  bool changed = false;
  while (position < text.size()) {
    utf8proc_int32_t code_point = 0;
    const auto width = utf8proc_iterate(bytes + position, text.size() - position, &code_point);
    if (width > 0) {
      if (changed) valid.append(text, position, width);
      position += width;
    } else {
      if (!changed) valid.assign(text, 0, position);
      valid += "\xEF\xBF\xBD";
      position += 1;
      changed = true;
    }
  }
  return changed ? valid : text;
}

Run::Kind kind_of(utf8proc_int32_t code_point) {
  if (code_point == '\n') return Run::Kind::LineBreak;
  if (code_point == '\t') return Run::Kind::Tabs;
  if (code_point < 0x20 || code_point == 0x7F) return Run::Kind::Controls;
  return Run::Kind::Chars;
}

std::vector<Run> runs_of(const std::string& text) {
  std::vector<Run> runs;
  std::optional<Run> open;
  const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
  std::size_t position = 0;
  while (position < text.size()) {
    utf8proc_int32_t code_point = 0;
    const auto width = utf8proc_iterate(bytes + position, text.size() - position, &code_point);
    position += width;
    const Run::Kind kind = kind_of(code_point);
    if (kind == Run::Kind::LineBreak) {
      if (open) runs.push_back(*open);
      open.reset();
      runs.push_back({kind, 1, 1});
    } else if (open && open->kind == kind && open->char_size == width) {
      ++open->len;
    } else {
      if (open) runs.push_back(*open);
      open = Run{kind, static_cast<std::uint8_t>(width), 1};
    }
  }
  if (open) runs.push_back(*open);
  return runs;
}

// The run index of a short text of one run, built once and shared: typed text is mostly one
// such run, and a run index of its own would cost a tree node per keystroke.
constexpr std::uint32_t kSharedRunLengths = 16;

base::sum_tree::SumTree<Run> runs_index(std::vector<Run> runs) {
  static const auto shared = [] {
    std::array<std::array<base::sum_tree::SumTree<Run>, kSharedRunLengths + 1>, 4> table;
    for (std::uint8_t width = 1; width <= 4; ++width) {
      for (std::uint32_t len = 1; len <= kSharedRunLengths; ++len) {
        table[width - 1][len].push(Run{Run::Kind::Chars, width, len});
      }
    }
    return table;
  }();
  if (runs.empty()) return shared[0][0];
  if (runs.size() == 1 && runs[0].kind == Run::Kind::Chars && runs[0].len <= kSharedRunLengths) {
    return shared[runs[0].char_size - 1][runs[0].len];
  }
  base::sum_tree::SumTree<Run> index;
  index.extend(std::move(runs));
  return index;
}

// The string of a text of one ASCII character, made once and shared, for the same reason; none
// for other texts. Shared strings never grow.
const boost::intrusive_ptr<SharedString>* shared_one_byte_string(std::string_view text) {
  static const auto strings = [] {
    std::array<boost::intrusive_ptr<SharedString>, 128> table;
    for (std::size_t byte = 0; byte < table.size(); ++byte) {
      table[byte] = new SharedString{{}, std::string(1, static_cast<char>(byte))};
    }
    return table;
  }();
  if (text.size() != 1 || static_cast<unsigned char>(text[0]) >= strings.size()) return nullptr;
  return &strings[static_cast<unsigned char>(text[0])];
}

bool is_shared(const boost::intrusive_ptr<SharedString>& string) {
  const boost::intrusive_ptr<SharedString>* shared = shared_one_byte_string(string->bytes);
  return shared && shared->get() == string.get();
}

}  // namespace

Text Text::from(std::string text) {
  Text result(PrivateTag{});
  std::string valid = valid_utf8(std::move(text));
  const boost::intrusive_ptr<SharedString>* shared = shared_one_byte_string(valid);
  result.text_ = shared ? *shared : new SharedString{{}, std::move(valid)};
  result.runs_ = runs_index(runs_of(result.text_->bytes));
  result.end_ = result.runs_.summary().chars;
  return result;
}

Text::Location Text::locate(std::size_t offset) const {
  auto cursor = runs_.cursor<CharOffset, TextSummary>();
  cursor.seek({offset}, Bias::Right);
  const TextSummary& start = cursor.sum_position();
  std::size_t width = 0;
  if (const Run* run = cursor.item()) width = run->char_size;
  const std::size_t inside = offset - start.chars;
  return {start.bytes + inside * width, start.lines + Point{0, static_cast<std::uint32_t>(inside)}};
}

std::string_view Text::as_str() const {
  const std::size_t begin = locate(start_).bytes;
  return std::string_view(text_->bytes).substr(begin, locate(end_).bytes - begin);
}

std::string_view Text::from_offset(std::size_t offset) const {
  const std::size_t begin = locate(std::min(start_ + offset, end_)).bytes;
  return std::string_view(text_->bytes).substr(begin, locate(end_).bytes - begin);
}

Text Text::slice(std::size_t lo, std::size_t hi) const {
  Text result = *this;
  result.start_ = std::min(start_ + lo, end_);
  result.end_ = std::max(result.start_, std::min(start_ + hi, end_));
  return result;
}

// One cursor finds both ends: the second seek walks on from the first, mostly inside one leaf.
Point Text::point_for_offset(std::size_t offset) const {
  auto cursor = runs_.cursor<CharOffset, TextSummary>();
  const auto point_at = [&](std::size_t at) {
    const TextSummary& run_start = cursor.sum_position();
    return run_start.lines + Point{0, static_cast<std::uint32_t>(at - run_start.chars)};
  };
  cursor.seek({start_}, Bias::Right);
  const Point start = point_at(start_);
  const std::size_t end = std::min(start_ + offset, end_);
  if (end == start_) return {};
  cursor.summary<base::sum_tree::Empty>({end}, Bias::Right);
  return point_at(end) - start;
}

std::uint32_t Text::line_len(std::uint32_t row) const {
  const std::uint32_t absolute_row = locate(start_).point.row + row;
  auto cursor = runs_.cursor<Point, CharOffset>();
  cursor.seek({absolute_row, 0}, Bias::Right);
  const std::size_t row_start = cursor.sum_position().value;
  const std::size_t count = cursor.summary<CharOffset>({absolute_row + 1, 0}, Bias::Left).value;
  const std::size_t row_end = row_start + count;
  const std::size_t prefix = start_ > row_start ? start_ - row_start : 0;
  const std::size_t suffix = row_end > end_ ? row_end - end_ : 0;
  std::size_t length = count > prefix ? count - prefix : 0;
  length = length > suffix ? length - suffix : 0;
  return static_cast<std::uint32_t>(length);
}

// Among rows of equal length the earliest wins, as in the addition of summaries, so a
// window's summary equals the sum of its pieces' summaries.
Point Text::rightmost_point() const {
  const Point extent = lines();
  if (extent.row == 0) return extent;
  Point best{0, line_len(0)};
  if (extent.row >= 2) {
    const std::uint32_t start_row = locate(start_).point.row;
    auto cursor = runs_.cursor<Point, base::sum_tree::Empty>();
    cursor.seek({start_row + 1, 0}, Bias::Right);
    const TextSummary middle = cursor.summary<TextSummary>({start_row + extent.row, 0}, Bias::Left);
    const Point candidate = Point{1, 0} + middle.rightmost_point;
    if (candidate.column > best.column) best = candidate;
  }
  if (extent.column > best.column) best = extent;
  return best;
}

std::size_t Text::offset_for_point(Point point) const {
  const Point absolute = locate(start_).point + point;
  auto cursor = runs_.cursor<Point, TextSummary>();
  cursor.seek(absolute, Bias::Right);
  const TextSummary& start = cursor.sum_position();
  return start.chars + (absolute - start.lines).column - start_;
}

std::size_t Text::char_offset_for_byte_offset(std::size_t byte_offset) const {
  const std::size_t absolute = locate(start_).bytes + byte_offset;
  auto cursor = runs_.cursor<ByteOffset, TextSummary>();
  cursor.seek({absolute}, Bias::Right);
  std::size_t width = 1;
  if (const Run* run = cursor.item()) width = run->char_size;
  const TextSummary& start = cursor.sum_position();
  return start.chars + (absolute - start.bytes) / width - start_;
}

// One walk over the runs: the whole runs inside the window from their cached sums, the cut
// runs at either edge (never a line break, which is a run of one) from their kind and length.
TextSummary Text::summary() const {
  TextSummary summary;
  if (start_ == end_) return summary;
  // A window over the whole string, as newly inserted text is: the index has its sum.
  if (start_ == 0 && end_ == runs_.summary().chars) return runs_.summary();
  auto cursor = runs_.cursor<CharOffset, base::sum_tree::Empty>();
  cursor.seek({start_}, Bias::Right);
  const Run* first = cursor.item();
  const std::size_t first_start = cursor.seek_position().value;
  if (first_start < start_ || first_start + first->len > end_) {
    const std::size_t inside = std::min<std::size_t>(first_start + first->len, end_) - start_;
    summary += Run{first->kind, first->char_size, static_cast<std::uint32_t>(inside)}.summary();
    cursor.next();
  }
  if (cursor.seek_position().value < end_) {
    summary += cursor.summary<TextSummary>({end_}, Bias::Right);
    if (const Run* last = cursor.item(); last && cursor.seek_position().value < end_) {
      const std::size_t inside = end_ - cursor.seek_position().value;
      summary += Run{last->kind, last->char_size, static_cast<std::uint32_t>(inside)}.summary();
    }
  }
  return summary;
}

Text Text::appended(const Text& more) const {
  const std::string_view added = more.as_str();
  const std::size_t end_byte = locate(end_).bytes;
  Text result = *this;
  const std::string& bytes = text_->bytes;
  if (end_ != runs_.summary().chars || end_byte != bytes.size() || is_shared(text_)) {
    // Another window reaches past this one, or the string is shared: the text is copied up to
    // this window's end.
    boost::intrusive_ptr<SharedString> copy =
        new SharedString{{}, std::string(std::string_view(bytes).substr(0, end_byte))};
    result.runs_ = runs_index(runs_of(copy->bytes));
    result.text_ = std::move(copy);
  } else if (bytes.capacity() - bytes.size() < added.size()) {
    // A larger string, with room for as much again; the windows onto the old one keep it.
    boost::intrusive_ptr<SharedString> grown = new SharedString;
    grown->bytes.reserve(2 * (bytes.size() + added.size()));
    grown->bytes.append(bytes);
    result.text_ = std::move(grown);
  }
  result.text_->bytes.append(added);
  // The last run takes the added text's first run when they are alike.
  std::vector<Run> runs;
  auto walk = more.runs_.cursor<CharOffset, base::sum_tree::Empty>();
  walk.seek({more.start_}, Bias::Right);
  for (std::size_t at = more.start_; at < more.end_; walk.next()) {
    const Run& run = *walk.item();
    const std::size_t run_start = walk.seek_position().value;
    const auto len = static_cast<std::uint32_t>(
        std::min<std::size_t>(run_start + run.len, more.end_) - std::max(run_start, at));
    runs.push_back({run.kind, run.char_size, len});
    at += len;
  }
  const Run* last = result.runs_.last();
  if (!runs.empty() && last && last->kind == runs.front().kind &&
      last->kind != Run::Kind::LineBreak && last->char_size == runs.front().char_size) {
    Run joined = *last;
    joined.len += runs.front().len;
    result.runs_.replace(CharOffset{result.runs_.summary().chars - last->len}, Bias::Right, 1,
                         std::vector<Run>{joined});
    runs.erase(runs.begin());
  }
  if (!runs.empty()) {
    base::sum_tree::SumTree<Run> tail;
    tail.extend(std::move(runs));
    result.runs_.push_tree(std::move(tail));
  }
  result.end_ = result.runs_.summary().chars;
  return result;
}

std::optional<Text> Text::through(const Text& next) const {
  if (next.text_ != text_ || next.start_ != end_ ||
      next.runs_.summary().chars != runs_.summary().chars) {
    return std::nullopt;
  }
  Text result = *this;
  result.end_ = next.end_;
  return result;
}

Text Text::with_style(std::optional<vuvodo::TextStyle> style) const {
  Text result = *this;
  result.style_ = std::move(style);
  return result;
}

}  // namespace vorn::editor
