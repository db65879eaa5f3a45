#include "local_server/core/events.h"
#include "local_server/rules/collection.h"
#include "local_server/rules/event_points.h"
#include "local_server/rules/events.h"
#include "local_server/rules/items.h"
#include "local_server/rules/songs.h"
#include "server/vo/event_master_vo.h"
#include "server/vo/event_vo.h"
#include "server/vo/music_master_vo.h"
#include "server/vo/play_vo.h"
#include "server/vo/reward_vo.h"

// The item events: cleared songs drop the running events' items, which their shops take in exchange for rewards, and
// their top page shows what is held.
namespace tunora::local {
namespace {

constexpr int ITEM_EVENT_TYPE = 2;
/// How the result shows a drop of an event item.
constexpr int EVENT_DROP_BONUS = 0;

/// One of an item event's items, and how many a cleared song drops. Only the server reads this table.
struct EventItemMasterVO {
  std::string code;
  std::string event_master_code;
  std::string item_master_code;
  int order_index = 0;
  int drop_quantity = 0;
  RECORD_FIELDS(code, event_master_code, item_master_code, order_index, drop_quantity)
};

bool IsEventSong(const Masters& masters, const MusicMasterVO& music) {
  const auto* profile = masters.Find<MusicProfileMasterVO>(music.music_profile_master_code);
  return profile && !profile->event_master_code.empty();
}

/// A normal song cleared while an item event runs drops that event's items.
const On<SongPlayed> DROP_EVENT_ITEMS([](Player& player, SongPlayed& played) {
  const World& world = player.world;
  if (!played.isClear || IsEventSong(world.masters, played.music)) return;
  for (const auto& event : world.masters.All<EventMasterVO>()) {
    if (event.event_type != ITEM_EVENT_TYPE || !IsWithin(world.now, event.start_at, event.end_at)) continue;
    for (const auto* item : world.masters.Where(&EventItemMasterVO::event_master_code, event.code)) {
      const int quantity = item->drop_quantity * std::max(played.play.boost, 1);
      if (quantity <= 0) continue;
      AddItem(player, item->item_master_code, quantity);
      played.answer.rewards.push_back(MakeShared<BonusRewardVO>(
          BonusRewardVO{{Category::ITEM, item->item_master_code, quantity}, 0, EVENT_DROP_BONUS}));
    }
  }
});

/// The item event's part of GET /api/events: every event item with what the player holds, none held too.
Json AnswerItemEvent(Call& call, const EventMasterVO& event, EventPhase phase) {
  Player& player = call.Me();
  EventItemVO answer{.event_status = static_cast<int>(phase)};
  answer.medal_item_master_code = MedalItemOf(call.masters, event.code);
  if (!answer.medal_item_master_code.empty()) answer.medal = ItemCount(player, answer.medal_item_master_code);
  auto items = call.masters.Where(&EventItemMasterVO::event_master_code, event.code);
  std::ranges::stable_sort(items, {}, [](const EventItemMasterVO* item) { return item->order_index; });
  answer.event_items = Array<Shared<EventItemListVO>>::Empty();
  for (const auto* item : items) {
    answer.event_items.push_back(MakeShared<EventItemListVO>(
        EventItemListVO{item->item_master_code, ItemCount(player, item->item_master_code)}));
  }
  FillEventStories(call, event, answer);
  return ToJson(answer);
}

const EventAnswer ITEM_ANSWER{ITEM_EVENT_TYPE, AnswerItemEvent};

}  // namespace
}  // namespace tunora::local
