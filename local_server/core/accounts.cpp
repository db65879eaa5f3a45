#include "local_server/core/accounts.h"

#include "engine/format/strings.h"
#include "foundation/codecs/base64.h"
#include "foundation/codecs/hash_calculator.h"
#include "local_server/core/database.h"

namespace tunora::local::Accounts {
namespace {

constexpr size_t SECRET_BYTES = 20;
constexpr std::string_view BASIC_SCHEME = "Basic ";

[[noreturn]] void RefuseCredentials() { throw Refusal("Please log in again.", Status::UNAUTHORIZED); }

std::string NewSecret() { return ToHex(SecureRandomBytes(SECRET_BYTES)); }

bool SecretsEqual(std::string_view a, std::string_view b) {
  return HashCalculator::DigestsEqual(AsBytes(a), AsBytes(b));
}

/// The secret, then the device's id.
std::vector<std::string> BasicCredentials(const std::string& header) {
  if (!header.starts_with(BASIC_SCHEME)) return {};
  try {
    return Split(ToText(Base64::Decode(header.substr(BASIC_SCHEME.size()))), ':');
  } catch (const CodecError&) {
    return {};
  }
}

/// The value of name="value" in a MAC header.
std::string MacAttribute(const std::string& header, std::string_view name) {
  const std::string opening = fmt::format(" {}=\"", name);
  const size_t position = header.find(opening);
  if (!header.starts_with("MAC ") || position == std::string::npos) RefuseCredentials();
  const size_t start = position + opening.size();
  return header.substr(start, header.find('"', start) - start);
}

}  // namespace

std::string Register(World& world, const std::string& uniqueId) {
  Require(!uniqueId.empty(), "The device has no unique id.");
  Database& database = world.Storage();
  const auto find = [&] { return database.First("select id, secret from devices where unique_id = ?", {uniqueId}); };
  if (!find()) {
    database.Query("insert into devices (unique_id, secret, player_id) values (?, ?, ?)",
                   {uniqueId, NewSecret(), std::to_string(world.AddPlayer().id)});
  }
  return Base64::Encode(Join(*find(), ":"));
}

JsonObject Login(World& world, const Request& request) {
  const std::vector<std::string> credentials = BasicCredentials(request.headers.Get("Authorization"));
  if (credentials.size() != 2) RefuseCredentials();
  const auto device = world.Storage().First("select id, secret from devices where id = ?", {credentials[1]});
  if (!device || !SecretsEqual((*device)[1], credentials[0])) RefuseCredentials();

  // Tokens outlive the time announced here, because the client does not recover from a 401 by logging in.
  const std::string token = NewSecret();
  const std::string secret = NewSecret();
  world.Storage().Query("insert into tokens values (?, ?, ?)", {token, secret, (*device)[0]});
  return {{"access_token", token}, {"secret", secret}, {"expires_in", world.conditions.tokenLifetimeSeconds}};
}

Caller Authenticate(World& world, const Request& request, int port) {
  const std::string header = request.headers.Get("Authorization");
  const auto row = world.Storage().First(
      "select tokens.secret, devices.id, unique_id, player_id from tokens join devices on devices.id = device_id"
      " where token = ?",
      {MacAttribute(header, "id")});
  if (!row) RefuseCredentials();

  const std::string host = Split(request.headers.Get("Host"), ':').front();
  const std::string signedText = fmt::format("{}\n{}\n{}\n{}\n{}\n{}\n\n", MacAttribute(header, "ts"),
                                             MacAttribute(header, "nonce"), request.method, request.target, host, port);
  const Bytes mac = HashCalculator::CalculateHmacSHA256(AsBytes((*row)[0]), AsBytes(signedText));
  if (!SecretsEqual(Base64::Encode(mac), MacAttribute(header, "mac"))) RefuseCredentials();
  return {std::stoll((*row)[1]), (*row)[2], std::stoll((*row)[3])};
}

void MovePlayer(Player& player, const std::string& uniqueId) {
  Database& database = player.world.Storage();
  const std::string playerId = std::to_string(player.id);
  database.Query("delete from devices where player_id = ? and unique_id != ?", {playerId, uniqueId});
  database.Query("update devices set player_id = ? where unique_id = ?", {playerId, uniqueId});
}

}  // namespace tunora::local::Accounts
