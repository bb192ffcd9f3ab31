#pragma once

#include <span>

#include "app/completion/signatures/catalogue_entry.h"

// The catalogue comes in six modules, each a fixed list of records in catalogue order.
namespace vorn::completion::signatures {

std::span<const CatalogueEntry> module_1();
std::span<const CatalogueEntry> module_2();
std::span<const CatalogueEntry> module_3();
std::span<const CatalogueEntry> module_4();
std::span<const CatalogueEntry> module_5();
std::span<const CatalogueEntry> module_6();

}  // namespace vorn::completion::signatures
