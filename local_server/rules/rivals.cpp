/*
 * Turns rows of the rival table into players of the world and remembers which player belongs to
 * which row. RivalPlayer finds or makes one, AddRivals runs it for the whole table, and IsRival
 * searches the remembered ids.
 */
#include "local_server/rules/rivals.h"

#include "local_server/rules/cards.h"
#include "local_server/rules/collection.h"
#include "local_server/rules/profile.h"
#include "local_server/rules/user.h"

namespace tunora::local {
namespace {

struct RankingRivalsState {
  std::map<std::string, int64_t> playerIds;
  RECORD_FIELDS(playerIds)
};

}  // namespace

Player& RivalPlayer(World& world, const RankingRivalMasterVO& rival) {
  // Indexing gives 0 for a rival not met yet. As id is a reference, the assignment below stores
  // the new player and keeps a second call from adding another.
  int64_t& id = world.State<RankingRivalsState>().playerIds[rival.code];
  if (id != 0) return *world.FindPlayer(id);
  Player& player = world.AddPlayer();
  id = player.id;
  player.State<UserState>().name = rival.name;
  player.State<UserState>().rank = rival.rank;
  MainDeck(player)->card_id1 = AddCard(player, rival.card_master_code).card->id;
  if (!rival.decoration_master_code.empty()) {
    const int64_t title = AddPossession(player, Category::DECORATION, rival.decoration_master_code).id;
    // WornDecorations matches by the possession's id, not by master code.
    player.State<ProfileState>().decorationIds = {title};
  }
  return player;
}

void AddRivals(World& world) {
  for (const auto& rival : world.masters.All<RankingRivalMasterVO>()) RivalPlayer(world, rival);
}

bool IsRival(const Player& player) {
  return std::ranges::any_of(player.world.State<RankingRivalsState>().playerIds,
                             [&](const auto& rival) { return rival.second == player.id; });
}

}  // namespace tunora::local
