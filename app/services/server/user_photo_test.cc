/*
 * Runs the photo cache against a local HTTP server and a temporary directory. One test follows a
 * picture from download to its second, request-free use; the other feeds answers and addresses
 * that must be refused and checks that the refused answers leave no file.
 */
#include "app/services/server/user_photo.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <iterator>

#include "base/test_http_server.h"
#include "base/test_temp_dir.h"
#include "tools/test_service/test_service.h"

namespace vorn::server {
namespace {

using base::http::testing::Answer;

class UserPhotoTest : public ::testing::Test {
 protected:
  std::string url(const std::string& path) const { return server_.url() + path; }
  std::filesystem::path directory() const { return temp_.path() / "images"; }

  base::http::testing::TestHttpServer server_;
  base::TempDir temp_;
};

TEST_F(UserPhotoTest, APictureIsKeptOnceUnderAHashedNameReadableOnlyByTheUser) {
  // The answer is set for the bare path, while the request adds a query that still counts in the
  // hashed name.
  server_.answer("/u/me.png", Answer{.body = test_service::test_photo_png()});
  auto file = fetch_user_photo(directory(), url("/u/me.png?sz=65"));
  ASSERT_TRUE(file) << file.error().to_string();
  EXPECT_EQ(file->parent_path(), directory());
  EXPECT_EQ(file->filename().string().size(), 64u);
  std::ifstream in(*file, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), test_service::test_photo_png());
  struct stat info {};
  ASSERT_EQ(::stat(file->c_str(), &info), 0);
  // The mask drops the file type bits, leaving the permissions.
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  // Kept: the second ask sends nothing.
  EXPECT_EQ(*fetch_user_photo(directory(), url("/u/me.png?sz=65")), *file);
  EXPECT_EQ(server_.requests().size(), 1u);
  // Another address is another file, whatever its last segment says.
  EXPECT_NE(user_photo_path(directory(), url("/v/me.png?sz=65")), *file);
  // A name of hex digits has no slash, so ".." in the URL cannot move the path.
  EXPECT_EQ(user_photo_path(directory(), "https://x.invalid/../../etc/passwd").parent_path(),
            directory());
}

TEST_F(UserPhotoTest, AnswersThatAreNotAPictureWithinTheBoundLeaveNoFile) {
  // A null `error` means that only the failure is checked, not its text.
  struct PhotoFailureCase {
    const char* path;
    Answer answer;
    const char* error;
  };
  // The 404 row carries a real picture, so only its status can refuse it. The huge row starts as a
  // PNG and passes the 5 MiB bound by the length of that PNG.
  const PhotoFailureCase cases[] = {
      {"/missing.png", Answer{.status = 404, .body = test_service::test_photo_png()},
       "HTTP status 404"},
      {"/page.png", Answer{.body = "<html>not a picture</html>"},
       "the answer is not a PNG or JPEG picture"},
      {"/huge.png", Answer{.body = test_service::test_photo_png() + std::string(5u << 20, 'x')},
       nullptr},
  };
  for (const PhotoFailureCase& c : cases) {
    SCOPED_TRACE(c.path);
    server_.answer(c.path, c.answer);
    auto file = fetch_user_photo(directory(), url(c.path));
    ASSERT_FALSE(file);
    if (c.error != nullptr) {
      EXPECT_EQ(file.error().to_string(), c.error);
    }
    EXPECT_FALSE(std::filesystem::exists(user_photo_path(directory(), url(c.path))));
  }
  // Plain http goes only to this machine, and other schemes nowhere.
  for (const char* elsewhere : {"http://example.com/me.png", "file:///etc/passwd"}) {
    EXPECT_EQ(fetch_user_photo(directory(), elsewhere).error().to_string(),
              "the photo is neither on https nor on this machine");
  }
}

}  // namespace
}  // namespace vorn::server
