/*
 * Issues the credentials of devices and checks them against the database. Register hands out an
 * identifier made of a device's id and secret, Login trades these for a token with a secret of its
 * own, and Authenticate checks requests signed with that second secret. Authenticate only looks
 * for a used nonce; it is RememberSignature that records one, so it has to follow for a repeat to
 * be refused.
 */
#include "local_server/core/accounts.h"

#include <charconv>

#include "engine/format/strings.h"
#include "foundation/codecs/base64.h"
#include "foundation/codecs/hash_calculator.h"
#include "local_server/core/database.h"

namespace tunora::local::Accounts {
namespace {

constexpr size_t SECRET_BYTES = 20;
constexpr std::string_view BASIC_SCHEME = "Basic ";

// The same words serve a malformed header, an unknown token or device and a wrong secret, so the
// answer does not tell which check failed.
[[noreturn]] void RefuseCredentials() { throw Refusal("Please log in again.", Status::UNAUTHORIZED); }

/// How far a device's clock is from the server's, said so that the player can set it right. The difference of any
/// two times fits in 128 bits, and its minutes in 64.
[[noreturn]] void RefuseClock(int64_t signedAt, int64_t clock) {
  const __int128 deviceAhead = static_cast<__int128>(signedAt) - clock;
  // Part minutes are dropped, so 1000 seconds are told as 16 minutes, and anything under a minute
  // as 1.
  const auto minutes = std::max<int64_t>(1, static_cast<int64_t>((deviceAhead < 0 ? -deviceAhead : deviceAhead) / 60));
  throw Refusal(fmt::format("Your device's clock is {} minute{} {} the server's. Please set it right and try again.",
                            minutes, minutes == 1 ? "" : "s", deviceAhead > 0 ? "ahead of" : "behind"),
                Status::UNAUTHORIZED);
}

std::optional<int64_t> ParseSeconds(const std::string& text) {
  int64_t seconds = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
  // from_chars stops at the first character that does not fit, so the end must be reached too:
  // "12x" is refused, as are "+5", " 5" and numbers past 64 bits.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return seconds;
}

// Hex digits contain neither ':' nor '"', so a secret can stand in the colon-joined identifier and
// a token in a quoted header attribute.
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
    // Undecodable text counts as no credentials, which Login refuses for not having two parts.
    return {};
  }
}

/// The value of name="value" in a MAC header.
std::string MacAttribute(const std::string& header, std::string_view name) {
  // The leading space keeps a name from matching the tail of a longer one: "ts" is not found in
  // facts="1".
  const std::string opening = fmt::format(" {}=\"", name);
  const size_t position = header.find(opening);
  if (!header.starts_with("MAC ") || position == std::string::npos) RefuseCredentials();
  const size_t start = position + opening.size();
  // Without a closing quote the length becomes huge and substr cuts it to the rest of the header.
  return header.substr(start, header.find('"', start) - start);
}

}  // namespace

void CheckRegistration(const JsonObject& registration) {
  for (const auto& member : registration) {
    const Json& value = member.value();
    Require(!value.is_string() || value.get_string().size() <= MOST_REGISTRATION_TEXT_BYTES,
            "The device's details are too long.");
  }
}

std::string Register(World& world, const std::string& uniqueId) {
  Require(!uniqueId.empty(), "The device has no unique id.");
  Database& database = world.Storage();
  // Run twice for a new device, since the insert does not give back the id that the database
  // assigned. A known device keeps its secret and its player.
  const auto find = [&] { return database.First("select id, secret from devices where unique_id = ?", {uniqueId}); };
  if (!find()) {
    database.Query("insert into devices (unique_id, secret, player_id) values (?, ?, ?)",
                   {uniqueId, NewSecret(), std::to_string(world.AddPlayer().id)});
  }
  // The order here is id, then secret, the reverse of the one in which Login takes them.
  return Base64::Encode(Join(*find(), ":"));
}

