/*
 * Builds the song list of a player, for the standard screen or for the parade. ListSongs walks the
 * profiles once, keeps the playable ones on the asked side of the parade split, and gives each its
 * songs with the player's records. The term types met on that walk then decide which category tabs
 * are sent. Auto play, recovery items and boosts are filled in before the list is raised, so
 * whatever answers the raise finds them in place.
 */
#include <set>

#include "local_server/core/events.h"
#include "local_server/core/routes.h"
#include "local_server/rules/items.h"
#include "local_server/rules/songs.h"
#include "records/music/music_types.h"
#include "server/vo/card_master_vo.h"
#include "server/vo/home_vo.h"
#include "server/vo/item_vo.h"
#include "server/vo/music_master_vo.h"
#include "server/vo/music_vo.h"
#include "server/vo/shop_vo.h"

// Other features add banners, event items and parade missions: every list is raised as a MusicProfileArrayVO, and the
// parade's again as a ParadeMusicProfileArrayVO.
namespace tunora::local {
namespace {

/// A row of "music_category_masters", which only the server reads: a tab of the song list.
struct MusicCategoryMasterVO {
  std::string code;
  // Matched with the term_type of the song profiles; a tab is sent only if the player can play
  // some profile of its type.
  int term_type = 0;
  std::string name;
  std::string short_name;
  RECORD_FIELDS(code, term_type, name, short_name)
};

bool IsParade(const MusicProfileMasterVO& profile) {
  return profile.term_type == static_cast<int>(MusicTermTypes::Parade);
}

Shared<MusicProfileVO> ProfileWithRecords(Player& player, const MusicProfileMasterVO& profile) {
  const Masters& masters = player.world.masters;
  // Looked up once for the whole profile, so all its songs share one enemy: with three members, a
  // view_index of 7 picks index 1. A group without members gives an empty code.
  const auto enemies =
      masters.Where(&CharacterGroupMemberMasterVO::character_group_master_code, profile.character_group_master_code);
  auto listed = MakeShared<MusicProfileVO>(MusicProfileVO{.music_profile_master_code = profile.code});
  for (const auto* music : masters.Where(&MusicMasterVO::music_profile_master_code, profile.code)) {
    const SongRecord record = RecordOf(player, music->code);
    // The members of a group take turns along the list.
    const std::string enemy = enemies.empty() ? "" : enemies[profile.view_index % enemies.size()]->code;
    // New depends on plays and clear depends on clears, so a song played three times but never
    // cleared is neither.
    listed->musics.push_back(MakeShared<MusicVO>(MusicVO{.music_master_code = music->code,
                                                         .enemy_character_group_member_master_code = enemy,
                                                         .best_score = record.bestScore,
                                                         .best_combo = record.bestCombo,
                                                         .is_clear = record.clearCount > 0,
                                                         .is_new = record.playCount == 0,
                                                         .total_clear_count = record.clearCount}));
  }
  return listed;
}

// A row without an item is offered under both medals and AP. A row with one goes to the item
// boosts, together with how many the player holds and may still use today.
void AddBoosts(Player& player, MusicProfileArrayVO& list) {
  list.medal_boost = list.ap_boost = list.item_boost = Array<Shared<MusicBoostVO>>::Empty();
  for (const auto& row : player.world.masters.All<MusicBoostMasterVO>()) {
    const auto boost = MakeShared<MusicBoostVO>(BoostOffer(row));
    if (row.item_master_code.empty()) {
      list.medal_boost.push_back(boost);
      list.ap_boost.push_back(boost);
      list.ap_boost_master_code += row.code;
      continue;
    }
    // With a daily limit of 3 and one use today, 2 are left. A row with limit 0 also comes out as
    // 0, and the last field of the ItemBoostVO, false there, tells it from a limit that is used
    // up.
    const int usesLeft = std::max(row.daily_limit - PlaysToday(player).boostItemUses[row.item_master_code], 0);
    list.item_boost.push_back(boost);
    list.item_boost_master_code += row.code;
    list.boost_items.push_back(MakeShared<ItemBoostVO>(
        ItemBoostVO{row.item_master_code, ItemCount(player, row.item_master_code), usesLeft, row.daily_limit > 0}));
  }
}

MusicProfileArrayVO ListSongs(Player& player, bool isParade) {
  const Masters& masters = player.world.masters;
  MusicProfileArrayVO list;
  std::set<int> terms;
  const bool isLesson = IsInSongLesson(player);
  for (const auto& profile : masters.All<MusicProfileMasterVO>()) {
    // During the song lesson the tutorial profile is the only one offered, whatever CanPlay would
    // say.
    const bool canPlay = isLesson ? profile.code == TUTORIAL_SONG_PROFILE : CanPlay(player, profile);
    // Gathered before the parade split, so the standard and the parade list carry the same tabs.
    if (canPlay) terms.insert(profile.term_type);
    if (canPlay && IsParade(profile) == isParade) list.music_profiles.push_back(ProfileWithRecords(player, profile));
    // Independent of isParade and of CanPlay: both lists name the released profiles of the open
    // parade, except during the lesson.
    if (!isLesson && IsInOpenParade(player.world, profile) && IsReleased(profile, player.world.now)) {
      list.parade_music_profile_master_codes.push_back(profile.code);
    }
  }
  for (const auto& row : masters.All<MusicCategoryMasterVO>()) {
    if (!terms.contains(row.term_type)) continue;
    list.categories.push_back(MakeShared<MusicCategoryVO>(MusicCategoryVO{row.term_type, row.name, row.short_name}));
  }
  const auto tickets = MakeShared<AutoTicketVO>(AutoTicketVO{AUTO_TICKET, ItemCount(player, AUTO_TICKET)});
  list.auto_play = MakeShared<MusicAutoModeVO>(
      MusicAutoModeVO{.is_open = 1, .remain_count = FreeAutoPlaysLeft(player), .ticket = tickets});
  list.has_ap_recovery_item = !HeldItems(player, "AP_RECOVER_ITEM").empty();
  AddBoosts(player, list);
  // Raised last, since fields set after this would be missing for those who add to the list.
  Raise(player, list);
  return list;
}

MusicProfileArrayVO StandardList(Call& call) { return ListSongs(call.Me(), false); }

ParadeMusicProfileArrayVO ParadeList(Call& call) {
  // ListSongs has already raised the plain list by now, so additions made to it are present when
  // the parade's own raise runs.
  ParadeMusicProfileArrayVO list{ListSongs(call.Me(), true)};
  Raise(call.Me(), list);
  return list;
}

const Routes ROUTES{Get("/api/musics", StandardList), Get("/api/musics/select_music_list", StandardList),
                    Get("/api/musics/parade_list", ParadeList)};

}  // namespace
}  // namespace tunora::local
