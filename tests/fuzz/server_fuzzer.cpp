#include <httplib.h>
#include <unistd.h>

#include "engine/format/strings.h"
#include "local_server/core/api.h"
#include "local_server/core/listener.h"
#include "local_server/core/routes.h"
#include "server/api/api_protocol.h"
#include "server/transport/oauth2_mac_token.h"

// A signed call of a player to any of the server's handlers, with any body, as its reader takes it from the line. The
// first line names the call ("PUT /api/tutorials"), or picks one when it names none. A call may be refused, but it
// may never reach the server's own failure, the 500 that says that a handler did not expect what it was sent. Some of
// the signed calls must get past the check of their signature, or the handlers behind it were never reached: a run
// in which none do fails as it ends.
namespace {

using namespace tunora;
using namespace tunora::local;

constexpr int64_t CLOCK = 1'800'000'000;

class Rig {
 public:
  Rig()
      : m_folder(std::filesystem::temp_directory_path() / fmt::format("server_fuzzer_{}", getpid())), m_api(Options()) {
    Log::SetConsoleLevel(LogLevel::Error);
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
    const std::string body(input.substr(std::min(lineEnd + 1, input.size())));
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
                                                              .port = 0}));
    headers.Set(CustomHttpHeader::OnetimeToken, fmt::format("call-{}", m_calls));
    const std::optional<Reply> reply = Send(route.method, target, body, headers);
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
    Reply reply = m_api.Answer(request, std::nullopt);
    if (reply.status >= Status::SERVER_ERROR) {
      fmt::print(stderr, "{} {} failed on the server: {}\n", method, target, reply.body);
      std::abort();
    }
    return reply;
  }

  Json Answer(const std::string& method, const std::string& target, const std::string& body,
              const HttpHeaders& headers) {
    return ParseJson(Send(method, target, body, headers).value().body);
  }

  std::filesystem::path m_folder;
  Api m_api;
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
