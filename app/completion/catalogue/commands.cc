#include "app/completion/catalogue/commands.h"

#include "app/completion/catalogue/signatures/catalogue_modules.h"

namespace vorn::completion {

std::vector<Signature> commands() {
  namespace s = signatures;
  std::vector<Signature> list;
  list.reserve(456);
  for (auto module :
       {s::module_1, s::module_2, s::module_3, s::module_4, s::module_5, s::module_6}) {
    std::vector<Signature> records = module();
    list.insert(list.end(), std::make_move_iterator(records.begin()),
                std::make_move_iterator(records.end()));
  }
  return list;
}

}  // namespace vorn::completion
