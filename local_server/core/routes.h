#pragma once

#include "local_server/core/call.h"

namespace tunora::local {

enum class Access { Signed, Open };

/// A body that is JSON already; an empty one is an empty body.
struct RawAnswer {
  std::string body;
};

/// A handler and the calls that it answers. The path leaves out ".json"; a part such as ":name" matches anything.
struct Route {
  std::string method;
  std::string path;
  Access access;
  std::function<std::string(Call&)> answer;
};

/// A handler returns a record, a Json, a RawAnswer, or nothing, which is sent as "{}".
template <class Answer>
Route MakeRoute(std::string method, std::string path, Answer (*handler)(Call&), Access access) {
  const auto answer = [handler](Call& call) -> std::string {
    if constexpr (std::is_void_v<Answer>) {
      handler(call);
      return "{}";
    } else if constexpr (std::is_same_v<Answer, RawAnswer>) {
      return handler(call).body;
    } else {
      return ToJsonText(handler(call));
    }
  };
  return {std::move(method), std::move(path), access, answer};
}

template <class Answer>
Route Get(std::string path, Answer (*handler)(Call&), Access access = Access::Signed) {
  return MakeRoute("GET", std::move(path), handler, access);
}

template <class Answer>
Route Put(std::string path, Answer (*handler)(Call&)) {
  return MakeRoute("PUT", std::move(path), handler, Access::Signed);
}

template <class Answer>
Route Post(std::string path, Answer (*handler)(Call&)) {
  return MakeRoute("POST", std::move(path), handler, Access::Signed);
}

/// Registers a file's handlers:  const Routes ROUTES{Get("/api/items", ListItems), Put("/api/items/use", UseItem)};
class Routes {
 public:
  Routes(std::initializer_list<Route> routes);

  /// None when nothing answers there. The path's ":name" parts are added to `payload`.
  static const Route* Find(const std::string& method, const std::string& path, JsonObject& payload);
  /// Every handler, by method and path.
  static std::vector<const Route*> All();
};

}  // namespace tunora::local
