#pragma once

#include <sys/types.h>

#include <atomic>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "base/error.h"
#include "base/unique_function.h"
#include "ui/platform/linux/instance/timed_socket_io.h"

namespace vuvodo::linux_platform {

// The running instance's side of forwarding: listens on the instance socket so that a second
// launch can hand over its arguments and exit. A helper thread accepts, and each peer is read on
// a thread of its own under a time limit, so neither the main loop nor another launch waits on a
// peer that sends nothing.
class InstanceListener {
 public:
  // Peers served at once; one more is hung up on at once.
  static constexpr std::size_t kMaxPeers = 8;

  struct Callbacks {
    // Runs a task on the main thread (the platform's `run_on_main_thread`); called from the
    // helper thread.
    std::function<void(base::UniqueFunction<void()>)> run_on_main_thread;
    // The URLs a launch forwarded: file URLs of directories and URLs of our scheme.
    base::UniqueFunction<void(std::vector<std::string>)> on_open_urls;
    // A launch without arguments: the user asked for the application again.
    base::UniqueFunction<void()> on_reopen;
  };
  // Who the process on the other end of a connection runs as; none when that is unknown.
  using PeerUid = std::function<std::optional<uid_t>(int fd)>;
  static std::optional<uid_t> peer_credentials_uid(int fd);

  // Listens as the instance `name` in the instance directory, accepting URLs of `scheme`. An
  // error when the directory is unusable or another instance already listens there; a socket
  // file left by one that died is replaced.
  static base::Result<std::unique_ptr<InstanceListener>> start(
      std::string name, std::string scheme, Callbacks callbacks,
      PeerUid peer_uid = &InstanceListener::peer_credentials_uid);
  // Stops the helper thread, even in the middle of a peer, and removes the socket.
  ~InstanceListener();
  InstanceListener(const InstanceListener&) = delete;
  InstanceListener& operator=(const InstanceListener&) = delete;

  const std::filesystem::path& socket_path() const { return socket_path_; }

 private:
  struct Handlers;
  InstanceListener(std::filesystem::path socket_path, int lock_fd, int listen_fd, int stop_fd,
                   std::string scheme, Callbacks callbacks, PeerUid peer_uid);
  void run();
  // Starts serving `fd` on a thread of its own, unless as many peers are being served already.
  void accept_peer(int fd);
  void serve(int fd);
  // What the peer on `fd` forwarded, read under the time limit; an error to refuse it with.
  base::Result<std::vector<std::string>> read_arguments(int fd, SocketDeadline deadline);
  void deliver(std::vector<std::string> urls, bool reopen);

  std::filesystem::path socket_path_;
  int lock_fd_;
  int listen_fd_;
  int stop_fd_;
  std::string scheme_;
  std::function<void(base::UniqueFunction<void()>)> run_on_main_thread_;
  // Shared with the tasks on the main queue, which drop their delivery once the listener went.
  std::shared_ptr<Handlers> handlers_;
  PeerUid peer_uid_;
  // Touched by the helper thread only; the destructor joins them once it has ended.
  struct Peer {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> done;
  };
  std::vector<Peer> peers_;
  std::thread thread_;
};

}  // namespace vuvodo::linux_platform
