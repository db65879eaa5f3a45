#pragma once

#include <random>

#include "local_server/core/masters.h"

namespace tunora::local {

class Database;
class World;

/// How the server is being run, as opposed to what the players have done.
struct Conditions {
  /// Such as "http://127.0.0.1:8470".
  std::string address;
  int newPlayerTutorialStatus = 0;
  /// Checks the receipts of the store.
  std::string storeKey;
  /// The notice; empty while the server is open.
  std::string maintenance;
  std::string requiredClientVersion = "1.0.0";
  bool isForcingTitle = false;
  int tokenLifetimeSeconds = 24 * 60 * 60;
  /// These replace the versions that follow from the tables, unless empty.
  std::string masterVersion;
  std::string assetVersion;
  /// Whether the calls under /api/debug/ and /api/viewer/ are answered; without it they are refused as unknown.
  bool isDeveloperServer = false;
  /// Unless empty: a new player's first room holds one of every room object of the tables, placed, under this
  /// wallpaper (one that lets objects hang on the walls), and the player owns them all.
  std::string furnishedRoomWallpaper;
};

/// One player's saved state, for the length of a call.
class Player {
 public:
  Player(World& world, int64_t id) : world(world), id(id) {}
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;

  /// A feature's own record, with its defaults until it is first changed. Just change it: it is saved when the call
  /// succeeds. It is stored under the type's bare name, which must therefore be unique and must not change.
  template <DescribedRecord T>
  T& State() {
    return *static_cast<T*>(Load(RecordTypeOf<T>(), []() -> std::shared_ptr<void> { return std::make_shared<T>(); }));
  }

  World& world;
  const int64_t id;

 private:
  friend class World;

  struct LoadedState {
    const RecordType* type;
    std::shared_ptr<void> record;
    std::string savedJson;
  };

  void* Load(const RecordType& type, std::shared_ptr<void> (*create)());
  void Save();

  std::map<std::string, LoadedState> m_states;
};

/// The game as one call sees it: a moment, the tables, chance, and every player.
class World {
 public:
  World(Database& database, const Masters& masters, const Conditions& conditions, std::mt19937& random, int64_t now);

  Player* FindPlayer(int64_t id);
  /// Oldest first.
  std::vector<Player*> Players();
  /// A player with the starting cards, decks and items.
  Player& AddPlayer();

  /// A record that belongs to no one player.
  template <DescribedRecord T>
  T& State() {
    return m_nobody.State<T>();
  }

  /// From min up to but not including max.
  int Random(int min, int max);
  bool Chance(double probability);
  /// An index, as likely as its weight. Refuses the call when no weight is positive.
  size_t PickWeighted(const std::vector<double>& weights);

  /// For the server's core: handlers keep their state in records, and never save.
  Database& Storage() const { return m_database; }
  void Save();

  const Masters& masters;
  const Conditions& conditions;
  /// Unix seconds.
  const int64_t now;

 private:
  Player& PlayerWithId(int64_t id);
  double RandomFraction();

  Database& m_database;
  std::mt19937& m_random;
  Player m_nobody;
  std::map<int64_t, Player> m_players;
};

}  // namespace tunora::local
