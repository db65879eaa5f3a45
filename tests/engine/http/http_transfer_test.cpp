/*
 * Runs requests against a small real HTTP server on this machine and checks what comes back, how
 * failures are told apart, and how files, time limits and aborting behave. The fixture starts a
 * server for each test on a free port, with paths that echo, redirect, break off or hang. Fetch
 * sends a request and steps a frame, by which time the answer has arrived. Tests that must look at
 * a transfer under way call Send themselves.
 */
#include "engine/http/http_transfer.h"

#include <httplib.h>

#include <future>

#include "engine/core/main_thread.h"
#include "engine/device/file_io.h"
#include "engine/http/file_receiver.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

class Http : public EngineTest {
 protected:
  static constexpr size_t PACK_BYTES = 200'000;

  Http() {
    using httplib::Request, httplib::Response;
    m_server.Put("/echo", [](const Request& request, Response& response) {
      response.set_header("X-Seen", request.get_header_value("X-Sent"));
      response.set_content(request.body, "application/octet-stream");
    });
    m_server.Get("/pack", [](const Request&, Response& response) { response.body.assign(PACK_BYTES, 'p'); });
    m_server.Get("/moved", [](const Request&, Response& response) { response.set_redirect("/pack"); });
    // Promises 100 bytes, writes 4 and then reports failure, so the connection breaks off in the
    // middle of the body.
    m_server.Get("/cut", [](const Request&, Response& response) {
      response.set_content_provider(100, "text/plain", [](size_t offset, size_t, httplib::DataSink& sink) {
        return offset == 0 && sink.write("half", 4);
      });
    });
    // Holds its answer until the fixture is destroyed. The future is shared so that several
    // requests can wait on the one promise.
    m_server.Get("/stalled", [ended = m_ended.get_future().share()](const Request&, Response&) { ended.wait(); });
    m_server.set_keep_alive_max_count(1);
    // Binding comes before listening, so the port the system picked is known before the thread
    // starts.
    m_base = fmt::format("http://127.0.0.1:{}", m_server.bind_to_any_port("127.0.0.1"));
    m_thread = std::jthread([this] { m_server.listen_after_bind(); });
    while (!m_server.is_running()) std::this_thread::yield();
  }

  ~Http() override {
    // Must come first: a stalled handler keeps its server thread busy until this is set, and the
    // join that follows would wait for it without end.
    m_ended.set_value();
    m_server.stop();
  }

  /// Stepped time waits for the network, so one frame is always enough.
  static HttpResponse Fetch(HttpRequest request) {
    std::optional<HttpResponse> answer;
    HttpTransfer::Send(std::move(request), [&](const HttpResponse& response) { answer = response; });
    StepFrames();
    // Throws if no answer came within the frame, which fails the test instead of passing on an
    // empty response.
    return answer.value();
  }

  std::string m_base;

 private:
  std::promise<void> m_ended;
  httplib::Server m_server;
  // Declared after the server so that it is destroyed, and thereby joined, before the server it
  // runs.
  std::jthread m_thread;
};

TEST_F(Http, CarriesHeadersAndBinaryBodiesBothWays) {
  // The zero byte in the middle would cut the body short if it were handled as a C string.
  HttpRequest request{.method = "PUT", .url = m_base + "/echo", .body = {1, 0, 255}};
  request.headers.Set("X-Sent", "hello");
  const HttpResponse response = Fetch(request);
  EXPECT_EQ(response.status, 200);
  // Asked for in another case than it was sent in, since header names ignore case.
  EXPECT_EQ(response.headers.Get("x-seen"), "hello");
  EXPECT_EQ(response.body, request.body);

  // A line break in a value would start a second header, so the request must fail.
  request.headers.Set("X-Sent", "a\r\nX-Forged: b");
  EXPECT_TRUE(Fetch(request).IsNetworkError());
}

TEST_F(Http, TellsTheKindsOfFailureApart) {
  const HttpResponse missing = Fetch({.url = m_base + "/none"});
  EXPECT_TRUE(missing.IsHttpError());
  EXPECT_FALSE(missing.IsNetworkError());
  // The path hangs, so the request's own limit is what ends it.
  EXPECT_EQ(Fetch({.url = m_base + "/stalled", .timeoutSeconds = 0.05}).failure, HttpFailure::Timeout);
  EXPECT_EQ(Fetch({.url = "http://127.0.0.1:1/"}).failure, HttpFailure::Network);
  EXPECT_EQ(Fetch({.url = "file:///etc/passwd"}).failure, HttpFailure::Network);
  EXPECT_EQ(Fetch({.url = m_base + "/moved"}).status, 302);
  EXPECT_EQ(Fetch({.url = m_base + "/moved", .followRedirects = true}).url, m_base + "/pack");
}

TEST_F(Http, AFileAppearsOnlyWhenAllOfItHasArrived) {
  const ScratchFolder folder;
  const auto download = [&](const std::string& path, const std::string& name) {
    return Fetch({.url = m_base + path, .receiver = std::make_shared<FileReceiver>(folder.Path() / name)});
  };
  EXPECT_EQ(download("/cut", "a").failure, HttpFailure::Network);
  EXPECT_EQ(download("/none", "a").status, 404);
  EXPECT_EQ(download("/pack", "no_folder/a").failure, HttpFailure::Receiver);
  // Covers all three failures at once: neither a broken-off download nor the body of a 404 may
  // leave a file, not even a partial one.
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
  // The bytes went to the receiver, so the response carries none of them.
  EXPECT_TRUE(download("/pack", "a").body.empty());
  EXPECT_EQ(std::filesystem::file_size(folder.Path() / "a"), PACK_BYTES);
}

// A test that holds an answer back lets its frames run on without it, so the limit must hold in their time too.
TEST_F(Http, AnAnswerHeldBackByATestTimesOutInSteppedTime) {
  MainThread::SetStepped([] { return 1; });
  std::optional<HttpResponse> answer;
  HttpTransfer::Send({.url = m_base + "/stalled", .timeoutSeconds = 60},
                     [&](const auto& response) { answer = response; });
  // One second short of the limit of 60, and the next step passes it at 61. These are stepped
  // seconds, so the test does not really wait a minute.
  StepSeconds(59);
  EXPECT_FALSE(answer);
  StepSeconds(2);
  // Put back before the ASSERT, which leaves the test when it fails and would pass the setting on
  // to later tests.
  MainThread::SetStepped();
  ASSERT_TRUE(answer);
  EXPECT_EQ(answer->failure, HttpFailure::Timeout);
  EXPECT_THAT(answer->error, testing::HasSubstr("Timeout"));
}

TEST_F(Http, AnAbortedRequestEndsAtOnceAndNeverCallsBack) {
  HttpTransfer aborted = HttpTransfer::Send({.url = m_base + "/stalled"}, [](const HttpResponse&) { FAIL(); });
  const HttpTransfer other = HttpTransfer::Send({.url = m_base + "/pack"});
  aborted.Abort();
  // Already set before any frame has run.
  EXPECT_EQ(aborted.Response().failure, HttpFailure::Aborted);
  StepFrames();
  // The aborted transfer must not hold up or end the one sent beside it.
  EXPECT_EQ(other.Progress(), 1);
  EXPECT_EQ(other.ReceivedBytes(), PACK_BYTES);
}

}  // namespace
}  // namespace engine
