#include "local_server/core/api.h"

#include "engine/device/file_io.h"
#include "foundation/codecs/binary_compressor.h"
#include "local_server/rules/calendar.h"
#include "server/api/api_protocol.h"

namespace tunora::local {
namespace {

constexpr size_t COMPRESS_FROM_BYTES = 1024;
/// A device's answers are kept for a day, longer than a player leaves the dialog that offers to try again open, and
/// of each device only its latest, far more than the client ever has under way: other devices' calls never push a
/// device's answers out.
constexpr int64_t ANSWER_KEPT_SECONDS = 24 * 60 * 60;
constexpr int ANSWERS_KEPT_PER_DEVICE = 500;
/// How often a call is run before it has all the slow work that it asks for.
constexpr int MOST_PASSES = 4;

/// Of a refusal's error code.
constexpr char ERROR_CODE_HEADER[] = "X-App-Error-Code";

/// The call, as a line of the log names it: its path holds whatever its escapes were decoded to.
std::string CallOf(const Request& request) { return fmt::format("{} {}", request.method, Logged(request.path)); }

Reply RefusalReply(const Request& request, const Refusal& refusal) {
  Log::Warning("server: refused {}: {}", CallOf(request), Logged(refusal.what()));
  Reply reply = Reply::Error(refusal.HttpStatus(), refusal.what());
  if (!refusal.ErrorCode().empty()) reply.headers.Set(ERROR_CODE_HEADER, refusal.ErrorCode());
  return reply;
}

int ReadNewPlayerTutorialStatus(const std::filesystem::path& settingsFile) {
  const Json settings = ParseJson(ReadFileText(settingsFile));
  boost::json::error_code missing;
  const Json* status = settings.find_pointer("/local_server/new_player_tutorial_status", missing);
  return status ? FromJson<int>(*status) : 0;
}

bool IsDeveloperCall(const std::string& path) {
  return path.starts_with("/api/debug/") || path.starts_with("/api/viewer/");
}

/// Runs the handler unless this very call has been answered before.
std::string AnswerOnce(const Request& request, const Accounts::Caller& caller, const Route& route, Call& call,
                       int64_t clock) {
  const std::string token = request.headers.Get(CustomHttpHeader::OnetimeToken);
  Require(!token.empty(), "The request has no one-time token.");
  Database& database = call.world.Storage();
  const std::string device = std::to_string(caller.deviceId);
  const std::string name = fmt::format("{} {} {}", request.method, request.path, token);
  if (const auto earlier =
          database.First("select body from answers where device_id = ? and call = ?", {device, name})) {
    return earlier->front();
  }

  const std::string body = route.answer(call);
  database.Query("insert into answers values (?, ?, ?, ?)", {device, name, body, std::to_string(clock)});
  database.Query("delete from answers where answered_at < ?", {std::to_string(clock - ANSWER_KEPT_SECONDS)});
  database.Query(
      "delete from answers where device_id = ? and rowid not in"
      " (select rowid from answers where device_id = ? order by rowid desc limit ?)",
      {device, device, std::to_string(ANSWERS_KEPT_PER_DEVICE)});
  return body;
}

}  // namespace

Api::Api(const ServerOptions& options) : Api(options, Settings::Load(options.settingsFile)) {}

Api::Api(const ServerOptions& options, const Settings& settings)
    : masters(options.contentFolder / "masters"),
      conditions{.newPlayerTutorialStatus = ReadNewPlayerTutorialStatus(options.settingsFile),
                 .storeKey = settings.storeKey,
                 .isDeveloperServer = options.isDeveloperServer},
      m_cipher(AesCryptography::Create(settings.apiKey.key, settings.apiKey.iv)),
      m_deviceId(settings.deviceId),
      m_database(options.dataFolder / "players.db", settings.databaseKey),
      m_random(options.seed),
      m_clock(options.clock) {}

int64_t Api::Now() const { return m_clock() + m_clockOffset; }

void Api::Transact(int64_t now, const Action<World&>& action) {
  Database::Transaction transaction(m_database);
  World world(m_database, masters, conditions, m_random, now);
  action(world);
  world.Save();
  transaction.Commit();
}

Reply Api::Answer(const Request& request, const std::optional<Reply>& handWritten, const RunOutside& runOutside) {
  const int64_t now = Now();
  Reply reply = handWritten.value_or(Reply());
  try {
    if (!handWritten) reply = Run(request, now, runOutside);
  } catch (const Refusal& refusal) {
    reply = RefusalReply(request, refusal);
  } catch (const std::exception& error) {
    Log::Error("server: {} failed: {}", CallOf(request), error.what());
    reply = Reply::Error(Status::SERVER_ERROR, "Something went wrong on the server.");
  }
  // Spent too when the call was refused or failed and was undone, so that its header cannot be sent again once the
  // refusal no longer holds.
  if (const std::optional<Accounts::Signature> spent = std::exchange(m_signature, std::nullopt)) {
    try {
      Accounts::RememberSignature(m_database, *spent);
    } catch (const std::exception& error) {
      Log::Error("server: the signature of {} was not kept: {}", CallOf(request), error.what());
    }
  }
  AddServerHeaders(reply, now);
  return reply;
}

/// Runs the call once it has all the slow work that it asks for, which is done between its tries.
Reply Api::Run(const Request& request, int64_t now, const RunOutside& runOutside) {
  WorkedOutResults workedOut;
  for (int pass = 1;; ++pass) {
    try {
      Reply reply;
      Transact(now, [&](World& world) {
        try {
          reply = Dispatch(world, request, workedOut);
        } catch (const KeptRefusal& refusal) {
          reply = RefusalReply(request, refusal);
        }
        // Spent in the call's own transaction: a call that is kept has always spent its signature.
        if (m_signature) Accounts::RememberSignature(m_database, *m_signature);
      });
      m_signature.reset();
      return reply;
    } catch (const WorkToDoOutside& slow) {
      // Only when what the work depends on changes under it every time, as no player's does.
      if (pass == MOST_PASSES) throw Refusal("The server is busy. Please try again in a moment.", Status::UNAVAILABLE);
      // Undone and not run, so its signature is not spent: the next try checks it again.
      m_signature.reset();
      std::string result;
      const Action<> work = [&] { result = slow.work(); };
      runOutside ? runOutside(work) : work();
      workedOut[slow.key] = std::move(result);
    }
  }
}

Reply Api::Dispatch(World& world, const Request& request, const WorkedOutResults& workedOut) {
  if (request.method == "POST" && request.path == "/auth/registers") {
    Accounts::CheckRegistration(request.payload);
    const Call call(world, nullptr, "", request.payload, m_cipher);
    return {SerializeJson(JsonObject{{"identifier", Accounts::Register(world, call.Text("unique_id"))}})};
  }
  if (request.method == "POST" && request.path == "/auth/login")
    return {SerializeJson(Accounts::Login(world, request, m_clock()))};

  if (IsDeveloperCall(request.path) && !conditions.isDeveloperServer) {
    // Answered as an unknown call would be, so that a player's server tells nothing of them, but not logged as a
    // fault: it is the answer that is meant.
    Log::Info("server: {} is for developers only", CallOf(request));
    return Reply::Error(Status::NOT_FOUND, "The server does not know this request.");
  }
  JsonObject payload = request.payload;
  const Route* route = Routes::Find(request.method, request.path, payload);
  if (!route) {
    Log::Error("server: no handler for {}", CallOf(request));
    return Reply::Error(Status::NOT_FOUND, "The server does not know this request.");
  }
  if (route->access == Access::Signed) return AnswerSigned(world, request, *route, std::move(payload), workedOut);
  Call call(world, nullptr, "", std::move(payload), m_cipher, &workedOut);
  return {route->answer(call)};
}

Reply Api::AnswerSigned(World& world, const Request& request, const Route& route, JsonObject payload,
                        const WorkedOutResults& workedOut) {
  const Accounts::Caller caller = Accounts::Authenticate(world, request, port, m_clock());
  m_signature = caller.signature;
  if (!conditions.maintenance.empty()) return Reply::Error(Status::UNAVAILABLE, conditions.maintenance);
  m_lastPlayerId = caller.playerId;

  Call call(world, world.FindPlayer(caller.playerId), caller.uniqueId, std::move(payload), m_cipher, &workedOut);
  if (!request.isApiCall && request.path.starts_with("/api/shop/")) return {route.answer(call)};
  Reply reply{request.method == "GET" ? route.answer(call) : AnswerOnce(request, caller, route, call, m_clock())};
  if (!reply.body.empty()) Encrypt(reply);
  const std::string appVersion = request.headers.Get("X-ClientVersion");
  reply.headers.Set(CustomHttpHeader::Signature,
                    ResponseSignature(caller.uniqueId, appVersion, m_deviceId, world.now, AsBytes(reply.body)));
  return reply;
}

void Api::Encrypt(Reply& reply) const {
  const bool isCompressed = reply.body.size() >= COMPRESS_FROM_BYTES;
  const Bytes plain = isCompressed ? BinaryCompressor::Compress(AsBytes(reply.body)) : ToBytes(reply.body);
  reply.body = ToText(m_cipher.Encrypt(plain));
  reply.contentType = "application/octet-stream";
  reply.headers.Set(CustomHttpHeader::ResponseType,
                    isCompressed ? ContentType::CompressedCryptJson : ContentType::CryptJson);
}

void Api::AddServerHeaders(Reply& reply, int64_t now) const {
  const auto add = [&reply](const char* name, const std::string& value) {
    if (!reply.headers.Find(name)) reply.headers.Set(name, value);
  };
  using namespace CustomHttpHeader;
  add(ServerTime, m_cipher.EncryptAndEncodeBase64(std::to_string(now)));
  add(MasterVersion, conditions.masterVersion.empty() ? masters.MasterVersion() : conditions.masterVersion);
  add(AssetVersion, conditions.assetVersion.empty() ? masters.AssetVersion() : conditions.assetVersion);
  add(RequiredClientVersion, conditions.requiredClientVersion);
  add(CurrentGameDate, Calendar::GameDate(now));
  if (!conditions.maintenance.empty()) add(Maintenance, "1");
  if (conditions.isForcingTitle) add(EventForceTitle, "1");
}

}  // namespace tunora::local
