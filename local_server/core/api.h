#pragma once

#include "foundation/settings/settings.h"
#include "local_server/core/accounts.h"
#include "local_server/core/database.h"
#include "local_server/core/routes.h"
#include "local_server/server_options.h"

namespace tunora::local {

/// Answers the calls under /auth and /api: checks who calls, runs the handler in a transaction, and encodes and signs
/// the answer. Used by one thread at a time, which may let go of it while a call's slow work is done.
class Api {
 public:
  explicit Api(const ServerOptions& options);

  /// Runs a call's slow work (see Call::WorkedOut) while other calls may be answered: with the server's lock released.
  using RunOutside = std::function<void(const Action<>& work)>;

  /// `handWritten`, when given, is sent as it is in place of a handler's answer. Without `runOutside`, slow work is
  /// done in the call's own turn.
  Reply Answer(const Request& request, const std::optional<Reply>& handWritten, const RunOutside& runOutside = {});

  /// Runs the action, and saves what it changed unless it throws.
  void Transact(const Action<World&>& action) { Transact(Now(), action); }

  int64_t Now() const;
  void SetTime(int64_t unixSeconds) { m_clockOffset += unixSeconds - Now(); }
  /// Of the last signed call; 0 before the first.
  int64_t LastPlayerId() const { return m_lastPlayerId; }

  Masters masters;
  Conditions conditions;
  int port = 0;

 private:
  Api(const ServerOptions& options, const Settings& settings);

  void Transact(int64_t now, const Action<World&>& action);
  Reply Run(const Request& request, int64_t now, const RunOutside& runOutside);
  Reply Dispatch(World& world, const Request& request, const WorkedOutResults& workedOut);
  Reply AnswerSigned(World& world, const Request& request, const Route& route, JsonObject payload,
                     const WorkedOutResults& workedOut);
  void Encrypt(Reply& reply) const;
  void AddServerHeaders(Reply& reply, int64_t now) const;

  AesCryptography m_cipher;
  int m_deviceId;
  Database m_database;
  std::mt19937 m_random;
  std::function<int64_t()> m_clock;
  int64_t m_clockOffset = 0;
  int64_t m_lastPlayerId = 0;
  /// Of the signed call in hand.
  std::optional<Accounts::Signature> m_signature;
};

}  // namespace tunora::local
