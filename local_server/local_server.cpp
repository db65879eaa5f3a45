#include "local_server/local_server.h"

#include "local_server/core/api.h"
#include "local_server/core/files.h"
#include "local_server/core/fork_gate.h"
#include "local_server/core/listener.h"

namespace tunora::local {
namespace {

/// How often the fault mode spoils an answer: one in this many.
constexpr int FAULT_ODDS = 10;
constexpr std::chrono::milliseconds STALL_CLOCK_POLL{5};
constexpr char PACK_PREFIX[] = "/cdn/";

}  // namespace

LocalServer::LocalServer(ServerOptions options)
    : m_options(std::move(options)), m_api(std::make_unique<Api>(m_options)) {
  std::lock_guard holdBackCalls(m_mutex);
  m_listener = std::make_unique<Listener>(
      m_options.port, m_options.bytesPerSecond, [this](const Request& request, const HasHungUp& hasHungUp) {
        const std::optional<FaultKind> randomFault = DrawRandomFault(request);
        Listener::Delivery delivery{Answer(request, randomFault, hasHungUp)};
        std::lock_guard lock(m_mutex);
        delivery.isCut = TakeFault(request.path, FaultKind::Cut).has_value() || randomFault == FaultKind::Cut;
        return delivery;
      });
  m_api->port = Port();
  m_api->conditions.address = Address();
}

LocalServer::~LocalServer() {
  {
    std::lock_guard lock(m_mutex);
    m_faults.clear();
  }
  ReleaseStalled();
}

int LocalServer::Port() const { return m_listener->Port(); }

std::string LocalServer::Address() const { return fmt::format("http://{}:{}", Listener::HOST, Port()); }

Reply LocalServer::Answer(const Request& request, std::optional<FaultKind> randomFault, const HasHungUp& hasHungUp) {
  std::unique_lock lock(m_mutex);
  if (m_options.keepsCalls) m_calls.push_back(request);
  if (randomFault == FaultKind::Fail) return Reply::Error(Status::SERVER_ERROR, "");
  if (TakeFault(request.path, FaultKind::Stall)) {
    Stall(lock, std::nullopt, hasHungUp);
  } else if (randomFault == FaultKind::Stall && !Stall(lock, m_options.stallSeconds, hasHungUp)) {
    // Nobody waits for the answer any more, and running the call now would change what later calls see at a moment
    // that depends on how fast the machine is.
    return Reply::Error(Status::SERVER_ERROR, "");
  }

  const std::optional<Reply> handWritten = HandWrittenReply(request.path);
  const bool isPack = request.path.starts_with(PACK_PREFIX);
  if (isPack || request.path.starts_with("/web/")) {
    lock.unlock();
    if (handWritten) return *handWritten;
    return isPack ? ServePack(m_options.contentFolder / "packs", request.path)
                  : ServeWebPage(m_options.webFolder, request.path);
  }

  // A call's slow work, such as a password's hash, holds up no other call.
  Reply reply = m_api->Answer(request, handWritten, [&lock](const Action<>& work) {
    lock.unlock();
    try {
      work();
    } catch (...) {
      lock.lock();
      throw;
    }
    lock.lock();
  });
  const std::optional<Fault> loss = TakeFault(request.path, FaultKind::Lose);
  return loss ? loss->reply : reply;
}

/// Until ReleaseStalled, or until the clock has moved on by `seconds` or the caller has hung up, which end it early.
/// Returns whether the caller still waits.
bool LocalServer::Stall(std::unique_lock<std::mutex>& lock, std::optional<double> seconds, const HasHungUp& hasHungUp) {
  const auto stall = m_stalls.insert(m_stalls.end(), {.release = m_releaseCount, .hasHungUp = &hasHungUp});
  const auto isReleased = [&] { return m_releaseCount != stall->release; };
  if (!seconds) {
    while (!isReleased()) {
      const ForkGate::Waiting waiting;
      m_released.wait(lock);
    }
  } else {
    const double end = static_cast<double>(m_api->Now()) + *seconds;
    while (!isReleased() && static_cast<double>(m_api->Now()) < end && !hasHungUp()) {
      const ForkGate::Waiting waiting;
      m_released.wait_for(lock, STALL_CLOCK_POLL);
    }
  }
  m_stalls.erase(stall);
  return !hasHungUp();
}

/// Drawn for the call itself, and for how many such calls came before it, rather than in the order in which calls that
/// run side by side happen to arrive: so a seed spoils the same answers however fast the client and the machine are.
std::optional<LocalServer::FaultKind> LocalServer::DrawRandomFault(const Request& request) {
  if (!m_options.faultSeed) return std::nullopt;
  std::lock_guard lock(m_mutex);
  std::string call = request.method + " " + request.path;
  // A pack's address holds the version of the content, which differs between builds of the same game.
  if (request.path.starts_with(PACK_PREFIX)) {
    const size_t version = request.path.find('/', std::size(PACK_PREFIX) - 1);
    call = request.method + " " + PACK_PREFIX + request.path.substr(version == std::string::npos ? 0 : version + 1);
  }
  std::vector<uint32_t> parts{*m_options.faultSeed, static_cast<uint32_t>(m_faultDraws[call]++)};
  parts.insert(parts.end(), call.begin(), call.end());
  std::seed_seq seeds(parts.begin(), parts.end());
  std::mt19937 random(seeds);
  if (std::uniform_int_distribution(1, FAULT_ODDS)(random) != 1) return std::nullopt;
  switch (std::uniform_int_distribution(0, 2)(random)) {
    case 0: ++m_spoiled.failed; return FaultKind::Fail;
    case 1: ++m_spoiled.stalled; return FaultKind::Stall;
    default: ++m_spoiled.cut; return FaultKind::Cut;
  }
}

LocalServer::SpoiledAnswers LocalServer::Spoiled() {
  std::lock_guard lock(m_mutex);
  return m_spoiled;
}

std::optional<Reply> LocalServer::HandWrittenReply(const std::string& path) {
  if (const std::optional<Fault> failure = TakeFault(path, FaultKind::Fail)) return failure->reply;
  for (const auto& [ending, reply] : m_handWritten) {
    if (path.ends_with(ending)) return reply;
  }
  return std::nullopt;
}

int64_t LocalServer::Now() {
  std::lock_guard lock(m_mutex);
  return m_api->Now();
}

void LocalServer::SetTime(int64_t unixSeconds) {
  std::lock_guard lock(m_mutex);
  m_api->SetTime(unixSeconds);
}

void LocalServer::ChangeConditions(const Action<Conditions&>& change) {
  std::lock_guard lock(m_mutex);
  change(m_api->conditions);
}

void LocalServer::SetTable(const std::string& name, const Json& rows) {
  std::lock_guard lock(m_mutex);
  m_api->masters.SetTable(name, SerializeJson(JsonObject{{name, rows}}));
}

void LocalServer::WithWorld(const Action<World&>& action) {
  std::lock_guard lock(m_mutex);
  m_api->Transact(action);
}

void LocalServer::WithPlayer(const Action<Player&>& action) {
  WithWorld([&](World& world) {
    Player* player = world.FindPlayer(m_api->LastPlayerId());
    if (!player) throw std::logic_error("no player has made a signed call yet");
    action(*player);
  });
}

void LocalServer::FailNext(std::string path, int status, const std::string& message) {
  AddFault({FaultKind::Fail, std::move(path), Reply::Error(status, message)});
}

void LocalServer::LoseNext(std::string path) {
  AddFault({FaultKind::Lose, std::move(path), Reply::Error(Status::SERVER_ERROR, "")});
}

void LocalServer::CutNext(std::string path) { AddFault({FaultKind::Cut, std::move(path)}); }

void LocalServer::StallNext(std::string path) { AddFault({FaultKind::Stall, std::move(path)}); }

void LocalServer::AddFault(Fault fault) {
  std::lock_guard lock(m_mutex);
  m_faults.push_back(std::move(fault));
}

std::optional<LocalServer::Fault> LocalServer::TakeFault(const std::string& path, FaultKind kind) {
  const auto found = std::ranges::find_if(
      m_faults, [&](const Fault& fault) { return fault.kind == kind && path.ends_with(fault.path); });
  if (found == m_faults.end()) return std::nullopt;
  Fault fault = std::move(*found);
  m_faults.erase(found);
  return fault;
}

void LocalServer::ReleaseStalled() {
  std::lock_guard lock(m_mutex);
  ++m_releaseCount;
  m_released.notify_all();
}

int LocalServer::StalledCount() {
  std::lock_guard lock(m_mutex);
  // A caller who has given up waits for nothing, even while its stall goes on.
  return static_cast<int>(std::ranges::count_if(
      m_stalls, [this](const Stalled& stall) { return stall.release == m_releaseCount && !(*stall.hasHungUp)(); }));
}

void LocalServer::Serve(const std::string& path, Reply reply) {
  std::lock_guard lock(m_mutex);
  m_handWritten[path] = std::move(reply);
}

void LocalServer::StopServing(const std::string& path) {
  std::lock_guard lock(m_mutex);
  m_handWritten.erase(path);
}

size_t LocalServer::CallCount() {
  std::lock_guard lock(m_mutex);
  return m_calls.size();
}

std::vector<Request> LocalServer::Calls(const std::string& path) {
  std::lock_guard lock(m_mutex);
  std::vector<Request> calls;
  for (const Request& call : m_calls) {
    if (call.path.ends_with(path)) calls.push_back(call);
  }
  return calls;
}

Request LocalServer::LastCall(const std::string& path) {
  const std::vector<Request> calls = Calls(path);
  if (calls.empty()) throw std::out_of_range("the server has had no call of " + path);
  return calls.back();
}

void LocalServer::ClearCalls() {
  std::lock_guard lock(m_mutex);
  m_calls.clear();
}

}  // namespace tunora::local
