// vorn_test_service PORT_FILE [RELEASE_DIR]: serves the loopback stand-in for the cloud, identity
// and analytics services on 127.0.0.1 until SIGINT or SIGTERM, with one account whose refresh
// token is "test-refresh-token". The chosen port goes to PORT_FILE. A Local or Integration build
// is pointed at it with VORN_LOOPBACK_SERVER_ROOT_URL and VORN_LOOPBACK_IDENTITY_URL set to the
// printed URL. With RELEASE_DIR, the files below it are served as the release bucket at
// <URL>/releases (channel_versions.json, <channel>/<version>/<App>.tar.zst, its .sig and
// changelog.json).

#include <signal.h>

#include <cstdio>

#include "tools/test_service/test_service.h"

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: vorn_test_service PORT_FILE [RELEASE_DIR]\n");
    return 2;
  }
  sigset_t stop_signals;
  sigemptyset(&stop_signals);
  sigaddset(&stop_signals, SIGINT);
  sigaddset(&stop_signals, SIGTERM);
  // Blocked before the server's threads start, so they inherit the mask and sigwait gets them.
  pthread_sigmask(SIG_BLOCK, &stop_signals, nullptr);

  test_service::TestService service;
  test_service::Account account;
  account.member_id = 1;
  account.local_id = "test-local-id";
  account.email = "ada@example.com";
  account.display_name = "Ada";
  account.refresh_token = "test-refresh-token";
  account.id_token = "test-id-token";
  account.referral_code = "ADA1";
  account.photo_path = "/photos/ada.png";
  service.add_account(account);
  if (argc == 3) service.serve_releases(argv[2]);
  if (!test_service::write_port_file(argv[1], service.port())) {
    std::fprintf(stderr, "cannot write %s\n", argv[1]);
    return 1;
  }
  std::printf("%s\n", service.url().c_str());
  std::fflush(stdout);
  int signal = 0;
  sigwait(&stop_signals, &signal);
  return 0;
}
