#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "app/completion/signatures/catalogue_entry.h"
#include "app/completion/signatures/generator.h"
#include "app/completion/signatures/generator_registry.h"
#include "app/completion/signatures/signature.h"
#include "base/span.h"

namespace vorn::completion {

struct GeneratorTables {
  const GeneratorMap* generators = nullptr;
  const TemplateFilterMap* filter_templates = nullptr;
};

// The signature that describes a command line; borrows from the registry.
struct SignatureLookup {
  const Signature* signature = nullptr;
  // The tables of the program (the first word), the same at every subcommand depth.
  std::optional<GeneratorTables> generators;
  // Subcommand levels descended: 0 for the program itself.
  size_t depth = 0;
};

// What the catalogue knows of each program, keyed by its exact command word; of two records of
// one word the later wins. Any thread may read it: a program's record is built once, by the
// first reader that needs it.
class CommandRegistry {
 public:
  CommandRegistry(std::vector<Signature> signatures, GeneratorRegistry generators);
  // Each record is built when a line first names its program: most programs are never typed,
  // and the whole catalogue built took megabytes of memory and of code.
  CommandRegistry(std::vector<CatalogueEntry> entries, GeneratorRegistry generators);

  // Words split at any Unicode white space; quotes mean nothing here.
  std::optional<SignatureLookup> signature_from_line(std::string_view line) const;
  std::optional<SignatureLookup> signature_from_tokens(
      std::span<const base::Spanned<std::string>> tokens) const;

 private:
  struct Program {
    Signature (*build)() = nullptr;
    mutable std::once_flag built;
    mutable std::optional<Signature> signature;

    const Signature& get() const;
  };

  std::unordered_map<std::string, Program> programs_;
  GeneratorRegistry generators_;
};

// Follows consecutive subcommand words from `next` on; stops at the first word that is not a
// subcommand of the current level.
SignatureLookup find_signature_in_subcommands(
    const Signature& signature, std::optional<GeneratorTables> generators, size_t depth,
    std::span<const base::Spanned<std::string>>::iterator next,
    std::span<const base::Spanned<std::string>>::iterator end);

// The process's registry, built from the catalogue on first use.
const std::shared_ptr<const CommandRegistry>& GLOBAL_REGISTRY();

}  // namespace vorn::completion
