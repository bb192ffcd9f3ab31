/*
 * Turns raw inotify events into settled FileEvents on one background thread. The thread loops in
 * poll: it reads a batch of events, translates each into an entry in `pending`, and hands out the
 * entries whose quiet time has passed. The time left until the next entry is due becomes the next
 * poll timeout. Callers add folders from their own threads through `dirs`, the one map under the
 * mutex, and destruction wakes the loop through an eventfd and joins it.
 */
#include "base/file_watcher.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <mutex>
#include <thread>
#include <unordered_map>

#include "base/thread_name.h"

namespace base {
namespace {

using Clock = std::chrono::steady_clock;

// IN_ONLYDIR makes adding a watch fail for anything but a folder.
constexpr uint32_t kWatchMask = IN_CREATE | IN_MODIFY | IN_CLOSE_WRITE | IN_ATTRIB | IN_DELETE |
                                IN_DELETE_SELF | IN_MOVED_FROM | IN_MOVED_TO | IN_ONLYDIR;

Error errno_error(std::string_view what) {
  return Error(std::string(what) + ": " + std::strerror(errno));
}

struct Pending {
  FileEvent event;
  // Moved forward by each new change to the path, so the event is due only after a full delay
  // without one.
  Clock::time_point quiet_at;
};

}  // namespace

// `pending` and `moved_from` are touched only by the watcher's thread and need no lock.
struct FileWatcher::State {
  std::chrono::milliseconds delay;
  Callback on_event;
  int inotify_fd = -1;
  int stop_fd = -1;
  std::mutex mutex;  // guards `dirs` against watch_recursive from another thread
  std::unordered_map<int, std::filesystem::path> dirs;
  // Keyed by the first path; ordered so events of one burst come out in path order.
  std::map<std::filesystem::path, Pending> pending;
  // A move's source waits here for its destination, by cookie.
  std::unordered_map<uint32_t, std::filesystem::path> moved_from;
  std::thread thread;

  ~State() {
    if (inotify_fd >= 0) close(inotify_fd);
    if (stop_fd >= 0) close(stop_fd);
  }

  // Only a failure on `dir` itself is reported; folders below that cannot be watched are skipped.
  // For a folder already watched, inotify returns the same descriptor, so its entry in `dirs`
  // takes the new path, as after a move.
  Result<void> add_tree(const std::filesystem::path& dir) {
    std::lock_guard lock(mutex);
    const int wd = inotify_add_watch(inotify_fd, dir.c_str(), kWatchMask);
    if (wd < 0) return tl::unexpected(errno_error("Failed to watch " + dir.string()));
    dirs[wd] = dir;
    std::error_code error;
    std::filesystem::recursive_directory_iterator walk(
        dir, std::filesystem::directory_options::skip_permission_denied, error);
    for (; !error && walk != std::filesystem::recursive_directory_iterator();
         walk.increment(error)) {
      std::error_code type_error;
      if (!walk->is_directory(type_error) || walk->is_symlink(type_error)) continue;
      const int sub = inotify_add_watch(inotify_fd, walk->path().c_str(), kWatchMask);
      if (sub >= 0) dirs[sub] = walk->path();
    }
    return {};
  }

  void note(FileEvent::Kind kind, std::vector<std::filesystem::path> paths) {
    // A copy, because `paths` is moved from on the next line.
    const std::filesystem::path key = paths.front();
    auto [it, fresh] = pending.try_emplace(key, Pending{FileEvent{kind, std::move(paths), {}}, {}});
    // A rename keeps its destination even when the source sees later changes.
    if (!fresh && it->second.event.kind != FileEvent::Kind::kRename) {
      it->second.event.kind = kind;
    }
    it->second.quiet_at = Clock::now() + delay;
  }

  void read_events() {
    alignas(inotify_event) char buffer[16 * 1024];
    const ssize_t length = read(inotify_fd, buffer, sizeof buffer);
    if (length <= 0) return;
    for (ssize_t offset = 0; offset < length;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + offset);
      // Records vary in length: a fixed header, then `len` bytes of name with padding.
      offset += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      handle(*event);
    }
  }

