/*
 * Tests turning a URL into a picture on disk, against a loopback HTTP server that counts requests
 * for the paths it knows. The fetch tests call from_url, wait for the downloads to go idle and
 * then look at what is left in a temporary directory. The rule for file names is checked on its
 * own, without a server.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "base/loopback_http_server.h"
#include "base/test_temp_dir.h"
#include "ui/assets/cache.h"
#include "ui/assets/test_images.h"
#include "ui/assets/url_file_name.h"
#include "ui/elements/image.h"

namespace vuvodo {
namespace {

using namespace std::chrono_literals;

// Serves pictures on 127.0.0.1; counts requests.
class PictureServer {
 public:
  std::string url(const std::string& path) const { return server_.url() + path; }

  // Atomic, since the handler can run on a server thread while the test reads the count.
  std::atomic<int> requests{0};

 private:
  // Pictures that load, are missing (with a picture as the 404's body), come slowly or are too
  // large; any other path is unknown and not counted.
  void handle(const httplib::Request& req, httplib::Response& res) {
    // The path excludes the query, so a request for ok.png?v=2 still matches.
    const std::string& path = req.path;
    const bool known = path == "/pics/ok.png" || path == "/pics/missing.png" ||
                       path == "/pics/slow.png" || path == "/pics/huge.png";
    if (req.method != "GET" || !known) {
      res.status = 404;
      return;
    }
    ++requests;
    // Longer than both the 300 ms time-out and the 1200 ms wait in the slow test, so going idle in
    // time means the client gave up first.
    if (path == "/pics/slow.png") std::this_thread::sleep_for(1500ms);
    // The body is still a good picture, so the status alone must make the download fail.
    if (path == "/pics/missing.png") res.status = 404;
    res.set_content(
        path == "/pics/huge.png" ? std::string(64 * 1024, 'x') : assets::testing::png_bytes(4, 2),
        "image/png");
  }

  // Its handler uses this object, so the server is declared after the counter: it is built later
  // and destroyed earlier.
  base::http::testing::LoopbackHttpServer server_{
      [this](const httplib::Request& req, httplib::Response& res) { handle(req, res); }};
};

TEST(UrlFileNameTest, TakesASafeLastSegment) {
  struct Case {
    const char* url;
    std::optional<std::string> name;
  };
  // The query and fragment do not become part of the name. A bare host must not be taken for a
  // file name, dot names and backslashes could lead out of the directory, and the byte FF never
  // occurs in valid UTF-8.
  const Case cases[] = {
      {"https://example.com/a/banner.png", "banner.png"},
      {"https://example.com/a/banner.png?token=secret#top", "banner.png"},
      {"https://example.com/a/", std::nullopt},
      {"https://example.com/a/..", std::nullopt},
      {"https://example.com/a/..?x=1", std::nullopt},
      {"https://example.com/a/.", std::nullopt},
      {"https://example.com/a\\..\\x", std::nullopt},
      {"https://example.com", std::nullopt},
      {"file:///etc/passwd", std::nullopt},
      {"no-slash", std::nullopt},
      {"https://example.com/bad\xFF.png", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(assets::url_file_name(c.url), c.name);
  }
}

TEST(ImageFromUrlTest, FetchesOnceInTheBackgroundAndKeepsOnlySuccessfulBodies) {
  PictureServer server;
  base::TempDir dir;
  assets::Downloads downloads;

  // The query is left out of the stored name, so this URL and the plain one below share a single
  // file.
  auto image = Image::from_url(server.url("/pics/ok.png?v=2"), dir.path(), downloads);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->path(), (dir.path() / "ok.png").string());
  // from_url returns before the transfer is done, so the disk can be checked only after this wait.
  ASSERT_TRUE(downloads.wait_until_idle(5s));
  EXPECT_EQ(assets::testing::png_bytes(4, 2).size(),
            std::filesystem::file_size(dir.path() / "ok.png"));
  // The file now exists: no second fetch.
  ASSERT_TRUE(Image::from_url(server.url("/pics/ok.png"), dir.path(), downloads));
  ASSERT_TRUE(downloads.wait_until_idle(5s));
  EXPECT_EQ(server.requests, 1);

  ASSERT_TRUE(Image::from_url(server.url("/pics/missing.png"), dir.path(), downloads));
  ASSERT_TRUE(downloads.wait_until_idle(5s));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "missing.png"));
  // Nothing but the one good picture is left behind, not even a temporary file.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(ImageFromUrlTest, ASlowServerDoesNotHoldUpTheCaller) {
  PictureServer server;
  base::TempDir dir;
  // The small picture is far below the 1 MiB limit, which leaves the time-out as the reason for
  // the fetch to fail.
  assets::Downloads downloads({.timeout = 300ms, .max_bytes = 1 << 20});
  auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(Image::from_url(server.url("/pics/slow.png"), dir.path(), downloads));
  // The bound is below the 300 ms time-out, so a from_url that waited for the transfer would fail
  // here.
  EXPECT_LT(std::chrono::steady_clock::now() - start, 200ms);
  // The time-out ends the transfer well before the server would answer.
  ASSERT_TRUE(downloads.wait_until_idle(1200ms));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "slow.png"));
}

TEST(ImageFromUrlTest, AnOversizedBodyIsRefused) {
  PictureServer server;
  base::TempDir dir;
  assets::Downloads downloads({.timeout = 5s, .max_bytes = 1024});
  ASSERT_TRUE(Image::from_url(server.url("/pics/huge.png"), dir.path(), downloads));
  ASSERT_TRUE(downloads.wait_until_idle(5s));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "huge.png"));
  // An empty directory also rules out a partial or temporary file.
  EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

TEST(ImageFromUrlTest, AUrlWithoutAFileNameGivesNoImage) {
  base::TempDir dir;
  assets::Downloads downloads;
  // The path ends in a slash, so from_url returns before starting a download and no server is
  // needed.
  EXPECT_FALSE(Image::from_url("http://127.0.0.1:1/pics/", dir.path(), downloads));
}

}  // namespace
}  // namespace vuvodo
