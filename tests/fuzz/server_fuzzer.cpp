#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unicode/uchar.h>
#include <unistd.h>

#include "engine/format/strings.h"
#include "local_server/core/api.h"
#include "local_server/core/listener.h"
#include "local_server/core/routes.h"
#include "server/api/api_protocol.h"
#include "server/transport/oauth2_mac_token.h"

// A signed call of a player to any of the server's handlers, with any body, as its reader takes it from the line. The
// first line names the call ("PUT /api/tutorials"), or picks one when it names none. The lines after it that begin
// with "+" are header lines, such as "+Content-Encoding: gzip" or "+Content-Length: -5": a call that has any is sent as
// bytes over loopback to the server's listener, with a length of its own unless it gives one, and is otherwise handed
// to the reader as the listener would hand it. The rest is the body, in which "<Xx>" stands for a character of the
// Unicode general category Xx and "<Xx7>" for the seventh one after its first, each written as JSON escapes, so that
// a name (of the player, a room or a team) can hold any kind of character.
//
// A call may be refused, but it may never reach the server's own failure, the 500 that says that a handler did not
// expect what it was sent, nor go unanswered. A compressed one is refused with 415, and one whose length is no number
// of digits, or that has two lengths that differ, with 400. Some of the signed calls must get past the check of their
// signature, or the handlers behind it were never reached: a run in which none do fails as it ends.
namespace {

using namespace tunora;
using namespace tunora::local;

constexpr int64_t CLOCK = 1'800'000'000;
constexpr int UNSUPPORTED_MEDIA_TYPE = 415;

void Fail(const std::string& what) {
  fmt::print(stderr, "{}\n", what);
  std::abort();
}

/// Every code point of each general category, in order, from those that stand for the categories in a body.
class Categories {
 public:
  Categories() {
    u_enumCharTypes(
        [](const void* context, UChar32 start, UChar32 limit, UCharCategory type) {
          auto& points = static_cast<Categories*>(const_cast<void*>(context))->m_points;
          for (UChar32 point = start; point < limit; ++point) points[type].push_back(point);
          return UBool(true);
        },
        this);
  }

  /// The body with each "<Xx>" or "<Xx7>" of a category's name in its character's place.
  std::string Expand(std::string_view body) const {
    std::string expanded;
    for (size_t at = 0; at < body.size();) {
      const size_t open = body.find('<', at);
      const size_t close = body.find('>', open);
      if (close == std::string_view::npos) {
        expanded += body.substr(at);
        break;
      }
      const std::string_view mark = body.substr(open + 1, close - open - 1);
      const auto named = mark.size() >= 2 ? std::ranges::find(NAMES, mark.substr(0, 2)) : NAMES.end();
      size_t index = 0;
      const std::string_view digits = mark.substr(std::min<size_t>(2, mark.size()));
      const bool isCounted =
          digits.size() <= 9 && std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; });
      if (named == NAMES.end() || !isCounted) {
        expanded += body.substr(at, open + 1 - at);
        at = open + 1;
        continue;
      }
      for (const char digit : digits) index = index * 10 + static_cast<size_t>(digit - '0');
      const std::vector<UChar32>& points = m_points[named - NAMES.begin()];
      expanded += body.substr(at, open - at);
      if (!points.empty()) expanded += Escaped(points[index % points.size()]);
      at = close + 1;
    }
    return expanded;
  }

 private:
  /// The short names of the categories, in the order of their numbers.
  static constexpr std::array<std::string_view, U_CHAR_CATEGORY_COUNT> NAMES{
      "Cn", "Lu", "Ll", "Lt", "Lm", "Lo", "Mn", "Me", "Mc", "Nd", "Nl", "No", "Zs", "Zl", "Zp",
      "Cc", "Cf", "Co", "Cs", "Pd", "Ps", "Pe", "Pc", "Po", "Sm", "Sc", "Sk", "So", "Pi", "Pf"};

  /// As JSON writes it in a string, even a surrogate on its own.
  static std::string Escaped(UChar32 point) {
    if (point < 0x10000) return fmt::format("\\u{:04x}", point);
    const UChar32 above = point - 0x10000;
    return fmt::format("\\u{:04x}\\u{:04x}", 0xD800 + (above >> 10), 0xDC00 + (above & 0x3FF));
  }

  std::array<std::vector<UChar32>, U_CHAR_CATEGORY_COUNT> m_points;
};

