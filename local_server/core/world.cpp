/*
 * Gives a call its view of the players and their records. A record is read from the states table
 * when first asked for, changed in memory through the reference handed out, and written back by
 * World::Save if its JSON has changed. Until then a changed record exists in memory alone, whereas
 * a new row in players is inserted at once.
 */
#include "local_server/core/world.h"

#include "local_server/core/database.h"
#include "local_server/core/events.h"
#include "local_server/rules/new_player.h"

namespace tunora::local {
namespace {

// Records that belong to no player lie in the same states table under this id, so no player may
// have it.
constexpr int64_t NOBODY = 0;

}  // namespace

// A type named "a::b::Cards" is stored as "Cards"; a name without a colon stays whole, as npos + 1
// is 0. State casts the result unchecked, so a second type under the same bare name must be
// refused.
void* Player::Load(const RecordType& type, std::shared_ptr<void> (*create)()) {
  const std::string kind = type.name.substr(type.name.rfind(':') + 1);
  if (const auto loaded = m_states.find(kind); loaded != m_states.end()) {
    if (loaded->second.type != &type) throw std::logic_error("two state records are named " + kind);
    return loaded->second.record.get();
  }

  const std::shared_ptr<void> record = create();
  const auto row =
      world.Storage().First("select json from states where player_id = ? and kind = ?", {std::to_string(id), kind});
  if (row) ReadValue(type, record.get(), ParseJson(row->front()));
  // A new record's defaults count as saved, so merely reading it writes no row.
  m_states[kind] = {&type, record, row ? row->front() : SerializeJson(WriteValue(type, record.get()))};
  return record.get();
}

void Player::Save() {
  for (const auto& [kind, state] : m_states) {
    const std::string json = SerializeJson(WriteValue(*state.type, state.record.get()));
    if (json == state.savedJson) continue;
    world.Storage().Query("replace into states values (?, ?, ?)", {std::to_string(id), kind, json});
  }
}

World::World(Database& database, const Masters& masters, const Conditions& conditions, std::mt19937& random,
             int64_t now)
    : masters(masters),
      conditions(conditions),
      now(now),
      m_database(database),
      m_random(random),
      m_nobody(*this, NOBODY) {}

// Does not check that the id exists: FindPlayer and Players ask the table first. Map nodes never
// move, so the reference holds while other players are added.
Player& World::PlayerWithId(int64_t id) { return m_players.try_emplace(id, *this, id).first->second; }

Player* World::FindPlayer(int64_t id) {
  return m_database.First("select id from players where id = ?", {std::to_string(id)}) ? &PlayerWithId(id) : nullptr;
}

std::vector<Player*> World::Players() {
  std::vector<Player*> players;
  for (const auto& row : m_database.Query("select id from players order by id").rows) {
    players.push_back(&PlayerWithId(std::stoll(*row.front())));
  }
  return players;
}

Player& World::AddPlayer() {
  m_database.Query("insert into players default values");
  Player& player = PlayerWithId(std::stoll(m_database.First("select last_insert_rowid()")->front()));
  SetUpNewPlayer(player);
  Raise(player, PlayerCreated{});
  return player;
}

double World::RandomFraction() { return std::uniform_real_distribution<double>()(m_random); }

int World::Random(int min, int max) {
  // The distribution includes its upper bound, hence max - 1: Random(0, 3) gives 0, 1 or 2, and
  // Random(5, 5) gives 5 without a draw.
  return max <= min ? min : std::uniform_int_distribution<int>(min, max - 1)(m_random);
}

bool World::Chance(double probability) { return RandomFraction() < probability; }

size_t World::PickWeighted(const std::vector<double>& weights) {
  Require(std::accumulate(weights.begin(), weights.end(), 0.0) > 0, "There is nothing to draw.");
  return std::discrete_distribution<size_t>(weights.begin(), weights.end())(m_random);
}

void World::Save() {
  m_nobody.Save();
  for (auto& entry : m_players) entry.second.Save();
}

}  // namespace tunora::local
