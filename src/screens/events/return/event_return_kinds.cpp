/*
 * Handles events of the RETURN type for the event top scene. Request fetches the event's record
 * and, if the record's flag asks for it, the condition rewards, and names the asset bundles that
 * the list needs. The results wait in two members until HandOver gives them to the list page.
 * HandOver dereferences the record, so it needs a Request that ran to its end.
 */
#include "foundation/async/answer.h"
#include "foundation/localization/localization_manager.h"
#include "records/character/character_master_dto.h"
#include "records/event/event_return_dto.h"
#include "records/item/bg_image_master_dto.h"
#include "records/reward/reward_dto.h"
#include "screens/events/common/event_page.h"
#include "screens/events/return/event_return_character_list_manager.h"

// The return-gift event in the event top scene: its character list, and the background that it gives once.
namespace tunora {
namespace {

class ReturnTop : public EventTopKind {
 public:
  Task Request(EventPage& scene) override {
    EventProxy& events = scene.GetProxy<EventProxy>();
    const std::string code = events.EventMasterData()->Code();
    const auto record = co_await events.RequestEventReturn(code);
    if (!record) co_return;  // the root has told the player and leads away
    scene.SetEventStatus((*record)->EventStatus());
    // Without this flag no reward request goes out, and the list is set up with a null reward.
    if ((*record)->IsConditionRewardReceive()) {
      const auto rewards = co_await events.RequestEventReturnConditionRewardReceived(code);
      if (!rewards) co_return;
      for (const auto& reward : (*rewards)->Rewards()) {
        // Just the first BG reward is kept: of an item, a BG and another BG, the second entry is
        // taken and the third is not looked at.
        if (reward->MasterType() != RewardDTO::Type::BG) continue;
        m_background = reward;
        scene.AddAsset(BgImageMasterDTO::ThumbnailAssetBundlelName());
        break;
      }
    }
    for (const auto& entry : (*record)->RewardList()) {
      if (entry->CharacterMaster()) scene.AddAsset(entry->CharacterMaster()->CharacterCardAssetBundleName());
    }
    // Stored last, so a failed reward request leaves HasRecord false although the record itself
    // arrived.
    m_record = *record;
  }

  bool HasRecord() const override { return static_cast<bool>(m_record); }

  Task HandOver(EventPage& scene, Ref<BasePage> page) override {
    const auto list = page.As<EventReturnCharacterListManager>();
    const Shared<EventMasterDTO> event = scene.GetProxy<EventProxy>().EventMasterData();
    list->Setup(*m_record, *event, m_background);
    co_await list->SetupSync(event);
    scene.SetHeaderTitle(LocalizationManager::GetText("common/character_selection"));
  }

  void OpenInformation(const Ref<BasePage>& page) override {
    page.As<EventReturnCharacterListManager>()->OnInformation();
  }

 private:
  Shared<EventReturnDTO> m_record;
  Shared<RewardDTO> m_background;
};

const EventTopKind::Registration RETURN_TOP{EventMasterDTO::Types::RETURN,
                                            [] { return std::make_unique<ReturnTop>(); }};

}  // namespace
}  // namespace tunora
