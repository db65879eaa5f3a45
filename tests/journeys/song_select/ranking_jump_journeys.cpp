/*
 * A small gallery page opens the ranking pop-up with three tiers, and a journey cancels it once,
 * opens it again and picks a tier. The page listens for the pop-up's event and writes the place it
 * receives into a text, which is where the journey reads the outcome.
 */
#include "engine/text/text.h"
#include "records/event/event_ranking_reward_master_dto.h"
#include "scenes/ui_scene/ui_scene_base.h"
#include "screens/song_select/dialogs/select_ranking_pop_up.h"
#include "server/master/master_proxy.h"
#include "server/vo/event_master_vo.h"
#include "tests/journeys/rig/journey.h"

namespace tunora::journey {

/// Stands in for an event's ranking page, with tiers that begin at 1, 11 and 101.
class RankingJumpGallery : public UISceneBase {
  COMPONENT(RankingJumpGallery, UISceneBase);

 public:
  void OnJump() {
    AddViewEventHandler(SelectRankingPopUp::SetRankingCount,
                        [this](int place) { m_chosen->SetText(std::to_string(place)); });
    std::vector<Shared<EventRankingRewardMasterDTO>> tiers;
    for (const int start : {1, 11, 101}) {
      const auto row = MakeShared<EventRankingRewardMasterVO>();
      row->rank_start = start;
      tiers.emplace_back(MakeShared<EventRankingRewardMasterDTO>())->SetVO(row, GetProxy<MasterProxy>());
    }
    m_popUp->Open(tiers);
    // The second call must replace what the first one built: the journey expects a single band
    // afterwards.
    m_popUp->Open(tiers);
  }

 private:
  Ref<SelectRankingPopUp> m_popUp;
  Ref<Text> m_chosen;
};

DESCRIBE(RankingJumpGallery) {
  REQUIRED_FIELDS(m_popUp, m_chosen);
  ACTIONS(OnJump);
}

namespace {

JOURNEY(song_list, the_ranking_jump_lists_each_tier_once_and_sends_the_chosen_place) {
  Play({.firstScene = "RankingJumpGallery"}, [](Player& player) {
    player.Tap("Jump");
    player.Settle();
    player.Tap("PopUp/Cancel");
    player.Tap("Jump");
    player.WaitUntil("the pop-up open again with one drum",
                     [] { return Sight::FindAll("PopUp/Band").size() == 1 && Player::CanTap("PopUp/Frame"); });
    // A dash here means that cancelling sent no place.
    EXPECT_EQ(player.TextOf("Chosen"), "-");
    EXPECT_EQ(Sight::FindAll("PopUp/Band").size(), 1u);
    // The drag has to end on the last of the three tiers, since Ok is then expected to send 101.
    player.Drag("PopUp/Frame", {0, 140}, 1);
    player.Shot("jump");
    player.Tap("PopUp/Ok");
    EXPECT_EQ(player.TextOf("Chosen"), "101");
  });
}

}  // namespace
}  // namespace tunora::journey
