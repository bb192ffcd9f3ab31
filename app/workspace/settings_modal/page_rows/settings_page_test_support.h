#pragma once

// For the settings pages' tests: the defaults file that also lists the keys written, and the
// labels of a dropdown's menu.

#include <string>
#include <string_view>
#include <vector>

#include "app/settings/test_user_defaults.h"
#include "app/widgets/dropdown/dropdown.h"
#include "ui/core/app.h"

namespace vorn::settings_modal {

class RecordingUserDefaults : public settings::TestUserDefaults {
 public:
  void write_to_user_defaults(std::string_view key, std::string json) override {
    written.emplace_back(key);
    TestUserDefaults::write_to_user_defaults(key, std::move(json));
  }
  std::vector<std::string> written;
};

template <typename A>
std::vector<std::string> dropdown_labels(
    const vuvodo::App& app, const vuvodo::ViewHandle<dropdown::Dropdown<A>>& dropdown) {
  return app.update([&](vuvodo::MutableAppContext& store) {
    std::vector<std::string> labels;
    for (const auto& item : store.view(store.view(dropdown).menu()).items()) {
      const auto* fields = item.as_item();
      labels.push_back(fields != nullptr && fields->label_text() ? *fields->label_text()
                                                                 : std::string("<none>"));
    }
    return labels;
  });
}

}  // namespace vorn::settings_modal
