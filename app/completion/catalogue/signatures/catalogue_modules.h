#pragma once

#include <vector>

#include "app/completion/signatures/signature.h"

// The catalogue comes in six modules, each a fixed list of records in catalogue order.
namespace vorn::completion::signatures {

std::vector<Signature> module_1();
std::vector<Signature> module_2();
std::vector<Signature> module_3();
std::vector<Signature> module_4();
std::vector<Signature> module_5();
std::vector<Signature> module_6();

}  // namespace vorn::completion::signatures
