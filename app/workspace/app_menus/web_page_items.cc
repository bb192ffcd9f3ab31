#include "app/workspace/app_menus/web_page_items.h"

#include <utility>

#include "app/widgets/toast_stack/not_opened_message.h"
#include "base/logging.h"

namespace vorn::app_menus {
namespace {

using vuvodo::platform::CustomMenuItem;
using vuvodo::platform::MenuItem;
using vuvodo::platform::MenuItemProperties;

// The error, never the address: the feedback address carries the user's e-mail. The user is
// told as of a link in the output that does not open, whenever the failure shows.
void tell_not_opened(MenuHost& host, const base::Error& error) {
  base::logger("vorn::app_menus")->info("Failed to open webpage with error {}", error.to_string());
  host.show_error_toast(toast_stack::not_opened_message("link", error));
}

void open_logging_failure(const std::shared_ptr<MenuHost>& host, std::string_view url) {
  std::weak_ptr<MenuHost> weak = host;
  auto late = [weak](base::Error error) {
    if (std::shared_ptr<MenuHost> alive = weak.lock()) tell_not_opened(*alive, error);
  };
  if (base::Result<void> opened = host->open_url(url, std::move(late)); !opened) {
    tell_not_opened(*host, opened.error());
  }
}

}  // namespace

MenuItem link_menu_item(std::string title, std::string_view url, std::shared_ptr<MenuHost> host) {
  auto open = [url = std::string(url), host = std::move(host)] { open_logging_failure(host, url); };
  return {CustomMenuItem::create(
      std::move(title), std::move(open), [](MenuItemProperties&) {}, std::nullopt)};
}

std::string feedback_form_url(const MenuHost& host) {
  return feedback_form_url(host.signed_in_user_email());
}

MenuItem feedback_menu_item(std::shared_ptr<MenuHost> host) {
  auto open = [host = std::move(host)] { open_logging_failure(host, feedback_form_url(*host)); };
  return {CustomMenuItem::create(
      "Open Feedback Form", std::move(open), [](MenuItemProperties&) {}, std::nullopt)};
}

}  // namespace vorn::app_menus
