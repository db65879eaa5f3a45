#include "screens/events/special/event_special_character_detail.h"

#include "foundation/localization/localization_manager.h"
#include "proxies/event/event_proxy.h"
#include "records/event/event_character_dto.h"
#include "records/event/event_character_master_dto.h"
#include "records/event/event_master_dto.h"
#include "records/event/event_special_dto.h"
#include "records/reward/reward_dto.h"
#include "screens/events/common/event_character_detail_requests.h"
#include "server/master/master_proxy.h"

namespace tunora {

DESCRIBE(EventSpecialCharacterDetail) {}

PackPaths RankRewardAssetNames(MasterProxy& masters, const std::string& eventCode, const EventCharacterListDTO& entry) {
  PackPaths names;
  for (int rank = entry.Rank() + 1; rank <= entry.RankCap(); ++rank) {
    const auto reward = EventCharacterRankRewardMasterDTO::GetEventCharacterRankRewardMaster(
        masters, eventCode, entry.CharacterMasterCode(), rank);
    if (reward && reward->Reward()) names.push_back(reward->Reward()->AssetName());
  }
  return names;
}

PackPaths EventSpecialCharacterDetail::RewardIconAssetNames(const EventCharacterListDTO& entry) {
  return RankRewardAssetNames(GetProxy<MasterProxy>(), GetProxy<EventProxy>().EventMasterData()->Code(), entry);
}

Task EventSpecialCharacterDetail::Prepare() {
  const LoadingViewHold loading = HoldLoadingView();
  co_await Super::Prepare();
  EventProxy& events = GetProxy<EventProxy>();
  const Shared<EventMasterDTO> event = events.EventMasterData();
  m_eventSpecialDTO = events.EventSpecialData();
  m_eventCharacterListDTO = events.SelectCharacter;
  if (!event || !m_eventSpecialDTO || !m_eventCharacterListDTO) {
    // Only the character list comes here, with all three.
    JumpScene(SceneName::TransitionToHome);
    co_return;
  }
  SetBgmCode(event->BgmName());
  PackPaths packs = RewardIconAssetNames(*m_eventCharacterListDTO);
  packs.push_back(m_eventSpecialDTO->EventMasterData()->AssetBundleName());
  if (const auto& detail = m_eventSpecialDTO->EventDetailMaster()) packs.push_back(detail->AssetBundleName());
  co_await RequestPreload(packs);
  m_page = co_await RequestChangePage<EventSpecialCharacterDetailPage>(PrefabName, true);
  if (!m_page) co_return;
  m_page->GetObject()->SetActive(true);
  m_page->Setup(m_eventSpecialDTO, m_eventCharacterListDTO);
  co_await m_page->SetupSync(m_eventSpecialDTO->EventMasterData(), m_eventSpecialDTO->EventDetailMaster(),
                             m_eventCharacterListDTO);
}

void EventSpecialCharacterDetail::OnStart() {
  Super::OnStart();
  using Event = EventSpecialCharacterDetailEvent;
  AddViewEventHandler(Event::EVENT_EVENTSPECIALCHARACTERDETAIL_USE_POINT,
                      [this](Shared<Event::UsePointParam> param) { StartTask(OnUsePoint(std::move(param))); });
  AddViewEventHandler(Event::EVENT_EVENTSPECIALCHARACTERDETAIL_STORY,
                      [this] { ToSubPage(EventProxy::EventSubPage::SpecialStory); });
  AddViewEventHandler(Event::EVENT_EVENTSPECIALCHARACTERDETAIL_REWARD,
                      [this] { ToSubPage(EventProxy::EventSubPage::SpecialReward); });
}

void EventSpecialCharacterDetail::SceneIn() {
  Super::SceneIn();
  if (!m_page) return;  // on the way home
  ShowBg();
  Header()->SetLayoutPatternC(LocalizationManager::GetText("common/character_detail"), true,
                              Bind(this, &EventSpecialCharacterDetail::OnBack), [] {});
  UpdateHeader();
  Header()->OnTouchOff();
  UpdateEventSpecial();
  StartTask(UpdateEventCharacterDetail(
      Bind(this, [this] { m_page->SlideIn(Bind(this, [this] { Header()->OnTouchOn(); })); })));
}

void EventSpecialCharacterDetail::UpdateEventSpecial() {
  m_eventSpecialDTO = GetProxy<EventProxy>().EventSpecialData();
  m_page->UpdateEventSpecial(m_eventSpecialDTO);
}

Task EventSpecialCharacterDetail::UpdateEventCharacterDetail(Action<> callback) {
  const auto keep = [this](Shared<EventCharacterDetailDTO> detail) {
    GetProxy<EventProxy>().SelectCharacterDetail = std::move(detail);
  };
  co_await FetchCharacterDetail(*this, GetProxy<EventProxy>().SelectCharacter->CharacterMasterCode(), Bind(this, keep),
                                Bind(m_page, &EventSpecialCharacterDetailPage::CheckNewMark), std::move(callback));
}

Task EventSpecialCharacterDetail::OnUsePoint(Shared<EventUsePointParam> param) {
  co_await UsePointThenRefresh(*this, std::move(param),
                               [this](Action<> fresh) { return UpdateEventCharacterDetail(std::move(fresh)); });
}

void EventSpecialCharacterDetail::ToSubPage(EventProxy::EventSubPage page) {
  if (m_page) m_page->SlideOut();
  GetProxy<EventProxy>().SelectEventPage = page;
  // The page's buttons are live while the header takes no touches (as the page slides in, or during a gift), and a
  // header that takes none holds its animation still: it would never slide out, and the scene would never change.
  Header()->OnTouchOn();
  Header()->OnOutAnimation(
      Bind(this, [this] { FadeOut(Bind(this, [this] { CallScene(SceneName::EventSubPage, true); })); }));
}

void EventSpecialCharacterDetail::OnBack() {
  Header()->OnTouchOff();
  if (m_page) m_page->SlideOut(Bind(this, [this] { Header()->OnTouchOn(); }));
  Header()->OnOutAnimation(Bind(this, [this] { FadeOut(Bind(this, [this] { ReturnScene(false); })); }));
}

}  // namespace tunora
