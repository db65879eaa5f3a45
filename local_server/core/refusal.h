#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/fwd.h"

namespace tunora::local {

namespace Status {
inline constexpr int OK = 200;
inline constexpr int BAD_REQUEST = 400;
inline constexpr int UNAUTHORIZED = 401;
inline constexpr int NOT_FOUND = 404;
inline constexpr int SERVER_ERROR = 500;
inline constexpr int UNAVAILABLE = 503;
}  // namespace Status

/// Ends a call with an error that the player is shown. Nothing that the call changed is saved. An error code, where the
/// client acts on one, goes with it in the header that the client reads for it.
class Refusal : public std::runtime_error {
 public:
  explicit Refusal(const std::string& message, int status = Status::BAD_REQUEST, std::string errorCode = "")
      : std::runtime_error(message), m_status(status), m_errorCode(std::move(errorCode)) {}

  int HttpStatus() const { return m_status; }
  const std::string& ErrorCode() const { return m_errorCode; }

 private:
  int m_status;
  std::string m_errorCode;
};

/// Ends a call with an error as a Refusal does, but saves what the call changed before it: for a refusal that must
/// leave a mark, such as a receipt that is refused for good. A repeated call is run again.
class KeptRefusal : public Refusal {
 public:
  using Refusal::Refusal;
};

/// What a caller sent, as a refusal quotes it: in double quotes, its control characters escaped, and cut after its
/// first letters, so that a text sent to be refused breaks no line of the log, steers no terminal that shows it and
/// fills neither.
std::string Quoted(std::string_view sent);
/// The text as a line of the log gives it, which nothing sent can break or end: its control characters escaped (a line
/// feed as \n, an escape as \u001b) and cut after its first KiB.
std::string Logged(std::string_view text);

inline void Require(bool condition, const std::string& otherwise) {
  if (!condition) throw Refusal(otherwise);
}

/// Refuses a list from a body that holds an empty entry (a JSON null), so that each entry can be used as it stands.
template <class List>
List RequireEntries(List list, const std::string& otherwise) {
  for (const auto& entry : list) Require(entry != nullptr, otherwise);
  return list;
}

}  // namespace tunora::local
