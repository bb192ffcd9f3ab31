#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace base {

// The shells whose command lines Vorn writes into; each reads quotes and escapes its own way.
enum class ShellKind : uint8_t { Zsh = 0, Bash = 1, Fish = 2 };

// The quote a typed word is still inside at its end.
enum class OpenQuote : uint8_t { None, Single, Double };

// How words are written into one shell's command line, continuing the quote the user opened.
struct WordQuoting {
  ShellKind shell = ShellKind::Bash;
  OpenQuote quote = OpenQuote::None;

  // `text` as one word that the shell reads back byte for byte: nothing in it expands, globs,
  // splits, redirects or ends the line. Control bytes, and bytes that are no part of a UTF-8
  // character, are spelled as escapes the shell accepts (fish has no $'...'). In an open quote the
  // word starts with that quote and ends by closing it, unless `closed` is false: a prefix the user
  // goes on typing.
  std::string word(std::string_view text, bool closed = true) const;
  // The same for a path, except that a leading "~/", "$HOME/" or "${HOME}/" stays outside any quote
  // so that the shell still expands it.
  std::string path(std::string_view path, bool closed = true) const;
  // Names as they are dropped or pasted onto a command line: each one word (`word`), joined by
  // single spaces.
  std::string words(std::span<const std::string> texts) const;
};

// A word typed so far, as its shell reads it.
struct TypedWord {
  // Quotes removed and escapes resolved; a quote still open counts as closed at the end.
  std::string text;
  OpenQuote open = OpenQuote::None;
};

// Substitutions (`$(...)`, `${...}`, backquotes, `<(...)`, fish's `(...)`) stay as typed: what
// they stand for is known only when the shell runs them.
TypedWord read_typed_word(std::string_view typed, ShellKind shell);

// A piece of a typed line that the shell reads as a whole, with the quotes and substitutions
// nested in it: a quoted part ('...', "...", $'...', bash's $"..."), a backslash with the byte
// after it, or a substitution.
struct QuotedPart {
  size_t end = 0;  // just past the piece; the text's end when it is left open
  bool closed = true;
};

// None when no such piece starts at `text[at]`.
std::optional<QuotedPart> quoted_part_at(std::string_view text, size_t at, ShellKind shell);

}  // namespace base
