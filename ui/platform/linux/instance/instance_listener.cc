/*
 * Serves the launches that forward their arguments to this instance. start() takes a lock, binds
 * the socket and creates the object, whose helper thread waits in run() and hands connections to
 * peer threads. A peer thread checks who is calling, reads and filters the arguments, queues them
 * for the main thread through deliver() and then answers with one byte. The destructor signals
 * stop_fd_, which ends the helper, and joins the threads before it closes the descriptors they
 * use.
 */
#include "ui/platform/linux/instance/instance_listener.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <utility>

#include "base/logging.h"
#include "base/thread_name.h"
#include "ui/platform/linux/instance/instance_arguments.h"
#include "ui/platform/linux/instance/instance_directory.h"
#include "ui/platform/linux/instance/instance_message.h"
#include "ui/platform/linux/instance/timed_socket_io.h"

namespace vuvodo::linux_platform {
namespace {

// How long one peer may take to send its arguments and take the answer; a launch needs
// milliseconds.
constexpr auto kPeerTimeLimit = std::chrono::seconds(2);

std::shared_ptr<spdlog::logger> instance_listener_log() {
  return base::logger("vuvodo::platform::linux::instance");
}

base::Error system_error(std::string what) {
  return base::Error(what + ": " + std::strerror(errno));
}

// Closes the descriptors of a start that failed half-way.
struct Descriptors {
  int lock = -1;
  int listen = -1;
  int stop = -1;
  ~Descriptors() {
    for (int fd : {lock, listen, stop}) {
      if (fd >= 0) ::close(fd);
    }
  }
};

}  // namespace

// One object holds both callbacks, so that a single weak_ptr tells a queued task whether the
// listener still exists.
struct InstanceListener::Handlers {
  base::UniqueFunction<void(std::vector<std::string>)> on_open_urls;
  base::UniqueFunction<void()> on_reopen;
};

// The kernel records these credentials when the peer connects, so they do not rest on anything the
// peer sends.
std::optional<uid_t> InstanceListener::peer_credentials_uid(int fd) {
  ucred credentials{};
  socklen_t size = sizeof credentials;
  if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0) {
    return std::nullopt;
  }
  return credentials.uid;
}

base::Result<std::unique_ptr<InstanceListener>> InstanceListener::start(std::string name,
                                                                        std::string scheme,
                                                                        Callbacks callbacks,
                                                                        PeerUid peer_uid) {
  auto directory = instance_directory();
  if (!directory) {
    return tl::unexpected(directory.error());
  }
  auto socket_path = instance_socket_path(*directory, name);
  if (!socket_path) {
    return tl::unexpected(socket_path.error());
  }
  // Holding the lock is being the instance: it goes with the process however it ends, so a
  // socket file found while holding it was left by one that died.
  const std::filesystem::path lock_path =
      std::filesystem::path(*socket_path).replace_extension(".lock");
  Descriptors fds;
  // A write makes this readable for every thread that polls it, and run() does not read it back,
  // so one stop signal stays visible.
  fds.stop = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  if (fds.stop < 0) {
    return tl::unexpected(system_error("Error creating eventfd"));
  }
  // Close-on-exec keeps a program started from here from inheriting the open file and, with it,
  // the lock. The lock file is left behind at shutdown: if it were removed, two instances could
  // lock different files under the same name.
  fds.lock = ::open(lock_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fds.lock < 0) {
    return tl::unexpected(system_error("Error opening " + lock_path.string()));
  }
  if (::flock(fds.lock, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EWOULDBLOCK) {
      return base::make_error("another instance is already running");
    }
    return tl::unexpected(system_error("Error locking " + lock_path.string()));
  }
  // Allowed only under the lock, or it would cut off a running instance; ENOENT is the normal case
  // on a first start or after an orderly exit.
  if (::unlink(socket_path->c_str()) != 0 && errno != ENOENT) {
    return tl::unexpected(system_error("Error removing stale socket " + socket_path->string()));
  }
  fds.listen = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fds.listen < 0) {
    return tl::unexpected(system_error("Error creating socket"));
  }
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, socket_path->c_str(), sizeof address.sun_path - 1);
  // bind() creates the file, but connections are refused until listen(), so the mode is set in
  // between.
  if (::bind(fds.listen, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
    return tl::unexpected(system_error("Error binding " + socket_path->string()));
  }
  // The directory already keeps others out; the socket file says so on its own too.
  if (::chmod(socket_path->c_str(), 0600) != 0 || ::listen(fds.listen, 16) != 0) {
    // Built before the unlink, which could overwrite errno.
    auto error = system_error("Error listening on " + socket_path->string());
    ::unlink(socket_path->c_str());
    return tl::unexpected(std::move(error));
  }
  // std::exchange leaves -1 behind, so Descriptors closes nothing that the listener now owns. The
  // constructor is private, hence new instead of make_unique.
  auto listener = std::unique_ptr<InstanceListener>(new InstanceListener(
      std::move(*socket_path), std::exchange(fds.lock, -1), std::exchange(fds.listen, -1),
      std::exchange(fds.stop, -1), std::move(scheme), std::move(callbacks), std::move(peer_uid)));
  instance_listener_log()->info("listening for other launches on {}",
                                listener->socket_path_.string());
  return listener;
}

