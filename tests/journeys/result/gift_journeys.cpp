/*
 * Shows the result screen for gifts of an event that the game no longer knows, and checks that the
 * gift list opens without a title. A real song is played first, its result is copied and given the
 * event's gifts, and the copy is handed to the result proxy before the scene is opened a second
 * time.
 */
#include "engine/core/scene.h"
#include "local_server/local_server.h"
#include "proxies/play/musical_proxy.h"
#include "proxies/play/result_proxy.h"
#include "records/play/rhythm_end_dto.h"
#include "scenes/control/scene_base.h"
#include "server/vo/event_vo.h"
#include "server/vo/play_vo.h"
#include "server/vo/reward_vo.h"
#include "tests/journeys/rhythm/song_player.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/result.h"

namespace tunora::journey {
namespace {

constexpr int TUTORIAL_DONE = 999;

/// The answer to the play just made, as if it had found gifts for an event that no longer runs.
Shared<RhythmEndDTO> WithGifts(const RhythmEndDTO& played, const MusicalProxy& play) {
  // Works on a copy, so setting the event's part leaves the result that was really played as it
  // was.
  auto answer = MakeShared<RhythmEndVO>(*played.vo());
  auto gift = MakeShared<RepeatRewardVO>();
  gift->gain_category = "ItemMaster";
  gift->gain_master_code = "GOLD";
  gift->gain_quantity = 300;
  gift->point = 40;
  // No master data is set up for this code, and the missing event is what the journey is about.
  answer->character_rank_event = MakeShared<CharacterRankEventVO>(CharacterRankEventVO{
      .event_master_code = "gifts_over",
      .before_event_point = 40,
      .drop_quantity = 2,
      .bonus_value = 10,
      .repeat_rewards = {gift},
  });
  auto end = MakeShared<RhythmEndDTO>();
  end->SetVO(answer, play.ServerTime(), play.MasterFinder());
  return end;
}

JOURNEY(result, gifts_of_an_event_that_has_ended_are_listed_without_its_title) {
  Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, TUTORIAL_DONE);
  Play({.firstScene = "Unavailable"}, [](Player& player) {
    player.WaitForScene("Unavailable");
    EnterSong(player);
    FinishSong(player);
    player.WaitForScene("Result");
    // Held as a shared pointer, because it is needed again after the scene that showed it has been
    // left.
    const Shared<ResultDTO> played = Scene::FindComponent<SceneBase>()->GetProxy<ResultProxy>().GetResult();
    LeaveResults(player);
    player.WaitForScene("MusicSelect");
    const Ref<SceneBase> scene = Scene::FindComponent<SceneBase>();

    const auto end = WithGifts(*played->RhythmEnd(), scene->GetProxy<MusicalProxy>());
    ASSERT_TRUE(end->CharacterRankEvent());
    // The result scene shows what the proxy holds, so the data goes in before the scene change.
    // The user and the cards from before the play are passed on unchanged.
    scene->GetProxy<ResultProxy>().SetData(end, {}, played->PreviousUserDTO(), played->PreviousCardDTOs());
    scene->FadeOutAndChangeScene(SceneName::Result, false);
    player.WaitForScene("Result");
    player.WaitFor("TapNext");
    TapResultPage(player);

    player.PointOf("GiftRewards/Ok");
    player.WaitForText("40 gifts");
    EXPECT_FALSE(player.Sees("GiftTitle"));
    EXPECT_FALSE(player.Sees("Gifts")) << "there is no event to count for";
    player.ShotAsItIs("gifts_without_event");
    player.Tap("GiftRewards/Ok");
    player.WaitUntilGone("GiftRewards");
    LeaveResults(player);
  });
}

}  // namespace
}  // namespace tunora::journey
