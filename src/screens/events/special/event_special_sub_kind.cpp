#include "foundation/async/answer.h"
#include "records/event/event_character_dto.h"
#include "records/event/event_character_master_dto.h"
#include "records/event/event_special_dto.h"
#include "records/story/story_chapter_dto.h"
#include "records/story/story_chapter_master_dto.h"
#include "screens/events/common/event_sub_page.h"
#include "screens/events/special/event_special_header.h"
#include "screens/events/special/event_special_sub_page_manager.h"
#include "server/master/master_proxy.h"

// The special event in the event sub scene: its stories, ranking, rewards and the friends' favourite characters,
// under its header; and a character's own stories and rank rewards.
namespace tunora {
namespace {

using Page = EventProxy::EventSubPage;

class SpecialSub : public EventSubKind {
 public:
  Task Gather(EventSubPage& scene, Page page) override {
    EventProxy& events = scene.GetProxy<EventProxy>();
    Answer<Shared<EventSpecialDTO>> answer;
    events.RequestEventSpecial(events.EventMasterData()->Code(), answer.Setter());
    const auto record = co_await answer;
    if (!record) co_return;  // the root has told the player and leads away
    m_record = *record;
    m_page = page;
    // A character's pages need the character chosen in its list; without one the event's rewards show.
    if ((page == Page::SpecialReward || page == Page::SpecialStory) && !events.SelectCharacter)
      m_page = Page::PointReward;
    switch (m_page) {
      case Page::PointStory: scene.AddAsset(StoryChapterMasterDTO::EventAssetBundleName); break;
      case Page::PointReward: scene.GatherPointPage(m_page, m_record->EventChapter(), nullptr); break;
      case Page::SpecialReward: {
        PackPaths assets;
        scene.GetCharaRewardAssetBundleNames(events.SelectCharacter->CharacterMasterCode(),
                                             scene.GetProxy<MasterProxy>(), assets);
        for (const auto& name : assets) scene.AddAsset(name);
        break;
      }
      case Page::SpecialStory: co_await scene.GetSpecialEventCharacterChapter(); break;
      default: break;
    }
    scene.SetTitleText(EventSpecialSubPageManager::GetHeaderTitle(m_page));
  }

  bool HasRecord() const override { return static_cast<bool>(m_record); }

  Task Build(EventSubPage& scene, Page) override {
    m_manager = co_await scene.CreateManager<EventSpecialSubPageManager>();
    if (!m_manager) co_return;
    const Shared<EventMasterDTO>& event = m_record->EventMasterData();
    co_await m_manager->SetupHeader(m_record->EventStatus(), m_record->Medal(), m_record->Point(), m_record->Rank(),
                                    event->HeaderTextureName());
    // Only an event whose songs cost medals shows them.
    if (const auto& header = m_manager->Header()) {
      if (const Ref<GameObject> medals = header->Owner().FindDeep("Medals"))
        medals->SetActive(static_cast<bool>(m_record->MedalItem()));
    }
    const Shared<EventDetailMasterDTO>& detail = m_record->EventDetailMaster();
    co_await m_manager->SetupBg(detail ? detail->OtherTextureName() : event->OtherTextureName());
  }

  void Show(EventSubPage& scene, Page, Action<> done) override {
    if (!m_manager) return done();
    EventProxy& events = scene.GetProxy<EventProxy>();
    const std::string code = events.EventMasterData()->Code();
    switch (m_page) {
      case Page::PointStory: return m_manager->ShowMainStory(m_record->EventChapter(), std::move(done));
      case Page::PointRanking: return m_manager->ShowRanking(std::move(done));
      case Page::SpecialReward:
        return m_manager->ShowSubReward(code, m_record->UsablePoint(), events.SelectCharacter, std::move(done));
      case Page::SpecialStory:
        return m_manager->ShowAnotherStory(scene.StoryChapter(), events.SelectCharacter->CharacterMaster(),
                                           std::move(done));
      case Page::FriendCharacterRanking: return m_manager->ShowFriendCharacterRanking(std::move(done));
      default: return m_manager->ShowMainReward(code, m_record->Point(), std::move(done));
    }
  }

 private:
  Shared<EventSpecialDTO> m_record;
  Page m_page = Page::PointReward;
  Ref<EventSpecialSubPageManager> m_manager;
};

const EventSubKind::Registration SPECIAL_SUB{EventMasterDTO::Types::SPECIAL,
                                             [] { return std::make_unique<SpecialSub>(); }};

}  // namespace
}  // namespace tunora
