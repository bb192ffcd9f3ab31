#include "app/editor/buffer_chars.h"

#include <utf8proc.h>

#include "app/editor/words.h"
#include "base/utf8.h"

namespace vorn::editor {

using base::sum_tree::Bias;

namespace {

vuvodo::TextStyle style_of(const Fragment& fragment) {
  return fragment.text.style().value_or(vuvodo::TextStyle());
}

char32_t decode_first(std::string_view& text) {
  utf8proc_int32_t code_point = 0;
  auto width = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), text.size(),
                                &code_point);
  if (width <= 0) width = 1;  // text is valid UTF-8; never loop on a stray byte
  text.remove_prefix(width);
  return static_cast<char32_t>(code_point);
}

char32_t decode_last(std::string_view& text) {
  std::size_t start = text.size() - 1;
  while (start > 0 && base::is_utf8_continuation(text[start])) --start;
  std::string_view last = text.substr(start);
  text.remove_suffix(text.size() - start);
  return decode_first(last);
}

}  // namespace

CharsWithStyle::CharsWithStyle(const Fragments& fragments, std::size_t offset)
    : cursor_(fragments) {
  cursor_.seek({offset}, Bias::Right);
  if (const Fragment* fragment = cursor_.item()) {
    offset_ = offset - cursor_.seek_position().value;
    text_ = fragment->text.from_offset(offset_);
    style_ = style_of(*fragment);
  }
}

void CharsWithStyle::take_fragment(const Fragment& fragment) {
  text_ = fragment.text.as_str();
  style_ = style_of(fragment);
  offset_ = reversed_ ? fragment.len() : 0;
}

std::optional<StylizedChar> CharsWithStyle::next() {
  if (text_.empty()) {
    const Fragment* fragment = nullptr;
    do {
      reversed_ ? cursor_.prev() : cursor_.next();
      fragment = cursor_.item();
    } while (fragment && !fragment->is_visible());
    if (!fragment) return std::nullopt;
    take_fragment(*fragment);
    if (text_.empty()) return std::nullopt;
  }
  if (reversed_) {
    --offset_;
    return StylizedChar{decode_last(text_), style_};
  }
  ++offset_;
  return StylizedChar{decode_first(text_), style_};
}

CharsWithStyle& CharsWithStyle::rev() {
  reversed_ = !reversed_;
  const Fragment* fragment = cursor_.item();
  if (!fragment) {
    text_ = {};
  } else if (reversed_) {
    text_ = fragment->text.slice(0, offset_).as_str();
  } else {
    text_ = fragment->text.from_offset(offset_);
  }
  return *this;
}

TextStyleRuns::TextStyleRuns(const Fragments& fragments) : cursor_(fragments) {
  cursor_.seek({0}, Bias::Left);
}

std::optional<TextRun> TextStyleRuns::next() {
  std::optional<TextRun> run;
  while (const Fragment* fragment = cursor_.item()) {
    const std::string_view text = fragment->is_visible() ? fragment->text.as_str() : "";
    if (!text.empty()) {
      const vuvodo::TextStyle style = style_of(*fragment);
      if (!run) {
        const std::size_t start = cursor_.seek_position().value;
        run = TextRun{std::string(), start, start, style};
      } else if (!(run->style == style)) {
        break;
      }
      run->text += text;
      run->byte_end += text.size();
    }
    cursor_.next();
  }
  return run;
}

WordBoundaries::WordBoundaries(const Buffer& buffer, std::size_t offset, WordDirection direction,
                               bool in_word)
    : buffer_(&buffer),
      offset_(offset),
      chars_(buffer.stylized_chars_at(offset)),
      in_word_(in_word),
      direction_(direction) {
  if (direction == WordDirection::BackwardToStarts) chars_.rev();
}

namespace {

std::optional<Point> point_or_none(const Buffer& buffer, std::size_t offset) {
  base::Result<Point> point = buffer.point_for_offset(offset);
  return point ? std::optional<Point>(*point) : std::nullopt;
}

}  // namespace

std::optional<Point> WordBoundaries::next() {
  while (true) {
    if (!peeked_) {
      std::optional<StylizedChar> next = chars_.next();
      peeked_ = next ? std::optional<char32_t>(next->character) : std::nullopt;
    }
    if (!*peeked_) {
      if (finished_) return std::nullopt;
      finished_ = true;
      return point_or_none(*buffer_, offset_);
    }
    const bool separator = words::is_word_separator(**peeked_);
    if (direction_ == WordDirection::ForwardToStarts) {
      if (in_word_ || separator) {
        if (separator) in_word_ = false;
        ++offset_;
        peeked_.reset();
        continue;
      }
      in_word_ = true;
      return point_or_none(*buffer_, offset_);
    }
    const bool backward = direction_ == WordDirection::BackwardToStarts;
    if (in_word_) {
      if (separator) {
        in_word_ = false;
        return point_or_none(*buffer_, offset_);
      }
    } else if (!separator) {
      in_word_ = true;
    }
    backward ? --offset_ : ++offset_;
    peeked_.reset();
  }
}

}  // namespace vorn::editor