bool SameName(std::string_view a, std::string_view b) {
  const auto lower = [](char letter) { return std::tolower(static_cast<unsigned char>(letter)); };
  return std::ranges::equal(a, b, [&](char x, char y) { return lower(x) == lower(y); });
}

/// The header lines that a call gives, and what the listener must make of them.
struct HeaderLines {
  std::vector<std::string_view> lines;
  bool hasLength = false;
  bool isEncoded = false;
  bool isLengthMalformed = false;
  /// The lines are plain text, as the rules above read them.
  bool isPlain = true;

  void Add(std::string_view line) {
    lines.push_back(line);
    isPlain = isPlain && !line.empty() && std::ranges::all_of(line, [](char c) { return c >= ' ' && c <= '~'; });
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos) return;
    const std::string_view name = line.substr(0, colon);
    std::string_view value = line.substr(colon + 1);
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
    while (!value.empty() && (value.back() == ' ' || value.back() == '\t')) value.remove_suffix(1);
    isEncoded = isEncoded || SameName(name, "Content-Encoding");
    hasLength = hasLength || SameName(name, "Content-Length") || SameName(name, "Transfer-Encoding");
    if (!SameName(name, "Content-Length")) return;
    const bool isDigits = !value.empty() && std::ranges::all_of(value, [](char c) { return c >= '0' && c <= '9'; });
    isLengthMalformed = isLengthMalformed || !isDigits || (m_length && *m_length != value);
    m_length = value;
  }

 private:
  std::optional<std::string_view> m_length;
};

class Rig {
 public:
  Rig()
      : m_folder(std::filesystem::temp_directory_path() / fmt::format("server_fuzzer_{}", getpid())),
        m_api(Options()),
        m_listener(0, 0, [this](const Request& request, const Listener::HasHungUp&) {
          const std::lock_guard lock(m_mutex);
          return Listener::Delivery{Answered(m_api.Answer(request, std::nullopt), request.method, request.target)};
        }) {
    Log::SetConsoleLevel(LogLevel::Error);
    m_api.port = m_listener.Port();
    const Json registered = Answer("POST", "/auth/registers", R"({"unique_id": "fuzzing-device"})", {});
    HttpHeaders grant;
    grant.Set("Authorization",
              Sigwell::OAuth2MacToken::AuthorizationGrant(FromJson<std::string>(registered.at("identifier"))));
    const Json login = Answer("POST", "/auth/login", "", grant);
    m_token.Set(FromJson<std::string>(login.at("access_token")), FromJson<std::string>(login.at("secret")), 0);
    std::atexit([] {
      if (s_signed > 0 && s_admitted == 0) {
        fmt::print(stderr, "None of {} signed calls got past the check of their signature.\n", s_signed);
        std::_Exit(1);
      }
    });
  }

  ~Rig() {
    std::error_code ignored;
    std::filesystem::remove_all(m_folder, ignored);
  }

  void Call(std::string_view input) {
    const size_t lineEnd = std::min(input.find('\n'), input.size());
    const std::string chosen(input.substr(0, lineEnd));
    input.remove_prefix(std::min(lineEnd + 1, input.size()));
    HeaderLines given;
    while (input.starts_with('+')) {
      const size_t end = std::min(input.find('\n'), input.size());
      given.Add(input.substr(1, end - 1));
      input.remove_prefix(std::min(end + 1, input.size()));
    }
    const std::string body = m_categories.Expand(input);
    static const std::vector<const Route*> routes = Routes::All();
    const auto named =
        std::ranges::find_if(routes, [&](const Route* route) { return route->method + ' ' + route->path == chosen; });
    const Route& route = named != routes.end() ? **named : *routes[std::hash<std::string>()(chosen) % routes.size()];

    std::string path;
    for (const std::string& part : Split(route.path.substr(1), '/')) path += '/' + (part.starts_with(':') ? "1" : part);
    // The purchase library's calls have no suffix.
    const bool isApiCall = path.starts_with("/api/") && !path.starts_with("/api/shop/");
    const std::string target = isApiCall ? path + ".json" : path;
    HttpHeaders headers;
    headers.Set("Host", "127.0.0.1");
    headers.Set("Authorization", m_token.AuthorizationHeader({.timestamp = CLOCK,
                                                              .nonce = fmt::format("{:032}", ++m_calls),
                                                              .method = route.method,
                                                              .target = target,
                                                              .host = "127.0.0.1",
                                                              .port = m_listener.Port()}));
    headers.Set(CustomHttpHeader::OnetimeToken, fmt::format("call-{}", m_calls));
    const std::optional<Reply> reply = given.lines.empty() ? Send(route.method, target, body, headers)
                                                           : SendOnTheLine(route.method, target, body, headers, given);
    if (route.access != Access::Signed) return;
    ++s_signed;
    if (reply && reply->status != Status::UNAUTHORIZED) ++s_admitted;
  }

