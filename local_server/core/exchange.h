#pragma once

#include "engine/core/json.h"
#include "engine/http/http_message.h"
#include "local_server/core/refusal.h"

namespace tunora::local {

struct Request {
  std::string method;
  /// The path and query as they were sent.
  std::string target;
  /// Decoded, and for an API call without ".json".
  std::string path;
  /// Whether it had that suffix. The purchase library's calls have none, nor one-time tokens or encrypted answers.
  bool isApiCall = false;
  HttpHeaders headers;
  /// The keys of the JSON body and of the query.
  JsonObject payload;
};

struct Reply {
  static Reply Error(int status, const std::string& message) {
    return {.body = SerializeJson(JsonObject{{"error", message}}), .status = status};
  }

  std::string body;
  int status = Status::OK;
  HttpHeaders headers;
  std::string contentType = "application/json";
};

}  // namespace tunora::local
