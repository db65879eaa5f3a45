#pragma once

#include "foundation/async/answer.h"
#include "records/character/character_master_dto.h"
#include "records/event/event_character_dto.h"
#include "records/event/event_master_dto.h"
#include "records/event/event_point_reward_master_dto.h"
#include "records/event/event_special_dto.h"
#include "records/reward/reward_dto.h"
#include "records/story/story_chapter_master_dto.h"
#include "screens/events/common/event_page.h"
#include "screens/events/common/event_sub_page.h"
#include "screens/events/special/event_special_header.h"
#include "server/master/master_proxy.h"

// The two events whose points are given to characters, the special and the valentine event, in the event top and sub
// scenes. They differ only in their proxy, record, pages and the sub pages of a chosen character, which a `GiftKind`
// names; `GiftEventRegistration<Kind>` enters one event in both scenes.
namespace tunora {

template <class Kind>
class GiftEventTop : public EventRecordTopKind<typename Kind::Record, typename Kind::TopPage> {
 public:
  Task Request(EventPage& scene) override {
    if (!this->Keep(scene, co_await Kind::Request(scene, scene.GetProxy<EventProxy>().EventMasterData()->Code())))
      co_return;
    if (const auto& next = this->m_record->NextPointReward()) {
      const Shared<RewardDTO>& reward = next->ExReward() ? next->ExReward() : next->Reward();
      if (reward) scene.AddAsset(reward->AssetName());
    }
  }
};

template <class Kind>
class GiftEventSub : public EventSubKind {
 public:
  using Page = EventProxy::EventSubPage;

  Task Gather(EventSubPage& scene, Page page) override {
    EventProxy& events = scene.GetProxy<EventProxy>();
    const auto record = co_await Kind::Request(scene, events.EventMasterData()->Code());
    if (!record) co_return;  // the root has told the player and leads away
    m_record = *record;
    m_page = page;
    // A character's pages need the character chosen in its list; without one the event's rewards show.
    const Shared<EventCharacterListDTO> character = Kind::SelectCharacter(scene);
    if ((page == Kind::CharacterReward || page == Kind::CharacterStory) && !character) m_page = Page::PointReward;
    if (m_page == Page::PointStory) {
      scene.AddAsset(StoryChapterMasterDTO::EventAssetBundleName);
    } else if (m_page == Page::PointReward) {
      scene.GatherPointPage(m_page, m_record->EventChapter(), nullptr);
    } else if (m_page == Kind::CharacterReward) {
      PackPaths assets;
      scene.GetCharaRewardAssetBundleNames(character->CharacterMasterCode(), scene.GetProxy<MasterProxy>(), assets);
      for (const auto& name : assets) scene.AddAsset(name);
    } else if (m_page == Kind::CharacterStory) {
      co_await Kind::GetCharacterChapter(scene);
      // The character's picture over its stories.
      if (character->CharacterMaster()) scene.AddAsset(character->CharacterMaster()->CharacterCardAssetBundleName());
    }
    scene.SetTitleText(Kind::SubPage::GetHeaderTitle(m_page));
  }

  bool HasRecord() const override { return static_cast<bool>(m_record); }

  Task Build(EventSubPage& scene, Page) override {
    if (const auto prefab = co_await scene.LoadManagerTemplate()) {
      m_manager = scene.template CreateManager<typename Kind::SubPage>(*prefab);
    }
    if (!m_manager) co_return;
    const Shared<EventMasterDTO>& event = m_record->EventMasterData();
    co_await m_manager->SetupHeader(m_record->EventStatus(), m_record->Medal(), m_record->Point(), m_record->Rank(),
                                    event->HeaderTextureName());
    if (const auto& header = m_manager->Header()) header->ShowMedals(static_cast<bool>(m_record->MedalItem()));
    const Shared<EventDetailMasterDTO>& detail = m_record->EventDetailMaster();
    co_await m_manager->SetupBg(detail ? detail->OtherTextureName() : event->OtherTextureName());
  }

  void Show(EventSubPage& scene, Page, Action<> done) override {
    if (!m_manager) return done();
    const std::string code = scene.GetProxy<EventProxy>().EventMasterData()->Code();
    switch (m_page) {
      case Page::PointStory: return m_manager->ShowMainStory(m_record->EventChapter(), std::move(done));
      case Page::PointRanking: return m_manager->ShowRanking(std::move(done));
      case Page::FriendCharacterRanking: return m_manager->ShowFriendCharacterRanking(std::move(done));
      default: break;
    }
    if (m_page == Kind::CharacterReward)
      return m_manager->ShowSubReward(code, m_record->UsablePoint(), Kind::SelectCharacter(scene), std::move(done));
    if (m_page == Kind::CharacterStory) {
      return m_manager->ShowAnotherStory(scene.StoryChapter(), Kind::SelectCharacter(scene)->CharacterMaster(),
                                         std::move(done));
    }
    m_manager->ShowMainReward(code, m_record->Point(), std::move(done));
  }

 private:
  Shared<typename Kind::Record> m_record;
  Page m_page = Page::PointReward;
  Ref<typename Kind::SubPage> m_manager;
};

// What one gift event is made of: its record and pages, the proxy that asks for the record and holds the chosen
// character, and the sub pages and chapter request of that character.
template <class RecordT, class TopPageT, class SubPageT, class Proxy,
          Answer<Shared<RecordT>> (Proxy::*RequestRecord)(const std::string&), EventProxy::EventSubPage Reward,
          EventProxy::EventSubPage Story, Task (EventSubPage::*RequestChapter)()>
struct GiftKind {
  using Record = RecordT;
  using TopPage = TopPageT;
  using SubPage = SubPageT;
  static constexpr EventProxy::EventSubPage CharacterReward = Reward;
  static constexpr EventProxy::EventSubPage CharacterStory = Story;

  static Answer<Shared<Record>> Request(BasePage& scene, const std::string& code) {
    return (scene.GetProxy<Proxy>().*RequestRecord)(code);
  }
  static Shared<EventCharacterListDTO> SelectCharacter(BasePage& scene) {
    return scene.GetProxy<Proxy>().SelectCharacter;
  }
  static Task GetCharacterChapter(EventSubPage& scene) { co_await (scene.*RequestChapter)(); }
};

// Enters a gift event of one master type in the event top and sub scenes.
template <class Kind>
struct GiftEventRegistration {
  explicit GiftEventRegistration(EventMasterDTO::Types type)
      : top{type, [] { return std::make_unique<GiftEventTop<Kind>>(); }},
        sub{type, [] { return std::make_unique<GiftEventSub<Kind>>(); }} {}
  EventTopKind::Registration top;
  EventSubKind::Registration sub;
};

}  // namespace tunora