  void handle(const inotify_event& event) {
    // Tested before the lookup, since an overflow belongs to no watch. It skips the delay and goes
    // out at once.
    if (event.mask & IN_Q_OVERFLOW) {
      on_event(FileEvent{FileEvent::Kind::kRescan, {}, {}});
      return;
    }
    std::filesystem::path dir;
    {
      // The lock ends with this block: add_tree below takes the same mutex, which is not
      // recursive.
      std::lock_guard lock(mutex);
      auto found = dirs.find(event.wd);
      if (found == dirs.end()) return;
      dir = found->second;
      // The kernel has dropped this watch, so its descriptor must no longer lead to a path.
      if (event.mask & IN_IGNORED) {
        dirs.erase(found);
        return;
      }
    }
    // An event about the watched folder itself carries no name.
    const std::filesystem::path path = event.len > 0 ? dir / event.name : dir;
    if ((event.mask & (IN_CREATE | IN_MOVED_TO)) && (event.mask & IN_ISDIR)) {
      (void)add_tree(path);
    }
    if (event.mask & IN_MOVED_FROM) {
      moved_from[event.cookie] = path;
      // Stands as a removal in case no destination turns up, as when the file leaves the watched
      // trees.
      note(FileEvent::Kind::kRemove, {path});
    } else if (event.mask & IN_MOVED_TO) {
      auto source = moved_from.find(event.cookie);
      // The source was not seen, so for these trees the file is new.
      if (source == moved_from.end()) {
        note(FileEvent::Kind::kCreate, {path});
      } else {
        // The removal noted for the source has to go first: note keeps an existing entry's paths,
        // so the rename would lack its destination.
        pending.erase(source->second);
        note(FileEvent::Kind::kRename, {source->second, path});
        moved_from.erase(source);
      }
    } else if (event.mask & IN_CREATE) {
      note(FileEvent::Kind::kCreate, {path});
    } else if (event.mask & (IN_MODIFY | IN_CLOSE_WRITE)) {
      note(FileEvent::Kind::kWrite, {path});
    } else if (event.mask & IN_ATTRIB) {
      note(FileEvent::Kind::kMetadata, {path});
    } else if (event.mask & (IN_DELETE | IN_DELETE_SELF)) {
      note(FileEvent::Kind::kRemove, {path});
    }
  }

  // Hands out every path that has been quiet long enough; returns the wait until the next one.
  int settle() {
    const auto now = Clock::now();
    // Gathered first and delivered after the loop, so callbacks run with `pending` already up to
    // date.
    std::vector<FileEvent> ready;
    std::optional<Clock::time_point> next;
    for (auto it = pending.begin(); it != pending.end();) {
      if (it->second.quiet_at <= now) {
        ready.push_back(std::move(it->second.event));
        it = pending.erase(it);
      } else {
        next = next ? std::min(*next, it->second.quiet_at) : it->second.quiet_at;
        ++it;
      }
    }
    // With nothing pending, sources that never met a destination are dropped, so they do not pile
    // up.
    if (pending.empty()) moved_from.clear();
    for (FileEvent& event : ready) on_event(std::move(event));
    // A negative timeout lets poll sleep until a descriptor wakes it.
    if (!next) return -1;
    // Rounded up: with 0.4 ms left, a timeout of 0 would make the loop spin until the entry is
    // due. The floor of 0 covers callbacks that ran past the deadline, as a negative value would
    // block.
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(*next - Clock::now());
    return static_cast<int>(std::max<long>(wait.count(), 0));
  }

  void run() {
    int timeout = -1;
    while (true) {
      pollfd fds[2] = {{inotify_fd, POLLIN, 0}, {stop_fd, POLLIN, 0}};
      const int ready = poll(fds, 2, timeout);
      if (ready < 0 && errno != EINTR) {
        on_event(FileEvent{FileEvent::Kind::kError, {}, errno_error("poll").message()});
        return;
      }
      // A stop wins over unread events, and whatever is still pending is not delivered. After
      // EINTR both revents are still 0, so the loop just goes on to settle.
      if (fds[1].revents != 0) return;
      if (fds[0].revents & POLLIN) read_events();
      timeout = settle();
    }
  }
};

Result<std::unique_ptr<FileWatcher>> FileWatcher::create(std::chrono::milliseconds delay,
                                                         std::string thread_name,
                                                         Callback on_event) {
  auto state = std::make_unique<State>();
  state->delay = delay;
  state->on_event = std::move(on_event);
  state->inotify_fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  if (state->inotify_fd < 0) return tl::unexpected(errno_error("inotify_init1"));
  state->stop_fd = eventfd(0, EFD_CLOEXEC);
  if (state->stop_fd < 0) return tl::unexpected(errno_error("eventfd"));
  // Stays valid when the unique_ptr moves into the FileWatcher, because the State itself stays in
  // place.
  State* raw = state.get();
  state->thread = std::thread([raw, name = std::move(thread_name)] {
    set_thread_name(name);
    raw->run();
  });
  return std::make_unique<FileWatcher>(std::move(state));
}

FileWatcher::FileWatcher(std::unique_ptr<State> state) : state_(std::move(state)) {}

// Wakes the loop and joins it before `state_` goes, since the thread uses the State to its end. It
// must therefore not run on the watcher's own thread, for example from a callback.
FileWatcher::~FileWatcher() {
  const uint64_t one = 1;
  (void)write(state_->stop_fd, &one, sizeof one);
  state_->thread.join();
}

Result<void> FileWatcher::watch_recursive(const std::filesystem::path& dir) {
  return state_->add_tree(dir);
}

}  // namespace base
