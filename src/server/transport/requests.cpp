#include "server/transport/requests.h"

#include "engine/core/time.h"
#include "foundation/device/device_info.h"
#include "foundation/localization/localization_manager.h"
#include "server/transport/oauth2_mac_token.h"

namespace tunora::Sigwell {

void AuthHTTPRequest::SendToKnownHost() {
  if (!OAuth2MacToken::Instance().IsExpired()) return SignAndTransmit();

  const auto self = std::static_pointer_cast<AuthHTTPRequest>(shared_from_this());
  const auto login = std::make_shared<LoginRequest>();
  login->failureCallback = failureCallback;
  // The new token is used however short its life, or this request could log in for ever.
  login->successCallback = [self](const HttpResponse&) { self->SignAndTransmit(); };
  login->Send();
}

void AuthHTTPRequest::SignAndTransmit() {
  optionalHeaders.Set("Authorization",
                      OAuth2MacToken::Instance().AuthorizationHeader(GetRequestTarget(), MethodName()));
  Transmit();
}

RegisterRequest::RegisterRequest(const std::string& uuid) : RequestOperationBase(HttpMethods::Post, "auth/registers") {
  DeviceInfo& device = DeviceInfo::Instance();
  payload = {
      {"unique_id", uuid},
      {"track_id", device.UDIDForVendor()},
      {"platform", device.Platform()},
      {"device", device.Device()},
      {"device_model", device.DeviceName()},
      {"os_version", device.OSVersion()},
      {"locale", EnumName(LocalizationManager::Locale())},
      {"timezone", device.TimeZone()},
      {"language_code", device.LanguageCode()},
      {"country_code", device.CountryCode()},
  };
}

void RegisterRequest::Accept(const HttpResponse& response) {
  DeviceInfo::Instance().SetIdentifier(FromJson<std::string>(ParseJson(response.DataAsText()).at("identifier")));
}

LoginRequest::LoginRequest() : RequestOperationBase(HttpMethods::Post, "auth/login") {
  optionalHeaders.Set("Authorization", OAuth2MacToken::AuthorizationGrant(DeviceInfo::Instance().GetIdentifier()));
}

void LoginRequest::Accept(const HttpResponse& response) {
  const Json answer = ParseJson(response.DataAsText());
  OAuth2MacToken::Instance().Set(FromJson<std::string>(answer.at("access_token")),
                                 FromJson<std::string>(answer.at("secret")),
                                 Time::UnixSeconds() + FromJson<int>(answer.at("expires_in")));
}

}  // namespace tunora::Sigwell