 private:
  ServerOptions Options() const {
    std::filesystem::remove_all(m_folder);
    auto options = ServerOptions::ForThisBuild(m_folder);
    options.clock = [] { return CLOCK; };
    options.isDeveloperServer = true;
    return options;
  }

  std::optional<Reply> Send(const std::string& method, const std::string& target, const std::string& body,
                            const HttpHeaders& headers) {
    httplib::Request received;
    received.method = method;
    received.target = target;
    received.path = target;
    received.body = body;
    for (const auto& [name, value] : headers) received.headers.emplace(name, value);
    Request request;
    try {
      request = ReadRequest(received);
    } catch (const std::exception&) {
      return std::nullopt;  // refused by the listener
    }
    const std::lock_guard lock(m_mutex);
    return Answered(m_api.Answer(request, std::nullopt), method, target);
  }

  static Reply Answered(Reply reply, const std::string& method, const std::string& target) {
    if (reply.status >= Status::SERVER_ERROR)
      Fail(fmt::format("{} {} failed on the server: {}", method, target, reply.body));
    return reply;
  }

  /// Sends the request's bytes as a caller would, and ends them, so that the listener reads no more than there is.
  /// Returns the answer, or nothing when the request was refused before it reached the server's handlers.
  std::optional<Reply> SendOnTheLine(const std::string& method, const std::string& target, const std::string& body,
                                     const HttpHeaders& headers, const HeaderLines& given) {
    std::string request = fmt::format("{} {} HTTP/1.1\r\nContent-Type: application/json\r\n", method, target);
    for (const auto& [name, value] : headers) request += fmt::format("{}: {}\r\n", name, value);
    for (const std::string_view line : given.lines) request += fmt::format("{}\r\n", line);
    if (!given.hasLength) request += fmt::format("Content-Length: {}\r\n", body.size());
    request += "\r\n" + body;

    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<uint16_t>(m_listener.Port()))};
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const timeval patience{.tv_sec = 15};
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    if (connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) Fail("The listener is gone.");
    send(socket, request.data(), request.size(), MSG_NOSIGNAL);
    shutdown(socket, SHUT_WR);
    std::string answer;
    std::array<char, 16 << 10> buffer{};
    ssize_t count = 0;
    while ((count = recv(socket, buffer.data(), buffer.size(), 0)) > 0) answer.append(buffer.data(), count);
    close(socket);

    constexpr std::string_view CONTINUE = "HTTP/1.1 100 Continue\r\n\r\n";
    if (answer.starts_with(CONTINUE)) answer.erase(0, CONTINUE.size());
    int status = 0;
    if (!answer.starts_with("HTTP/1.1 ") || std::sscanf(answer.c_str() + 9, "%3d", &status) != 1) {
      Fail(fmt::format("{} {} was not answered: {}", method, target, answer.substr(0, 200)));
    }
    if (status >= Status::SERVER_ERROR) Fail(fmt::format("{} {} failed: {}", method, target, answer.substr(0, 400)));
    if (given.isPlain && given.isEncoded && status != UNSUPPORTED_MEDIA_TYPE) {
      Fail(fmt::format("{} {} was compressed and answered {}", method, target, status));
    }
    if (given.isPlain && !given.isEncoded && given.isLengthMalformed && status != Status::BAD_REQUEST) {
      Fail(fmt::format("{} {} had a length that is no number and was answered {}", method, target, status));
    }
    // Only the handlers' answers are signed.
    if (status == Status::BAD_REQUEST || status == UNSUPPORTED_MEDIA_TYPE) return std::nullopt;
    return Reply{.status = status};
  }

  Json Answer(const std::string& method, const std::string& target, const std::string& body,
              const HttpHeaders& headers) {
    return ParseJson(Send(method, target, body, headers).value().body);
  }

  std::filesystem::path m_folder;
  const Categories m_categories;
  std::mutex m_mutex;
  Api m_api;
  Listener m_listener;
  Sigwell::OAuth2MacToken m_token;
  int64_t m_calls = 0;
  /// The calls to the handlers behind the signature's check, and those that got past it.
  static inline int64_t s_signed = 0;
  static inline int64_t s_admitted = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Rig rig;
  rig.Call({reinterpret_cast<const char*>(data), size});
  return 0;
}