InstanceListener::InstanceListener(std::filesystem::path socket_path, int lock_fd, int listen_fd,
                                   int stop_fd, std::string scheme, Callbacks callbacks,
                                   PeerUid peer_uid)
    : socket_path_(std::move(socket_path)),
      lock_fd_(lock_fd),
      listen_fd_(listen_fd),
      stop_fd_(stop_fd),
      scheme_(std::move(scheme)),
      run_on_main_thread_(std::move(callbacks.run_on_main_thread)),
      handlers_(std::make_shared<Handlers>(
          Handlers{std::move(callbacks.on_open_urls), std::move(callbacks.on_reopen)})),
      peer_uid_(std::move(peer_uid)) {
  // Started last, when the other members are initialised, because run() uses them from its first
  // steps.
  thread_ = std::thread([this] { run(); });
}

InstanceListener::~InstanceListener() {
  const uint64_t one = 1;
  (void)!::write(stop_fd_, &one, sizeof one);
  thread_.join();
  // Each peer sees the stop too and ends at once.
  for (Peer& peer : peers_) peer.thread.join();
  ::close(listen_fd_);
  // Removed while the lock is still held, so it is our socket and not a successor's.
  ::unlink(socket_path_.c_str());
  ::close(stop_fd_);
  ::close(lock_fd_);
}

