/*
 * Drives a Listener over raw loopback sockets, so that a test decides exactly which bytes go out,
 * when they go, and how long an answer lies unread. Each listener test runs its own server in the
 * process, with a lambda as handler and tight limits where it needs them, opens one Line per
 * request and judges what ReadAll collects. That counts on the server closing the connection once
 * it has answered. Where requests must overlap, a condition variable orders them if the handler
 * can signal, and a short sleep if it cannot. The framing tests at the end use no socket and hand
 * RequestFraming growing prefixes of a request.
 */
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>

#include "foundation/codecs/binary_compressor.h"
#include "local_server/core/framing.h"
#include "local_server/core/listener.h"

// The listener under callers that take more than their share: many at once, large requests, answers left unread.
namespace tunora::local {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

/// A connection of the test's own, which gives up reading after a while rather than waiting for ever.
class Line {
 public:
  explicit Line(int port) : m_socket(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(port))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    EXPECT_EQ(connect(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    const timeval patience{.tv_sec = 10};
    setsockopt(m_socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
  }
  ~Line() { close(m_socket); }

  // One blocking send is expected to take all the bytes. MSG_NOSIGNAL turns a connection that the
  // server has already closed into a failed assertion, where SIGPIPE would end the whole test
  // program. The assertion leaves only this method; the calling test goes on.
  void Send(std::string_view bytes) const {
    ASSERT_EQ(send(m_socket, bytes.data(), bytes.size(), MSG_NOSIGNAL), static_cast<ssize_t>(bytes.size()));
  }

  /// All that arrives until the server closes the connection.
  std::string ReadAll() const {
    // The loop ends on 0, when the server has closed, and on -1, for an error or the timeout, and
    // keeps what came before either. A cut-off answer therefore comes back as a shorter string,
    // not as a failure.
    std::string received;
    std::array<char, 64 << 10> buffer{};
    ssize_t count = 0;
    while ((count = recv(m_socket, buffer.data(), buffer.size(), 0)) > 0) received.append(buffer.data(), count);
    return received;
  }

 private:
  int m_socket;
};

std::string Get(std::string_view path) { return fmt::format("GET {} HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n", path); }

/// The headers of a POST and a JSON body of that size.
std::pair<std::string, std::string> Post(size_t size) {
  // The 9 is the JSON around the filler: 7 bytes before it and 2 after it. Post(300'000) thus
  // holds 299,991 x's and is 300,000 bytes long. A size below 9 would wrap round, as size_t has no
  // negative values.
  std::string body = R"({"a": ")" + std::string(size - 9, 'x') + R"("})";
  return {fmt::format("POST /a HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: {}\r\n\r\n", body.size()),
          std::move(body)};
}

Listener::Delivery Answered(std::string body = "{}") { return {.reply = {.body = std::move(body)}}; }

// Checks the status, the time to wait before another try and the words, so that a 503 given for
// some other reason does not pass.
void ExpectBusy(const std::string& answer) {
  EXPECT_THAT(answer, StartsWith("HTTP/1.1 503 "));
  EXPECT_THAT(answer, HasSubstr("Retry-After: 1\r\n"));
  EXPECT_THAT(answer, HasSubstr(R"({"error":"The server is busy. Please try again in a moment."})"));
}

TEST(ListenerTest, ARequestThatFindsTooManyWaitingIsAnsweredBusyAndTheOthersInTurn) {
  std::mutex mutex;
  std::condition_variable changed;
  int started = 0;
  bool isOpen = false;
  // Declared after the mutex, the condition variable and the flags that its handler captures by
  // reference, so it is destroyed before them. With one thread and one waiting place, the third
  // request is the first to find no room.
  Listener listener(0, 0,
                    [&](const Request&, const Listener::HasHungUp&) {
                      // Waiting on the condition variable releases the mutex, so the test can read
                      // started and set isOpen while the handler is held. The flag stays true once
                      // set, and the second request then passes straight through.
                      std::unique_lock lock(mutex);
                      ++started;
                      changed.notify_all();
                      changed.wait(lock, [&] { return isOpen; });
                      return Answered();
                    },
                    {.threads = 1, .waitingRequests = 1});

  const Line answering(listener.Port());
  answering.Send(Get("/first"));
  {
    // The first request must be inside the handler before the second is sent, or it might still
    // take up the waiting place itself. The predicate also covers a handler that signalled before
    // this wait began.
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return started == 1; });
  }
  const Line waiting(listener.Port());
  waiting.Send(Get("/second"));
  // No signal tells that a request is waiting, since started counts only those that reach the
  // handler. The pause lets the second take the waiting place before the third arrives.
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  const Line refused(listener.Port());
  refused.Send(Get("/third"));
  // Read to its end while the handler is still held, which shows that the refusal does not need
  // the listener's one handler thread.
  ExpectBusy(refused.ReadAll());

