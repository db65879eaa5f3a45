#include "proxies/character/character_proxy.h"
#include "records/event/event_master_dto.h"
#include "records/event/event_repeat_master_dto.h"
#include "scenes/root/root.h"
#include "scenes/ui_scene/ui_scene_base.h"
#include "screens/events/common/repeat_reward_node.h"
#include "server/vo/event_master_vo.h"
#include "tests/journeys/rig/journey.h"

namespace tunora::journey {

/// Holds the parts of the characters' screens that no screen calls yet.
class CharacterGallery : public UISceneBase {
  COMPONENT(CharacterGallery, UISceneBase);

 public:
  /// The component of that type on the object of that name.
  template <class T>
  Ref<T> The(const std::string& name) {
    for (const Ref<T>& found : GetComponentsInChildren<T>(Search::IncludeInactive)) {
      if (found->Owner().Name() == name) return found;
    }
    throw std::logic_error("The gallery has no " + name);
  }
};

DESCRIBE(CharacterGallery) {}

namespace {

const PlayOptions IN_GALLERY{.firstScene = "CharacterGallery"};

IMasterFinder& Finder() { return Root::Get().Proxy().GetProxy<CharacterProxy>().MasterFinder(); }

Shared<EventRepeatMasterDTO> RepeatMaster(int startPoint, int step, EventRepeatMasterDTO::RewardRepeatType type) {
  EventRepeatMasterVO vo;
  vo.code = "repeat_gallery";
  vo.reward_repeat_type = static_cast<int>(type);
  vo.repetition_value = step;
  const auto master = MakeShared<EventRepeatMasterDTO>();
  master->SetVO(MakeShared<EventRepeatMasterVO>(vo), Finder());
  master->Initialize(startPoint);
  return master;
}

Shared<EventDetailMasterDTO> HoneyEvent() {
  EventDetailMasterVO vo;
  vo.event_item_name = "Honey lemons";
  vo.item_unit_name = "pts";
  const auto detail = MakeShared<EventDetailMasterDTO>();
  detail->SetVO(MakeShared<EventDetailMasterVO>(vo), Finder());
  return detail;
}

JOURNEY(character_gallery, a_repeat_reward_row_names_the_item_and_groups_its_numbers_when_asked) {
  Play(IN_GALLERY, [](Player& player) {
    CharacterGallery& scene = *player.WaitFor("CharacterGallery")->GetComponent<CharacterGallery>();
    constexpr auto SINGLE = static_cast<EventRepeatMasterDTO::RewardRepeatType>(0);
    constexpr auto LOTTERY = EventRepeatMasterDTO::RewardRepeatType::LOTTERY;
    scene.The<CharacterEventRepeatRewardNode>("Plain")->SetInfo(RepeatMaster(12345, 500, SINGLE), HoneyEvent(),
                                                                scene.IconBuilder());
    scene.The<CharacterEventRepeatRewardNode>("Grouped")->SetInfo(RepeatMaster(12345, 500, LOTTERY), HoneyEvent(),
                                                                  scene.IconBuilder());
    scene.The<CharacterEventRepeatRewardNode>("Unset")->SetInfo(nullptr, HoneyEvent(), scene.IconBuilder());
    scene.The<RepeatRewardNode>("Base")->SetInfo(RepeatMaster(1000, 250, SINGLE), scene.IconBuilder());
    player.Wait(0.5);
    EXPECT_EQ(player.TextOf("Plain/Header"), "Honey lemons handed over: from 12345 pts, every 500 pts");
    EXPECT_EQ(player.TextOf("Grouped/Header"), "Honey lemons handed over: from 12,345 pts, every 500 pts");
    EXPECT_EQ(player.TextOf("Base/Header"), "From 1000 points, every 250 points") << "the events' own row";
    EXPECT_FALSE(player.Sees("Plain/Several"));
    EXPECT_TRUE(player.Sees("Grouped/Several")) << "a lottery gives one of several rewards";
    EXPECT_FALSE(player.Sees("Unset")) << "a row without a repeat master stays hidden";
    EXPECT_EQ(Sight::TextsOf(scene.The<CharacterEventRepeatRewardNode>("Unset")->Owner()), "")
        << "and its header is not set";
    player.Shot("repeat_reward_rows");
  });
}

}  // namespace
}  // namespace tunora::journey