void InstanceListener::run() {
  base::set_thread_name("instance listener");
  for (;;) {
    pollfd fds[2] = {{listen_fd_, POLLIN, 0}, {stop_fd_, POLLIN, 0}};
    if (::poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      instance_listener_log()->error("waiting for other launches failed: {}", std::strerror(errno));
      return;
    }
    // Looked at before the listening socket, so a stop wins over a launch that is waiting.
    if (fds[1].revents != 0) {
      return;
    }
    // Linux does not pass the listening socket's flags on to accepted ones, so they are asked for
    // again.
    const int peer = ::accept4(listen_fd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (peer < 0) {
      // EAGAIN: the peer gave up before we got to it.
      if (errno != EAGAIN && errno != EINTR && errno != ECONNABORTED) {
        instance_listener_log()->warn("accepting a launch failed: {}", std::strerror(errno));
      }
      continue;
    }
    accept_peer(peer);
  }
}

void InstanceListener::accept_peer(int fd) {
  // Finished peers are reaped here, on the next connection, as a std::thread must be joined before
  // it is destroyed. done is set near the end of the thread, so join() waits for little more than
  // the closing of its descriptor.
  std::erase_if(peers_, [](Peer& peer) {
    if (!peer.done->load()) return false;
    peer.thread.join();
    return true;
  });
  // With kMaxPeers at 8, a ninth connection is closed unanswered while eight are still being
  // served.
  if (peers_.size() >= kMaxPeers) {
    instance_listener_log()->warn("refused a connection: {} other launches are being served", peers_.size());
    ::close(fd);
    return;
  }
  auto done = std::make_shared<std::atomic<bool>>(false);
  // Marked done before the hang-up, so that a peer which has seen it finds its place free again.
  std::thread thread([this, fd, done] {
    serve(fd);
    done->store(true);
    ::close(fd);
  });
  peers_.push_back({std::move(thread), std::move(done)});
}

// A peer of another or unknown user is dropped without an answer, before anything is read from it;
// the close in accept_peer then tells the other side.
void InstanceListener::serve(int fd) {
  const std::optional<uid_t> uid = peer_uid_(fd);
  if (!uid || *uid != ::geteuid()) {
    instance_listener_log()->warn(
        "refused a connection from {}",
        uid ? "user " + std::to_string(*uid) : std::string("an unknown user"));
    return;
  }
  const SocketDeadline deadline = std::chrono::steady_clock::now() + kPeerTimeLimit;
  auto texts = read_arguments(fd, deadline);
  if (!texts) {
    instance_listener_log()->warn("refused the arguments of another launch: {}",
                                  texts.error().to_string());
    (void)write_all(fd, std::string_view(&kInstanceArgumentsRefused, 1), deadline, stop_fd_);
    return;
  }
  std::vector<std::string> urls;
  for (const std::string& text : *texts) {
    if (auto url = accepted_instance_url(text, scheme_)) {
      urls.push_back(std::move(*url));
    } else {
      // Never the text itself: it may carry a query with secrets.
      instance_listener_log()->warn("dropped an argument of another launch: {}",
                                    url.error().to_string());
    }
  }
  // Queued before the answer goes out, so a launch that is told "taken" can exit. The flag comes
  // from what was sent, not from what was accepted: a single text that is dropped gives no URLs
  // and no reopen, yet is still answered as taken.
  deliver(std::move(urls), texts->empty());
  if (auto replied =
          write_all(fd, std::string_view(&kInstanceArgumentsTaken, 1), deadline, stop_fd_);
      !replied) {
    instance_listener_log()->warn("answering another launch failed: {}",
                                  replied.error().to_string());
  }
}

// The header gives the payload size; a size that instance_payload_size refuses ends the read
// before any payload is awaited.
base::Result<std::vector<std::string>> InstanceListener::read_arguments(int fd,
                                                                        SocketDeadline deadline) {
  auto header = read_exactly(fd, kInstanceHeaderBytes, deadline, stop_fd_);
  if (!header) {
    return tl::unexpected(header.error());
  }
  auto size = instance_payload_size(*header);
  if (!size) {
    return tl::unexpected(size.error());
  }
  auto payload = read_exactly(fd, *size, deadline, stop_fd_);
  if (!payload) {
    return tl::unexpected(payload.error());
  }
  return decode_instance_payload(*payload);
}

// Called on a peer thread, which the destructor joins. run_on_main_thread_ must therefore queue
// the task and not wait for it, or destroying the listener on the main thread could deadlock.
void InstanceListener::deliver(std::vector<std::string> urls, bool reopen) {
  if (urls.empty() && !reopen) {
    return;
  }
  run_on_main_thread_(
      [handlers = std::weak_ptr<Handlers>(handlers_), urls = std::move(urls), reopen]() mutable {
        // The shared_ptr keeps the handlers alive during the call, even if the callback destroys
        // the listener.
        auto alive = handlers.lock();
        if (!alive) {
          return;
        }
        if (reopen && alive->on_reopen) {
          alive->on_reopen();
        } else if (!urls.empty() && alive->on_open_urls) {
          alive->on_open_urls(std::move(urls));
        }
      });
}

}  // namespace vuvodo::linux_platform
