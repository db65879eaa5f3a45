#pragma once

#include <string_view>

#include "engine/core/record.h"

namespace tunora {
using namespace engine;

/// Why the server's state, rather than a failure, stops a call. Reported in place of an HTTP status.
enum class ApiInterruptCode {
  None = 0,
  Maintenance = 1000,
  ChangeMasterVersion = 1001,
  ChangeAssetVersion = 1002,
  ChangeAppVersion = 1003,
  ChangeDate = 1004,
  ForceEventTitle = 1005,
};

/// Reported in place of an HTTP status when a write on this device that a call cannot do without has failed: the call
/// was answered, or was about to go, but the device's storage is full or cannot be written. The retry writes again.
enum class ApiStorageCode {
  Full = -2,
  ReadOnly = -3,
};

/// The code is an ApiInterruptCode, an HTTP status, an ApiStorageCode, or -1 when no readable answer came. `retry` may
/// be empty.
using ApiFailureCallback = Action<int /*code*/, const std::string& /*message*/, Action<> /*retry*/>;

/// How a call failed, as its abort is told once the failure has been reported.
struct ApiFailure {
  /// Of the server's answer; -1 when no readable answer came.
  int status;

  /// The server does not know what the call names: not worth a retry.
  bool IsNotFound() const { return status == 404; }
  /// The server read the call and turned it down: sent again as it stands, it is turned down again.
  bool IsRefusal() const { return status == 400; }
};

/// The body of a failed call.
struct RequestError {
  std::string error;
  RECORD_FIELDS(error)
};

namespace CustomHttpHeader {

inline constexpr char MasterVersion[] = "X-App-Master-Version";
inline constexpr char AssetVersion[] = "X-App-Asset-Version";
inline constexpr char RequiredClientVersion[] = "X-RequiredClientVersion";
inline constexpr char Maintenance[] = "X-App-Maintenance";
inline constexpr char ServerTime[] = "X-Server-Time";
inline constexpr char Signature[] = "X-App-Signature";
inline constexpr char RequestVersion[] = "X-App-Request-Version";
inline constexpr char OnetimeToken[] = "X-App-Onetime-Token";
inline constexpr char ResponseType[] = "X-Response-Type";
inline constexpr char ClientVersionHash[] = "X-App-Client-Version-Hash";
inline constexpr char CurrentGameDate[] = "X-App-Current-Game-Date";
inline constexpr char EventForceTitle[] = "X-App-Event-Force-Title";

}  // namespace CustomHttpHeader

/// The values of CustomHttpHeader::ResponseType that mark an encoded body.
namespace ContentType {

inline constexpr char CryptJson[] = "application/x-crypt-json";
inline constexpr char CompressedCryptJson[] = "application/x-compressed-crypt-json";

}  // namespace ContentType

/// What CustomHttpHeader::Signature holds for a body, taken as it is sent.
std::string ResponseSignature(std::string_view uniqueId, std::string_view appVersion, int deviceId, int64_t serverTime,
                              std::span<const uint8_t> body);

}  // namespace tunora
