#include <openssl/evp.h>

#include "engine/format/strings.h"
#include "foundation/codecs/hash_calculator.h"
#include "local_server/core/accounts.h"
#include "local_server/core/routes.h"
#include "server/vo/inheritance_vo.h"

namespace tunora::local {
namespace {

constexpr size_t MIN_PASSWORD_LENGTH = 8;
constexpr size_t CODE_LENGTH = 12;
/// Thirty-two characters, so that a random byte favours none, and none that is easily taken for another.
constexpr std::string_view CODE_ALPHABET = "23456789ABCDEFGHJKLMNPQRSTUVWXYZ";
constexpr size_t SALT_BYTES = 16;
constexpr size_t HASH_BYTES = 32;
constexpr int HASH_ROUNDS = 100'000;

/// The code is empty while no hand-over is prepared.
struct TransferState {
  std::string code;
  std::string salt;
  std::string passwordHash;
  RECORD_FIELDS(code, salt, passwordHash)
};

std::string NewCode() {
  std::string code;
  for (const uint8_t byte : SecureRandomBytes(CODE_LENGTH)) code += CODE_ALPHABET[byte % CODE_ALPHABET.size()];
  return code;
}

Bytes HashPassword(const std::string& password, const std::string& salt) {
  Bytes hash(HASH_BYTES);
  if (!PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), AsBytes(salt).data(),
                         static_cast<int>(salt.size()), HASH_ROUNDS, EVP_sha256(), HASH_BYTES, hash.data())) {
    throw std::runtime_error("cannot hash a password");
  }
  return hash;
}

InheritanceCodeVO ShowCode(Call& call) { return {.code = call.Me().State<TransferState>().code}; }

InheritanceCodeVO IssueCode(Call& call) {
  const std::string password = call.Text("password");
  if (password.size() < MIN_PASSWORD_LENGTH) {
    return {.error = fmt::format("The password needs at least {} characters.", MIN_PASSWORD_LENGTH)};
  }
  TransferState& transfer = call.Me().State<TransferState>();
  if (transfer.code.empty()) transfer.code = NewCode();
  transfer.salt = ToHex(SecureRandomBytes(SALT_BYTES));
  transfer.passwordHash = ToHex(HashPassword(password, transfer.salt));
  return {.code = transfer.code};
}

/// The account goes to the device that signed the call, whichever one the body names.
InheritanceVO TakeOver(Call& call) {
  const std::string code = ToUpper(call.Text("code"));
  for (Player* player : call.world.Players()) {
    TransferState& transfer = player->State<TransferState>();
    if (transfer.code.empty() || transfer.code != code) continue;
    const Bytes hash = HashPassword(call.Text("password"), transfer.salt);
    if (!HashCalculator::DigestsEqual(hash, FromHex(transfer.passwordHash))) break;

    transfer = {};
    Accounts::MovePlayer(*player, call.UniqueId());
    return {.user_id = static_cast<int>(player->id), .identifier = Accounts::Register(call.world, call.UniqueId())};
  }
  return {.error = "The code or the password is wrong."};
}

const Routes ROUTES{
    Get("/api/transfer", ShowCode),
    Post("/api/transfer", IssueCode),
    Post("/api/transfer/change", TakeOver),
};

}  // namespace
}  // namespace tunora::local
