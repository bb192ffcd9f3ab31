/*
 * Checks how a banner's state is read from user defaults, what a dismissal stores and the exact
 * text that is written. The tests work on an in-test store under the unsupported-shell banner's
 * key.
 */
#include "app/widgets/banner/banner_state.h"

#include <gtest/gtest.h>

#include <string>

#include "app/settings/test_user_defaults.h"

namespace vorn::banner {
namespace {

TEST(BannerStateTest, StoredFormsAndWhatTheyReadAs) {
  struct Case {
    const char* stored;
    BannerState state;
  };
  // Accepted are the exact name as a string, with or without white space around it, and an object
  // whose single key is the name and whose value is null. Case matters, and the enum's number 2 is
  // not accepted for `Dismissed`.
  const Case cases[] = {
      {R"("Dismissed")", BannerState::Dismissed},
      {" \t\r\n\"Dismissed\" \n", BannerState::Dismissed},
      {R"({"Dismissed":null})", BannerState::Dismissed},
      {R"("Open")", BannerState::Open},
      {R"("NotDismissed")", BannerState::NotDismissed},
      // Anything else shows the banner again.
      {R"("dismissed")", BannerState::NotDismissed},
      {R"("Closed")", BannerState::NotDismissed},
      {"2", BannerState::NotDismissed},
      {R"("Dismissed" x)", BannerState::NotDismissed},
      {R"({"Dismissed":1})", BannerState::NotDismissed},
      {R"({"Dismissed":null,"Open":null})", BannerState::NotDismissed},
      {"", BannerState::NotDismissed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    // A new store for each case keeps one case's value from reaching the next.
    settings::TestUserDefaults store;
    store.write_to_user_defaults(kShellUnsupportedBannerStateKey, c.stored);
    EXPECT_EQ(stored_banner_state(store, kShellUnsupportedBannerStateKey), c.state);
  }
}

TEST(BannerStateTest, AMissingKeyIsNotDismissed) {
  settings::TestUserDefaults store;
  EXPECT_EQ(stored_banner_state(store, kShellUnsupportedBannerStateKey), BannerState::NotDismissed);
}

TEST(BannerStateTest, OnlyAPermanentDismissalOutlivesARestart) {
  settings::TestUserDefaults store;
  EXPECT_EQ(dismiss_banner(DismissalKind::Temporary, store, kShellUnsupportedBannerStateKey),
            BannerState::Dismissed);
  // The call answers `Dismissed`, yet nothing is stored, so a later launch would read
  // `NotDismissed`.
  EXPECT_FALSE(store.read_from_user_defaults(kShellUnsupportedBannerStateKey));

  EXPECT_EQ(dismiss_banner(DismissalKind::Permanent, store, kShellUnsupportedBannerStateKey),
            BannerState::Dismissed);
  // The quotes are part of the stored text, since the value is JSON.
  EXPECT_EQ(store.read_from_user_defaults(kShellUnsupportedBannerStateKey), "\"Dismissed\"");
  EXPECT_EQ(stored_banner_state(store, kShellUnsupportedBannerStateKey), BannerState::Dismissed);
}

TEST(BannerStateTest, TheWriterStoresTheQuotedName) {
  EXPECT_EQ(banner_state_to_json(BannerState::Dismissed), "\"Dismissed\"");
  EXPECT_EQ(banner_state_to_json(BannerState::NotDismissed), "\"NotDismissed\"");
}

}  // namespace
}  // namespace vorn::banner
