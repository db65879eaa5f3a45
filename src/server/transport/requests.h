#pragma once

#include "server/transport/request_operation_base.h"

namespace tunora::Sigwell {

/// A request that anyone may send.
class NonAuthHTTPRequest : public RequestOperationBase {
 public:
  using RequestOperationBase::RequestOperationBase;
};

/// A request signed with the access token. It logs in first when the token has expired.
class AuthHTTPRequest : public RequestOperationBase {
 public:
  using RequestOperationBase::RequestOperationBase;

 private:
  void SendToKnownHost() override;
  void SignAndTransmit();
};

/// Introduces the device to the server, and keeps the identifier that it is given.
class RegisterRequest : public RequestOperationBase {
 public:
  explicit RegisterRequest(const std::string& uuid);

 private:
  void Accept(const HttpResponse& response) override;
};

/// Trades the device's identifier for an access token.
class LoginRequest : public RequestOperationBase {
 public:
  LoginRequest();

 private:
  void Accept(const HttpResponse& response) override;
};

}  // namespace tunora::Sigwell
