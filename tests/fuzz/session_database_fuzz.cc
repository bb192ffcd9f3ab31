// The session database as a start finds it: the file's bytes are written to the database path,
// then opened (migrations included) and read back as the restore at start-up does.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "app/workspace/persistence/database.h"
#include "app/workspace/persistence/read_state.h"
#include "base/test_temp_dir.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const base::TempDir data_dir;
  // The journal files of the last input must not be replayed into this one.
  for (const char* leftover : {"vorn.sqlite-wal", "vorn.sqlite-shm", "vorn.sqlite-journal"}) {
    std::filesystem::remove(data_dir.path() / leftover);
  }
  const auto path =
      data_dir.write("vorn.sqlite", std::string_view(reinterpret_cast<const char*>(data), size));
  auto db = vorn::sqlite::open_database(path);
  if (!db) return 0;
  vorn::sqlite::read_sqlite_data(**db);
  return 0;
}
