#pragma once

#include <condition_variable>
#include <list>

#include "local_server/core/exchange.h"
#include "local_server/core/world.h"
#include "local_server/server_options.h"

namespace tunora::local {

class Api;
class Listener;

/// The game server for play and tests on one machine. It serves from its creation to its destruction.
///
/// Everything here is safe on any thread. A `path` argument means the calls whose path, less ".json" and the query,
/// ends with it: "/api/user/login", "/card_masters", "some_pack.orvex3d", or "" for any.
class LocalServer {
 public:
  explicit LocalServer(ServerOptions options);
  ~LocalServer();

  int Port() const;
  std::string Address() const;

  /// The clock runs with that of the options, from wherever it is set.
  int64_t Now();
  void SetTime(int64_t unixSeconds);
  void AdvanceTime(int64_t seconds) { SetTime(Now() + seconds); }

  /// Maintenance, versions and the like:  server.SetCondition(&Conditions::maintenance, "Back at noon.");
  template <class T>
  void SetCondition(T Conditions::* condition, std::type_identity_t<T> value) {
    ChangeConditions([&](Conditions& conditions) { conditions.*condition = std::move(value); });
  }

  /// Replaces a master table, which also changes the version that is announced.
  template <class Row>
  void SetTable(const std::vector<Row>& rows) {
    SetTable(MasterTableName(RecordTypeOf<Row>()), ToJson(rows));
  }
  void SetTable(const std::string& name, const Json& rows);

  /// Reads or changes state as a handler would. The player is the one who made the last signed call.
  void WithWorld(const Action<World&>& action);
  void WithPlayer(const Action<Player&>& action);

  /// The next such call is refused without being run.
  void FailNext(std::string path, int status = Status::SERVER_ERROR, const std::string& message = "");
  /// The next such call takes effect, but is answered with a 500.
  void LoseNext(std::string path);
  /// The connection ends halfway through the next such answer.
  void CutNext(std::string path);
  /// The next such call waits, before it is run, for ReleaseStalled.
  void StallNext(std::string path);
  void ReleaseStalled();
  /// How many calls are waiting now, of those whose callers still wait for them: what MainThread::SetStepped asks for.
  int StalledCount();

  /// What the options' fault mode has done so far.
  struct SpoiledAnswers {
    int failed = 0;
    int stalled = 0;
    int cut = 0;
  };
  SpoiledAnswers Spoiled();

  /// From now on such calls get this answer, unchecked and unencrypted, with the usual headers besides its own.
  void Serve(const std::string& path, Reply reply);
  void Serve(const std::string& path, std::string json) { Serve(path, Reply{.body = std::move(json)}); }
  void StopServing(const std::string& path);

  /// In the order of their arrival.
  std::vector<Request> Calls(const std::string& path = "");
  /// Of all calls, without copying them.
  size_t CallCount();
  /// Throws std::out_of_range when there was none.
  Request LastCall(const std::string& path = "");
  void ClearCalls();

 private:
  enum class FaultKind { Fail, Lose, Cut, Stall };
  struct Fault {
    FaultKind kind;
    std::string path;
    Reply reply;
  };
  /// Whether the caller of the call in hand has hung up.
  using HasHungUp = std::function<bool()>;
  struct Stalled {
    /// ReleaseStalled's count when it began.
    int release;
    const HasHungUp* hasHungUp;
  };

  void ChangeConditions(const Action<Conditions&>& change);
  void AddFault(Fault fault);
  std::optional<FaultKind> DrawRandomFault(const Request& request);
  bool Stall(std::unique_lock<std::mutex>& lock, std::optional<double> seconds, const HasHungUp& hasHungUp);
  std::optional<Fault> TakeFault(const std::string& path, FaultKind kind);
  std::optional<Reply> HandWrittenReply(const std::string& path);
  Reply Answer(const Request& request, std::optional<FaultKind> randomFault, const HasHungUp& hasHungUp);

  const ServerOptions m_options;
  std::mutex m_mutex;
  std::unique_ptr<Api> m_api;
  std::vector<Fault> m_faults;
  std::map<std::string, Reply> m_handWritten;
  std::vector<Request> m_calls;
  std::condition_variable m_released;
  std::list<Stalled> m_stalls;
  int m_releaseCount = 0;
  /// How often the fault mode has drawn for each call.
  std::map<std::string, int> m_faultDraws;
  SpoiledAnswers m_spoiled;
  std::unique_ptr<Listener> m_listener;
};

}  // namespace tunora::local