JsonObject Login(World& world, const Request& request, int64_t clock) {
  const std::vector<std::string> credentials = BasicCredentials(request.headers.Get("Authorization"));
  if (credentials.size() != 2) RefuseCredentials();
  const auto device = world.Storage().First("select id, secret from devices where id = ?", {credentials[1]});
  if (!device || !SecretsEqual((*device)[1], credentials[0])) RefuseCredentials();

  // The client logs in again shortly before the end that it was told, by its own clock.
  const std::string token = NewSecret();
  const std::string secret = NewSecret();
  const int lifetime = world.conditions.tokenLifetimeSeconds;
  Database& database = world.Storage();
  // A token whose end equals the clock has ended, here as in Authenticate, which asks for a later
  // end.
  database.Query("delete from tokens where expires_at <= ?", {std::to_string(clock)});
  database.Query("insert into tokens values (?, ?, ?, ?)",
                 {token, secret, (*device)[0], std::to_string(clock + lifetime)});
  return {{"access_token", token}, {"secret", secret}, {"expires_in", lifetime}};
}

Caller Authenticate(World& world, const Request& request, int port, int64_t clock) {
  const std::string header = request.headers.Get("Authorization");
  Database& database = world.Storage();
  // The token comes first because its row holds the secret that the rest of the header is checked
  // with.
  const std::string token = MacAttribute(header, "id");
  const auto row = database.First(
      "select tokens.secret, devices.id, unique_id, player_id from tokens join devices on devices.id = device_id"
      " where token = ? and expires_at > ?",
      {token, std::to_string(clock)});
  if (!row) RefuseCredentials();

  const std::string ts = MacAttribute(header, "ts");
  const std::string nonce = MacAttribute(header, "nonce");
  // The port in the Host header is dropped, "localhost:8080" giving "localhost"; the server's own
  // port is signed instead.
  const std::string host = Split(request.headers.Get("Host"), ':').front();
  // Must match what the client signed byte for byte, including the empty line at the end. `ts`
  // goes in as it was sent, before it is parsed.
  const std::string signedText =
      fmt::format("{}\n{}\n{}\n{}\n{}\n{}\n\n", ts, nonce, request.method, request.target, host, port);
  const Bytes mac = HashCalculator::CalculateHmacSHA256(AsBytes((*row)[0]), AsBytes(signedText));
  if (!SecretsEqual(Base64::Encode(mac), MacAttribute(header, "mac"))) RefuseCredentials();

  // Signed, but a signature is good only once and only for a while: past the window its nonce is forgotten.
  const std::optional<int64_t> signedAt = ParseSeconds(ts);
  if (!signedAt) RefuseCredentials();
  if (*signedAt < clock - SIGNATURE_WINDOW_SECONDS || *signedAt > clock + SIGNATURE_WINDOW_SECONDS)
    RefuseClock(*signedAt, clock);
  // The bound mirrors the window check: at clock 10000 a `ts` of 9100 is still accepted, and only
  // nonces below 9100 are deleted. A signature that can still pass therefore never loses its
  // nonce.
  database.Query("delete from nonces where ts < ?", {std::to_string(clock - SIGNATURE_WINDOW_SECONDS)});
  if (database.First("select 1 from nonces where token = ? and nonce = ?", {token, nonce})) {
    throw Refusal("This request has been sent before.", Status::UNAUTHORIZED);
  }
  return {.deviceId = std::stoll((*row)[1]),
          .uniqueId = (*row)[2],
          .playerId = std::stoll((*row)[3]),
          .signature = {token, nonce, *signedAt}};
}

void RememberSignature(Database& database, const Signature& signature) {
  // A nonce that is already recorded is left as it is and raises no error.
  database.Query("insert or ignore into nonces values (?, ?, ?)",
                 {signature.token, signature.nonce, std::to_string(signature.signedAt)});
}

void MovePlayer(Player& player, const std::string& uniqueId) {
  Database& database = player.world.Storage();
  const std::string playerId = std::to_string(player.id);
  // The other devices' rows go altogether, so their identifiers no longer log in. This device
  // keeps its id and secret, and only its player changes.
  database.Query("delete from devices where player_id = ? and unique_id != ?", {playerId, uniqueId});
  database.Query("update devices set player_id = ? where unique_id = ?", {playerId, uniqueId});
}

}  // namespace tunora::local::Accounts
