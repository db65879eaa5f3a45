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
/// Wrong passwords in a row for one code, and wrong codes or passwords in a row from one device, that lock it.
constexpr int CODE_TRIES = 5;
constexpr int DEVICE_TRIES = 10;
constexpr int64_t LOCK_SECONDS = 60 * 60;

/// Wrong tries in a row, which lock for a while once there have been too many.
struct FailedTries {
  int count = 0;
  int64_t lockedUntil = 0;
  RECORD_FIELDS(count, lockedUntil)
};

/// The code is empty while no hand-over is prepared.
struct TransferState {
  std::string code;
  std::string salt;
  std::string passwordHash;
  /// The wrong tries with this code.
  FailedTries tries;
  RECORD_FIELDS(code, salt, passwordHash, tries)
};

/// The wrong tries of the device that plays as this player, with any code.
struct TransferTries {
  FailedTries tries;
  RECORD_FIELDS(tries)
};

std::string NewCode() {
  std::string code;
  for (const uint8_t byte : SecureRandomBytes(CODE_LENGTH)) code += CODE_ALPHABET[byte % CODE_ALPHABET.size()];
  return code;
}

std::string HashPassword(const std::string& password, const std::string& salt) {
  Bytes hash(HASH_BYTES);
  if (!PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), AsBytes(salt).data(),
                         static_cast<int>(salt.size()), HASH_ROUNDS, EVP_sha256(), HASH_BYTES, hash.data())) {
    throw std::runtime_error("cannot hash a password");
  }
  return ToHex(hash);
}

bool IsLocked(const FailedTries& tries, int64_t now) { return tries.lockedUntil > now; }

void CountFailure(FailedTries& tries, int most, int64_t now) {
  if (++tries.count < most) return;
  tries = {.lockedUntil = now + LOCK_SECONDS};
}

std::string Locked(std::string_view what, const FailedTries& tries, int64_t now) {
  const int64_t minutes = std::max<int64_t>(1, (tries.lockedUntil - now + 59) / 60);
  return fmt::format("{} is locked after too many wrong tries. Please try again in {} minute{}.", what, minutes,
                     minutes == 1 ? "" : "s");
}

Player* FindCode(World& world, const std::string& code) {
  for (Player* player : world.Players()) {
    const TransferState& transfer = player->State<TransferState>();
    if (!transfer.code.empty() && transfer.code == code) return player;
  }
  return nullptr;
}

InheritanceCodeVO ShowCode(Call& call) { return {.code = call.Me().State<TransferState>().code}; }

InheritanceCodeVO IssueCode(Call& call) {
  const std::string password = call.Text("password");
  if (password.size() < MIN_PASSWORD_LENGTH) {
    return {.error = fmt::format("The password needs at least {} characters.", MIN_PASSWORD_LENGTH)};
  }
  // A new salt and the hash with it, which is all that the work needs.
  const std::string salted = call.WorkedOut("a new password\n" + password, [password] {
    const std::string salt = ToHex(SecureRandomBytes(SALT_BYTES));
    return salt + HashPassword(password, salt);
  });
  TransferState& transfer = call.Me().State<TransferState>();
  if (transfer.code.empty()) transfer.code = NewCode();
  transfer.salt = salted.substr(0, 2 * SALT_BYTES);
  transfer.passwordHash = salted.substr(2 * SALT_BYTES);
  return {.code = transfer.code};
}

/// The account goes to the device that signed the call, whichever one the body names. A wrong try counts for the code,
/// when there is such a code, and for the device, and is kept with the answer.
InheritanceVO TakeOver(Call& call) {
  FailedTries& deviceTries = call.Me().State<TransferTries>().tries;
  if (IsLocked(deviceTries, call.now)) return {.error = Locked("Transferring from this device", deviceTries, call.now)};
  const std::string code = ToUpper(call.Text("code"));
  const std::string password = call.Text("password");
  Player* owner = FindCode(call.world, code);
  TransferState* transfer = owner ? &owner->State<TransferState>() : nullptr;
  if (transfer && IsLocked(transfer->tries, call.now)) return {.error = Locked("This code", transfer->tries, call.now)};

  if (transfer) {
    // Of the salt read in this very try, so that a password set meanwhile is checked against its own hash.
    const std::string salt = transfer->salt;
    const std::string hash = call.WorkedOut(fmt::format("the hash of a try\n{}\n{}", salt, password),
                                            [password, salt] { return HashPassword(password, salt); });
    if (HashCalculator::DigestsEqual(FromHex(hash), FromHex(transfer->passwordHash))) {
      *transfer = {};
      Accounts::MovePlayer(*owner, call.UniqueId());
      return {.user_id = static_cast<int>(owner->id), .identifier = Accounts::Register(call.world, call.UniqueId())};
    }
    CountFailure(transfer->tries, CODE_TRIES, call.now);
  }
  CountFailure(deviceTries, DEVICE_TRIES, call.now);
  if (transfer && IsLocked(transfer->tries, call.now)) return {.error = Locked("This code", transfer->tries, call.now)};
  if (IsLocked(deviceTries, call.now)) return {.error = Locked("Transferring from this device", deviceTries, call.now)};
  return {.error = "The code or the password is wrong."};
}

const Routes ROUTES{
    Get("/api/transfer", ShowCode),
    Post("/api/transfer", IssueCode),
    Post("/api/transfer/change", TakeOver),
};

}  // namespace
}  // namespace tunora::local
