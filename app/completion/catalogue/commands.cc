/*
 * Joins the six catalogue modules into one list of entries and builds signatures from it. The
 * order of modules matters, as the registry keeps the last record of a repeated word.
 */
#include "app/completion/catalogue/commands.h"

#include "app/completion/catalogue/signatures/catalogue_modules.h"

namespace vorn::completion {

std::vector<CatalogueEntry> command_entries() {
  namespace s = signatures;
  std::vector<CatalogueEntry> list;
  // Only spares reallocations; another total still works.
  list.reserve(456);
  for (auto module :
       {s::module_1, s::module_2, s::module_3, s::module_4, s::module_5, s::module_6}) {
    const std::span<const CatalogueEntry> entries = module();
    list.insert(list.end(), entries.begin(), entries.end());
  }
  return list;
}

std::vector<Signature> commands() {
  std::vector<Signature> list;
  for (const CatalogueEntry& entry : command_entries()) list.push_back(entry.build());
  return list;
}

}  // namespace vorn::completion