  {
    // Set under the mutex, so the change cannot fall between the handler's look at the flag and
    // its going to sleep, where the notification would be lost.
    std::lock_guard lock(mutex);
    isOpen = true;
  }
  changed.notify_all();
  EXPECT_THAT(answering.ReadAll(), StartsWith("HTTP/1.1 200 "));
  EXPECT_THAT(waiting.ReadAll(), StartsWith("HTTP/1.1 200 "));
  // The refused request never reached the handler.
  EXPECT_EQ(started, 2);
}

TEST(ListenerTest, ARequestPastWhatTheRequestsMayHoldTogetherIsAnsweredBusyUntilTheyAreAnswered) {
  Listener listener(0, 0, [&](const Request&, const Listener::HasHungUp&) { return Answered(); },
                    {.heldBytes = 1 << 20});
  const auto [bigHeaders, bigBody] = Post(900'000);
  const Line big(listener.Port());
  // 100,000 bytes short of its end, so the request stays unfinished and goes on holding what has
  // arrived.
  big.Send(bigHeaders + bigBody.substr(0, 800'000));
  std::this_thread::sleep_for(std::chrono::milliseconds(300));

  // Together 800,000 and 300,000 bytes pass the limit of 1,048,576, while either request would fit
  // alone. The refusal therefore comes from the sum, not from the size of this one.
  const auto [headers, body] = Post(300'000);
  const Line refused(listener.Port());
  refused.Send(headers + body);
  ExpectBusy(refused.ReadAll());

  // The big request is completed after the refusal and still answered, so the refusal cost it
  // nothing. Reading its answer to the end comes before the next request is sent, which needs the
  // room it held.
  big.Send(bigBody.substr(800'000));
  EXPECT_THAT(big.ReadAll(), StartsWith("HTTP/1.1 200 "));
  const Line later(listener.Port());
  later.Send(headers + body);
  EXPECT_THAT(later.ReadAll(), StartsWith("HTTP/1.1 200 ")) << "the big request's bytes were let go of";
}

TEST(ListenerTest, AnAnswerThatItsCallerStopsReadingHoldsItsThreadOnlyUntilTheWritingDeadline) {
  // Must be more than the socket buffers at both ends can hold; otherwise the server would finish
  // writing although the caller reads nothing, and no deadline would be put to the test.
  constexpr size_t LARGE = 64 << 20;
  Listener listener(0, 0,
                    [&](const Request& request, const Listener::HasHungUp&) {
                      return Answered(request.path == "/large" ? std::string(LARGE, 'x') : "{}");
                    },
                    {.threads = 1, .writing = std::chrono::milliseconds(500)});
  const Line unread(listener.Port());
  unread.Send(Get("/large"));
  // Long enough for the only thread to be busy writing, and shorter than the 500 ms deadline, so
  // that the small request arrives while the thread is still held.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));

  const auto start = std::chrono::steady_clock::now();
  const Line other(listener.Port());
  other.Send(Get("/small"));
  EXPECT_THAT(other.ReadAll(), StartsWith("HTTP/1.1 200 "));
  // The thread should come free about 300 ms after start. Three seconds leave room for a slow
  // machine, yet stay below the ten seconds after which ReadAll would give up by itself.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
  // The count includes the headers, so a total below LARGE means that part of the body is missing.
  EXPECT_LT(unread.ReadAll().size(), LARGE) << "cut off";
}

// The library would inflate a compressed body as it reads it, past every limit on the bytes that arrive, and nothing
// compresses a request: one is refused with words as soon as its headers are in, and reaches no handler.
TEST(ListenerTest, ACompressedRequestIsRefusedAsSoonAsItsHeadersArriveAndNeverInflated) {
  // Atomic because the handler counts on the listener's threads while the test reads on its own.
  std::atomic<int> handled = 0;
  Listener listener(0, 0, [&](const Request&, const Listener::HasHungUp&) {
    ++handled;
    return Answered();
  });
  // Twice what a body may hold, packed into a few kilobytes.
  const Bytes packed = BinaryCompressor::Compress(R"({"a": ")" + std::string(32 << 20, 'x') + R"("})");
  // The same packed bytes go out under each encoding named below, even "identity", since the
  // refusal is expected from the headers alone.
  const std::string body(packed.begin(), packed.end());
  const struct {
    const char* what;
    std::string headers;
    // When false, Content-Length still announces the full body but none of it is sent, so a server
    // that waited for the body would miss the time limit below.
    bool isBodySent = true;
  } requests[] = {
      {"gzip", "Content-Encoding: gzip\r\n"},
      {"deflate", "content-encoding: deflate\r\n"},
      {"brotli", "Content-Encoding: br\r\n"},
      {"any other", "Content-Encoding: identity\r\n"},
      {"with its body still to come", "Content-Encoding: gzip\r\n", false},
      {"after a bare line feed, which only the library takes for a line's end",
       "X-Note: a\nContent-Encoding: gzip\r\n"},
  };
  for (const auto& [what, headers, isBodySent] : requests) {
    SCOPED_TRACE(what);
    const auto start = std::chrono::steady_clock::now();
    const Line line(listener.Port());
    line.Send(fmt::format("POST /a HTTP/1.1\r\nHost: 127.0.0.1\r\n{}Content-Length: {}\r\n\r\n{}", headers, body.size(),
                          isBodySent ? body : ""));
    const std::string answer = line.ReadAll();
    EXPECT_THAT(answer, StartsWith("HTTP/1.1 415 "));
    EXPECT_THAT(answer, testing::EndsWith(R"({"error":"The server takes no compressed request (Content-Encoding)."})"));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << "not left to the deadline";
  }
  EXPECT_EQ(handled, 0);
}

// A player's state must be UTF-8 to be read again, and JSON carries no other text, but an address or a form does.
TEST(ListenerTest, AnAddressOrFormThatIsNotUtf8IsRefusedBeforeAnyHandlerRuns) {
  std::mutex mutex;
  // Holds copies, so that a request can be looked at after its handler has returned.
  std::vector<Request> handled;
  Listener listener(0, 0, [&](const Request& request, const Listener::HasHungUp&) {
    const std::lock_guard lock(mutex);
    handled.push_back(request);
    return Answered();
  });
  // Encodes nothing: target and body go out byte for byte, so a case can carry broken escapes or
  // raw bytes.
  const auto put = [](std::string_view target, std::string_view type, std::string_view body) {
    return fmt::format("PUT {} HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: {}\r\nContent-Length: {}\r\n\r\n{}", target,
                       type, body.size(), body);
  };
  constexpr char PARAMETER[] = "A parameter of the request is not UTF-8 text.";
  constexpr char ADDRESS[] = "The request's address is not UTF-8 text.";
  // Each case breaks UTF-8 in its own way: C3 opens a two-byte sequence that "(" (28) cannot
  // continue, ED A0 80 would be the surrogate U+D800, C0 AF spells "/" in two bytes where one is
  // due, and FF occurs nowhere in UTF-8. In "\xC3(" the bracket also ends the hex escape; a hex
  // digit in its place would be read as part of it.
  const struct {
    const char* what;
    std::string request;
    const char* words;
  } requests[] = {
      {"a value", Get("/api/a.json?text=x%C3%28"), PARAMETER},
      {"a name", Get("/api/a.json?x%C3%28=1"), PARAMETER},
      {"a surrogate", Get("/api/a.json?text=%ED%A0%80"), PARAMETER},
      {"an overlong slash", Get("/api/a.json?text=%C0%AF"), PARAMETER},
      {"a byte sent as it is", Get("/api/a.json?text=x\xC3("), PARAMETER},
      {"a form's value", put("/api/a.json", "application/x-www-form-urlencoded", "text=%FF"), PARAMETER},
      {"a form's name that reads as JSON",
       put("/api/a.json", "application/x-www-form-urlencoded", R"({"text": "a", "x%FF": 1})"), PARAMETER},
      {"a path", Get("/api/a/%FF.json"), ADDRESS},
      {"a path sent as it is", Get("/api/a/x\xC3(.json"), ADDRESS},
  };
  for (const auto& [what, request, words] : requests) {
    SCOPED_TRACE(what);
    const Line line(listener.Port());
    line.Send(request);
    const std::string answer = line.ReadAll();
    EXPECT_THAT(answer, StartsWith("HTTP/1.1 400 "));
    EXPECT_THAT(answer, testing::EndsWith(fmt::format(R"({{"error":"{}"}})", words)));
  }
  {
    const std::lock_guard lock(mutex);
    EXPECT_TRUE(handled.empty());
  }

  const Line line(listener.Port());
  line.Send(put("/api/a/%C3%A9.json?text=%E2%99%AA", "application/json", R"({"other": "\u00E9"})"));
  EXPECT_THAT(line.ReadAll(), StartsWith("HTTP/1.1 200 "));
  const std::lock_guard lock(mutex);
  // Stops the test here if the count is wrong, as the lines below index the first element.
  ASSERT_EQ(handled.size(), 1U);
  EXPECT_EQ(handled[0].path, "/api/a/\u00E9");
  EXPECT_EQ(handled[0].payload, (JsonObject{{"text", "\u266A"}, {"other", "\u00E9"}}));
}

// Nothing asks for part of an answer, and the library would copy a body that it holds for each range asked for.
TEST(ListenerTest, AnAnswerIsSentWholeWhateverRangesTheRequestAsksFor) {
  constexpr size_t SIZE = 1 << 20;
  Listener listener(0, 0, [&](const Request&, const Listener::HasHungUp&) { return Answered(std::string(SIZE, 'x')); });
  std::string everything = "bytes=0-";
  // Adds 199 ranges to the first. Each of the 200 spans the whole body, so honouring them would
  // mean about 200 MiB for a body of 1 MiB.
  for (int range = 1; range < 200; ++range) everything += ",0-";
  for (const std::string& ranges : {std::string("bytes=0-9"), everything}) {
    SCOPED_TRACE(ranges.substr(0, 20));
    const Line line(listener.Port());
    line.Send(fmt::format("GET /a HTTP/1.1\r\nHost: 127.0.0.1\r\nRange: {}\r\n\r\n", ranges));
    const std::string answer = line.ReadAll();
    EXPECT_THAT(answer, StartsWith("HTTP/1.1 200 "));
    EXPECT_THAT(answer, HasSubstr(fmt::format("Content-Length: {}\r\n", SIZE)));
    // Allows 1,000 bytes for the headers, too few for a second copy of the body or for the parts
    // of a multipart answer.
    EXPECT_LT(answer.size(), SIZE + 1000);
  }
}

// Whether each request is whole, and where the go-ahead is asked for, as its bytes arrive one by one and at once.
TEST(RequestFramingTest, ARequestIsWholeAtItsEndHoweverItArrives) {
  const std::string head = "POST /a HTTP/1.1\r\nHost: 127.0.0.1\r\n";
  // Passes the limit on headers without ever reaching the blank line that would end them.
  const std::string longHeaders = head + "X: " + std::string(RequestFraming::MAX_HEADER_BYTES, 'y');
  using Flaw = RequestFraming::Flaw;
  // wholeAt is counted from the end of head, which has no blank line yet. In "by length",
  // "content-length: 5" and two line ends make 21 bytes, and "hello" brings it to 26. With a flaw
  // in the headers the count stops where they end: "many" gives 24, and the "hello" after it is
  // not waited for.
  const struct {
    const char* name;
    std::string bytes;
    /// How many of the bytes have come when nothing more is waited for; past the end when more would be.
    size_t wholeAt;
    // Whole does not mean valid. A body that is too long, a length past any number and a chunk
    // size that is no number also end the wait, yet report NONE.
    Flaw flaw = Flaw::NONE;
  } requests[] = {
      {"by length", head + "content-length: 5\r\n\r\nhello", head.size() + 26},
      {"without a body", head + "\r\n", head.size() + 2},
      {"in chunks", head + "Transfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n", head.size() + 45},
      {"in chunks with trailers", head + "Transfer-Encoding: Chunked\r\n\r\n2;x=1\r\nhi\r\n0\r\nT: 1\r\n\r\n",
       head.size() + 52},
      {"in chunks, not yet ended", head + "Transfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n0\r\n", SIZE_MAX},
      {"with a body still to come", head + "Content-Length: 6\r\n\r\nhello", SIZE_MAX},
      {"with the same length twice", head + "Content-Length: 5\r\nContent-Length: 5\r\n\r\nhello", head.size() + 45},
      {"with a length that is no number", head + "Content-Length: many\r\n\r\nhello", head.size() + 24,
       Flaw::MALFORMED_LENGTH},
      {"with a length below zero", head + "Content-Length: -5\r\n\r\n", head.size() + 22, Flaw::MALFORMED_LENGTH},
      {"with an empty length", head + "Content-Length:\r\n\r\n", head.size() + 19, Flaw::MALFORMED_LENGTH},
      {"with two lengths that differ", head + "Content-Length: 5\r\nContent-Length: 6\r\n\r\nhello", head.size() + 40,
       Flaw::MALFORMED_LENGTH},
      {"with too long a body", head + "Content-Length: 99999999\r\n\r\n", head.size() + 28},
      {"with a length past any number", head + "Content-Length: 99999999999999999999999\r\n\r\n", head.size() + 43},
      {"compressed", head + "Content-Encoding: gzip\r\nContent-Length: 5\r\n\r\nhello", head.size() + 45,
       Flaw::ENCODED},
      {"with a chunk that is no number", head + "Transfer-Encoding: chunked\r\n\r\nzz\r\nhello", head.size() + 34},
      {"with headers that do not end", longHeaders, RequestFraming::MAX_HEADER_BYTES + 1, Flaw::LONG_HEADERS},
      {"with headers that end past the limit", longHeaders + "\r\n\r\n{}", RequestFraming::MAX_HEADER_BYTES + 1,
       Flaw::LONG_HEADERS},
  };
  for (const auto& [name, bytes, wholeAt, flaw] : requests) {
    SCOPED_TRACE(name);
    RequestFraming atOnce;
    atOnce.Arrived(bytes);
    // SIZE_MAX is past the end of any of these strings, so such a case is expected not to be
    // whole.
    EXPECT_EQ(atOnce.IsWhole(), wholeAt <= bytes.size());
    EXPECT_EQ(atOnce.FlawFound(), flaw);

    RequestFraming oneByOne;
    size_t whole = SIZE_MAX;
    // Arrived is given everything so far, not just the new byte. Stopping at the first whole
    // prefix pins the exact byte: one too early or too late gives a different count, and a request
    // that never ends leaves SIZE_MAX.
    for (size_t size = 1; size <= bytes.size() && whole == SIZE_MAX; ++size) {
      oneByOne.Arrived(std::string_view(bytes).substr(0, size));
      if (oneByOne.IsWhole()) whole = size;
    }
    EXPECT_EQ(whole, wholeAt);
    EXPECT_EQ(oneByOne.FlawFound(), flaw);
  }

  const std::string expecting = head + "Content-Length: 2\r\nExpect: 100-continue\r\n\r\nhi";
  RequestFraming framing;
  // Leaves out the two bytes of "hi", the state in which a client that asked for the go-ahead
  // would be waiting for it.
  framing.Arrived(std::string_view(expecting).substr(0, expecting.size() - 2));
  EXPECT_FALSE(framing.IsWhole());
  // The pair holds offsets into the bytes passed to Arrived, from the start of the line to just
  // past its line end. If no expectation was found, value() throws and the test fails.
  const auto [start, end] = framing.Expectation().value();
  EXPECT_EQ(expecting.substr(start, end - start), "Expect: 100-continue\r\n");
}

TEST(RequestFramingTest, EachPieceIsReadOnce) {
  // The smallest chunks, as many as a body may hold, sent as a slow line would: each arrival looks only at its bytes.
  std::string request = "POST /a HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n";
  // Each chunk takes 6 bytes to carry one, so 1,398,101 of them come to just under 8 MiB.
  for (size_t chunks = 0; chunks < (8 << 20) / 6; ++chunks) request += "1\r\nx\r\n";
  request += "0\r\n\r\n";
  RequestFraming framing;
  const auto start = std::chrono::steady_clock::now();
  // The bound lets size go past the end once, and min cuts that step to the request's length, so
  // the last partial piece is delivered too. With 10,000 bytes the steps would be 4,096, 8,192 and
  // then 10,000.
  for (size_t size = 4096; !framing.IsWhole() && size < request.size() + 4096; size += 4096) {
    framing.Arrived(std::string_view(request).substr(0, std::min(size, request.size())));
  }
  EXPECT_TRUE(framing.IsWhole());
  // Read once, the 8 MiB take well under a second even unoptimised; read again at each of the 2,048 arrivals, they
  // take a quarter of a minute even optimised. The bound leaves room for a busy machine and the sanitizers.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(15));
}

}  // namespace
}  // namespace tunora::local
