/*
 * Gives the result of a real play some points of a character-rank event and opens the result
 * screen on it again, to see the reward dialog without its title picture. The helper copies the
 * played result and adds the points. The journey stores the copy in the result proxy and then
 * changes the scene, in that order, as the scene reads the proxy.
 */
#include "engine/core/scene.h"
#include "proxies/play/result_proxy.h"
#include "proxies/root/root_proxy.h"
#include "records/play/rhythm_end_dto.h"
#include "scenes/control/scene_base.h"
#include "scenes/root/root.h"
#include "server/master/master_proxy.h"
#include "server/vo/event_vo.h"
#include "server/vo/play_vo.h"
#include "tests/journeys/rhythm/song_player.h"
#include "tests/journeys/rig/journey.h"
#include "tests/journeys/routes/result.h"
#include "tests/journeys/routes/song_select.h"

namespace tunora::journey {
namespace {

/// The play's own result, as though it had also earned points of a character-rank event.
Shared<RhythmEndDTO> WithRankEvent(const RhythmEndDTO& played, const std::string& eventCode, int points) {
  const Ref<SceneBase> scene = Scene::FindComponent<SceneBase>();
  // A copy, so that the event is added without changing the result still held by the caller.
  const auto vo = MakeShared<RhythmEndVO>(*played.vo());
  vo->character_rank_event =
      MakeShared<CharacterRankEventVO>(CharacterRankEventVO{.event_master_code = eventCode, .add_quantity = points});
  const auto end = MakeShared<RhythmEndDTO>();
  end->SetVO(vo, Root::Get().Proxy().ServerTime(), scene->GetProxy<MasterProxy>());
  return end;
}

// No server runs such an event yet, so the result of a plain play is given one and shown again.
JOURNEY(result, rank_event_rewards_open_without_a_title_picture_when_no_special_event_runs) {
  Server().SetCondition(&local::Conditions::newPlayerTutorialStatus, 999);
  Play([](Player& player) {
    ReachSongList(player);
    OpenOrderPage(player);
    player.Tap("Challenge");
    player.WaitForScene("MusicalScene");
    FinishSong(player);
    player.WaitForScene("Result");
    // Kept from the first showing: the second is built from its play, its user and its cards.
    const Shared<ResultDTO> played = Scene::FindComponent<SceneBase>()->GetProxy<ResultProxy>().GetResult();
    LeaveResults(player);
    player.WaitForScene("MusicSelect");

    // The sample event's first reward is at 100 points; that event is long over.
    const Ref<SceneBase> scene = Scene::FindComponent<SceneBase>();
    // 150 points pass the first reward at 100, and the dialog is expected to list that one reward
    // only.
    scene->GetProxy<ResultProxy>().SetData(WithRankEvent(*played->RhythmEnd(), "event_practice", 150), {},
                                           played->PreviousUserDTO(), played->PreviousCardDTOs());
    scene->FadeOutAndChangeScene(SceneName::Result, false);
    player.WaitForScene("Result");
    player.WaitFor("TapNext");
    TapResultPage(player);
    player.WaitFor("GiftRewards/Ok");
    player.Shot("rank_event_rewards");
    EXPECT_FALSE(Player::Sees("GiftRewards/GiftTitle"));
    // A top offset of 0 means that the list reaches up to its anchor, with no room kept for a
    // picture.
    const Vec2 top = Sight::FindAll("GiftRewards/GiftList")[0]->GetTransform().OffsetMax();
    EXPECT_EQ(top.y, 0) << "the list takes the picture's place";
    EXPECT_FALSE(Player::Sees("Result2Page/Gifts")) << "without a special event there is no point panel";
    EXPECT_EQ(Sight::FindAll("GiftRewards/GiftList/Content")[0]->Children().size(), 1u);
    player.Tap("GiftRewards/Ok");
    player.WaitUntilGone("GiftRewards");
    // The prompt has to come back once the dialog is closed, or the player would be stuck on this
    // page.
    player.WaitFor("TapNext");
  });
}

}  // namespace
}  // namespace tunora::journey
