/*
 * Takes a song from its price to its result. StartSong checks that it can be played, charges for
 * it and hands a Play to BeginPlay; ClearSong and LoseSong get a Play from EndPlay, check the
 * reported figures and settle it, and ContinueSong charges gems in between. The multiplier that
 * PayForSong returns is set as the boost of the Play. The tutorial's play skips these steps and is
 * settled from a TutorialStep instead.
 */
#include "local_server/core/events.h"
#include "local_server/core/routes.h"
#include "local_server/rules/cards.h"
#include "local_server/rules/collection.h"
#include "local_server/rules/items.h"
#include "local_server/rules/songs.h"
#include "local_server/rules/tuning.h"
#include "local_server/rules/user.h"
#include "server/vo/encounter_vo.h"
#include "server/vo/event_vo.h"
#include "server/vo/mission_vo.h"
#include "server/vo/music_master_vo.h"
#include "server/vo/music_vo.h"
#include "server/vo/play_vo.h"
#include "server/vo/reward_vo.h"
#include "server/vo/story_master_vo.h"
#include "server/vo/system_vo.h"
#include "server/vo/tracking_vo.h"
#include "server/vo/user_vo.h"

namespace tunora::local {
namespace {

constexpr int TUTORIAL_PLAY_STEP = 29;

/// With an item, the item decides the boost.
const MusicBoostMasterVO* FindBoost(const Masters& masters, int quantity, const std::string& itemCode) {
  // Without an item, the empty code selects the rows that need none, and quantity picks among
  // them. With one, the first row for the item is taken, whatever quantity was asked for.
  for (const auto* boost : masters.Where(&MusicBoostMasterVO::item_master_code, itemCode)) {
    if (!itemCode.empty() || boost->quantity == quantity) return boost;
  }
  return nullptr;
}

// A daily_limit of 0 means no limit; with 3, the fourth use in a day is refused. The use is
// counted after PayItem, so a payment that throws does not use one up.
void PayBoostItem(Player& player, const MusicBoostMasterVO& boost) {
  int& uses = PlaysToday(player).boostItemUses[boost.item_master_code];
  Require(boost.daily_limit == 0 || uses < boost.daily_limit, "That boost is used up for today.");
  PayItem(player, boost.item_master_code, 1);
  ++uses;
}

/// Returns by how much the gains are multiplied.
int PayForSong(Call& call, const MusicMasterVO& music) {
  Player& player = call.Me();
  const std::string itemCode = call.Text("boost_item_master_code");
  const int quantity = std::max(call.Int("boost_quantity"), 1);
  const MusicBoostMasterVO* boost = FindBoost(call.masters, quantity, itemCode);
  // A plain play, quantity 1 without an item, needs no row. An item without a row stops here,
  // which is why boost can be dereferenced below.
  Require(boost || (quantity == 1 && itemCode.empty()), "There is no such boost.");

  if (!itemCode.empty()) {
    // The item is the whole price: a boost with quantity 3 costs one item, multiplies by 3 and
    // returns before gems, event items or AP are charged.
    PayBoostItem(player, *boost);
    return boost->quantity;
  }
  // An event song is paid in the event's items instead of AP.
  if (call.Value<bool>("is_pulse_gem")) {
    PayGems(player, Tuning::SUBSTITUTE_PLAY_COST * quantity);
  } else if (!music.required_item_code.empty()) {
    PayItem(player, music.required_item_code, music.required_item_quantity * quantity);
  } else {
    PayActionPoints(player, music.required_action_point * quantity);
  }
  return quantity;
}

RhythmStartVO StartSong(Call& call) {
  Player& player = call.Me();
  const auto& music = call.masters.Get<MusicMasterVO>(call.Text("music_master_code"));
  Require(CanPlay(player, call.masters.Get<MusicProfileMasterVO>(music.music_profile_master_code)),
          "That song cannot be played.");
  const bool isAuto = call.Value<bool>("is_auto");
  // The price is charged while this is being built, as PayForSong supplies the boost. A ticket
  // counts only with auto play, so its flag is not read otherwise.
  const Play play{.musicCode = music.code,
                  .deckIndex = call.Int("deck_index"),
                  .boost = PayForSong(call, music),
                  .isAuto = isAuto,
                  .isAutoTicket = isAuto && call.Value<bool>("is_auto_ticket")};
  Require(!DeckCards(player, *OwnedDeck(player, play.deckIndex)).empty(), "That team has no members.");
  PayForAutoPlay(player, play);
  return BeginPlay(player, play);
}

RhythmEndVO EndSong(Call& call, bool isClear) {
  Play play = EndPlay(call);
  play.encounterPoints = call.ValueOr("event_encounter_point", 0);
  const auto result = call.Payload<MusicalResultVO>();
  const int maxCombo = call.masters.Get<MusicMasterVO>(play.musicCode).max_combo;
  // Checked before SettlePlay, so figures that fail against the song's own max_combo are not
  // settled.
  RequirePlausible(result, maxCombo);
  return SettlePlay(call.Me(), play, result, isClear);
}

RhythmEndVO ClearSong(Call& call) { return EndSong(call, true); }

RhythmEndVO LoseSong(Call& call) { return EndSong(call, false); }

PulseGemUpdatedVO ContinueSong(Call& call) {
  RunningPlay(call.Me());
  PayGems(call.Me(), Tuning::GAME_CONTINUE_COST);
  return PulseGems(call.Me());
}

/// The tutorial's second play is reported as a step, without its figures. It pays as a first clear does, once, and
/// opens its song; an event does not count it.
const On<TutorialStep> SETTLE_TUTORIAL_PLAY([](Player& player, TutorialStep& step) {
  if (step.status != TUTORIAL_PLAY_STEP) return;
  // Both tests must pass: a step reported again, or a song with a play on record, gets
  // SettledResult and is not settled a second time.
  const bool isFirst = step.isFirst && RecordOf(player, TUTORIAL_SONG).playCount == 0;
  if (isFirst && !Owns(player, Category::MUSIC, TUTORIAL_SONG_PROFILE)) {
    AddPossession(player, Category::MUSIC, TUTORIAL_SONG_PROFILE);
  }
  step.answer = ToJson(isFirst ? SettlePlay(player, {.musicCode = TUTORIAL_SONG, .isLesson = true}, {}, true)
                               : SettledResult(player, TUTORIAL_SONG));
});

/// A story's play costs nothing and gains nothing, so there is only the story's code to check.
void NoteStoryPlay(Call& call) { call.masters.Get<StoryMasterVO>(call.Text("story_master_code")); }

const Routes ROUTES{Post("/api/musics", StartSong),
                    Put("/api/musics", ClearSong),
                    Put("/api/musics/nogame", LoseSong),
                    Put("/api/musics/continue", ContinueSong),
                    Post("/api/collections/story_game_start", NoteStoryPlay),
                    Put("/api/collections/story_game_end", NoteStoryPlay)};

}  // namespace
}  // namespace tunora::local
