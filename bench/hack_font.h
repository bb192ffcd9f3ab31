#pragma once

#include <memory>
#include <string>

#include "base/read_file.h"
#include "ui/core/app_context.h"
#include "ui/platform/linux/font_store.h"
#include "ui/presenter/presenter.h"

namespace bench {

// The installed Hack font's file, read whole (empty when it is missing). A font store reads
// these bytes in place, so they must outlive it.
inline std::string hack_font_bytes() {
  return base::read_file("/usr/share/fonts/truetype/hack/Hack-Regular.ttf", 16 << 20).value_or("");
}

// A window's presenter with Hack loaded, for benchmarks that render element trees.
struct HackPresenter {
  std::string hack_bytes = hack_font_bytes();  // first, so it outlives the store
  std::shared_ptr<vuvodo::linux_platform::FontStore> store =
      std::make_shared<vuvodo::linux_platform::FontStore>();
  base::Result<vuvodo::fonts::FamilyId> family =
      store->load_family_from_bytes("Hack", {hack_bytes});
  std::shared_ptr<vuvodo::fonts::Cache> font_cache = std::make_shared<vuvodo::fonts::Cache>(store);
  vuvodo::AppContext app{font_cache};
  vuvodo::Presenter presenter{vuvodo::WindowId::next(), store, font_cache,
                              std::make_shared<vuvodo::assets::Cache>()};
  vuvodo::EntityId root = vuvodo::EntityId::next();
};

}  // namespace bench
