/*
 * Finds the record that describes a typed command line. The constructors fill a map from program
 * word to either a finished record or the function that builds one; a lookup finds the first word
 * there, has the record built if needed, and then follows the next words down through the
 * subcommands. The map does not change after construction, so concurrent lookups only have to
 * agree on who builds a record. Results point into the registry and must not outlive it.
 */
#include "app/completion/registry/command_registry.h"

#include "app/completion/catalogue/all_generators.h"
#include "app/completion/catalogue/commands.h"
#include "app/completion/text/unicode_text.h"

namespace vorn::completion {

// Both take the records from the last, so that of two records of one word the later is kept.
CommandRegistry::CommandRegistry(std::vector<Signature> signatures, GeneratorRegistry generators)
    : generators_(std::move(generators)) {
  for (auto signature = signatures.rbegin(); signature != signatures.rend(); ++signature) {
    // The key is copied from the name before the record is moved below. The program is constructed
    // in place because a `once_flag` can be neither copied nor moved.
    const auto added = programs_.try_emplace(signature->name);
    if (!added.second) continue;
    Program& program = added.first->second;
    // Going through `call_once` marks the program as built; otherwise `get` would call `build`,
    // which is null for these records.
    std::call_once(program.built, [&] { program.signature = std::move(*signature); });
  }
}

CommandRegistry::CommandRegistry(std::vector<CatalogueEntry> entries, GeneratorRegistry generators)
    : generators_(std::move(generators)) {
  for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
    const auto [program, added] = programs_.try_emplace(std::string(entry->word));
    if (added) program->second.build = entry->build;
  }
}

const Signature& CommandRegistry::Program::get() const {
  // Other threads wait here until the first one has finished building. If `build` throws, the flag
  // stays unset and the next caller tries again.
  std::call_once(built, [&] { signature = build(); });
  return *signature;
}

std::optional<SignatureLookup> CommandRegistry::signature_from_line(std::string_view line) const {
  std::vector<base::Spanned<std::string>> tokens;
  for (std::string_view word : split_white_space(line)) {
    // The lookup compares only the text, so an empty span will do. The words may die on return, as
    // the result refers to the registry and not to them.
    tokens.push_back({base::Span{0, 0}, std::string(word)});
  }
  return signature_from_tokens(tokens);
}

std::optional<SignatureLookup> CommandRegistry::signature_from_tokens(
    std::span<const base::Spanned<std::string>> tokens) const {
  if (tokens.empty()) return std::nullopt;
  const auto found = programs_.find(tokens.front().item);
  if (found == programs_.end()) return std::nullopt;
  std::optional<GeneratorTables> tables;
  // A program without an entry gets no tables at all, while one with empty maps gets tables that
  // point to them.
  if (const auto program = generators_.find(tokens.front().item); program != generators_.end()) {
    tables = GeneratorTables{&program->second.first, &program->second.second};
  }
  return find_signature_in_subcommands(found->second.get(), tables, 0, tokens.begin() + 1,
                                       tokens.end());
}

SignatureLookup find_signature_in_subcommands(
    const Signature& signature, std::optional<GeneratorTables> generators, size_t depth,
    std::span<const base::Spanned<std::string>>::iterator next,
    std::span<const base::Spanned<std::string>>::iterator end) {
  const Signature* current = &signature;
  // A loop rather than recursion: the depth follows the catalogue, but the words are typed.
  for (; next != end; ++next) {
    const Signature* sub = nullptr;
    if (current->subcommands) {
      // The first of two subcommands with the same name wins here, unlike programs, where the
      // later record does.
      for (const Signature& candidate : *current->subcommands) {
        if (candidate.name == next->item) {
          sub = &candidate;
          break;
        }
      }
    }
    // The first unknown word ends the descent: `git remote origin add` stops at `origin` with
    // depth 1, and `add` is not looked at.
    if (sub == nullptr) break;
    current = sub;
    ++depth;
  }
  return {current, generators, depth};
}

const std::shared_ptr<const CommandRegistry>& GLOBAL_REGISTRY() {
  // A function-local static is initialized once even when several threads arrive together, and
  // every caller gets the same pointer.
  static const std::shared_ptr<const CommandRegistry> registry =
      std::make_shared<const CommandRegistry>(command_entries(), generators());
  return registry;
}

}  // namespace vorn::completion
