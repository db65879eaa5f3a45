#include "screens/events/valentine/event_valentine_character_detail.h"

#include "foundation/localization/localization_manager.h"
#include "proxies/event/event_proxy.h"
#include "proxies/event/event_room_proxy.h"
#include "proxies/event/event_valentine_proxy.h"
#include "records/event/event_character_dto.h"
#include "records/event/event_character_master_dto.h"
#include "records/event/event_master_dto.h"
#include "records/event/event_special_dto.h"
#include "scenes/header/header_manager.h"
#include "screens/events/common/event_character_detail_requests.h"
#include "screens/events/special/event_special_character_detail.h"
#include "screens/events/valentine/chocolate_making.h"
#include "server/master/master_proxy.h"

namespace tunora {

DESCRIBE(EventValentineCharacterDetail) {}

PackPaths EventValentineCharacterDetail::RewardIconAssetNames(const EventCharacterListDTO& entry) {
  return RankRewardAssetNames(GetProxy<MasterProxy>(), GetProxy<EventProxy>().EventMasterData()->Code(), entry);
}

Task EventValentineCharacterDetail::Prepare() {
  const LoadingViewHold loading = HoldLoadingView();
  co_await Super::Prepare();
  const Shared<EventMasterDTO> event = GetProxy<EventProxy>().EventMasterData();
  EventValentineProxy& valentine = GetProxy<EventValentineProxy>();
  m_EventValentineDTO = valentine.EventValentineData();
  m_EventCharacterListDTO = valentine.SelectCharacter;
  if (!event || !m_EventValentineDTO || !m_EventCharacterListDTO) {
    // Only the character list and the room come here, with all three.
    JumpScene(SceneName::TransitionToHome);
    co_return;
  }
  SetBgmCode(event->BgmName());
  PackPaths packs = RewardIconAssetNames(*m_EventCharacterListDTO);
  packs.push_back(m_EventValentineDTO->EventMasterData()->AssetBundleName());
  if (const auto& detail = m_EventValentineDTO->EventDetailMaster()) packs.push_back(detail->AssetBundleName());
  packs.push_back(
      EventValentineChibiCharaAsset::ChibiCharaAssetBundleName(m_EventCharacterListDTO->CharacterMasterCode()));
  co_await RequestPreload(packs);
  m_Page = co_await RequestChangePage<EventValentineCharacterDetailPage>(PrefabName, true);
  if (!m_Page) co_return;
  m_Page->GetObject()->SetActive(true);
  m_Page->Setup(m_EventValentineDTO, m_EventCharacterListDTO);
  co_await m_Page->SetupSync(m_EventValentineDTO->EventMasterData(), m_EventValentineDTO->EventDetailMaster());
}

void EventValentineCharacterDetail::OnStart() {
  Super::OnStart();
  using Event = EventValentineCharacterDetailEvent;
  AddViewEventHandler(Event::EVENT_EVENTVALENTINECHARACTERDETAIL_USE_POINT,
                      [this](Shared<Event::UsePointParam> param) { StartTask(OnUsePoint(std::move(param))); });
  AddViewEventHandler(Event::EVENT_EVENTVALENTINECHARACTERDETAIL_STORY,
                      [this] { ToSubPage(EventProxy::EventSubPage::ValentineStory); });
  AddViewEventHandler(Event::EVENT_EVENTVALENTINECHARACTERDETAIL_REWARD,
                      [this] { ToSubPage(EventProxy::EventSubPage::ValentineReward); });
  AddViewEventHandler(Event::EVENT_EVENTVALENTINECHARACTERDETAIL_PRESENT, &Self::OnPresent);
}

void EventValentineCharacterDetail::SceneIn() {
  Super::SceneIn();
  if (!m_Page) return;  // on the way home
  ShowBg();
  UpdateEventValentine();
  m_Page->Calender(Bind(this, [this] {
    Header()->SetLayoutPatternC(LocalizationManager::GetText("event_valentine/header_detail_title"), true,
                                Bind(this, &EventValentineCharacterDetail::OnBack));
    UpdateHeader();
    Header()->OnTouchOff();
    StartTask(UpdateEventCharacterDetail(
        Bind(this, [this] { m_Page->SlideIn(Bind(this, [this] { Header()->OnTouchOn(); })); })));
  }));
}

void EventValentineCharacterDetail::UpdateEventValentine() {
  m_EventValentineDTO = GetProxy<EventValentineProxy>().EventValentineData();
  m_Page->UpdateEventValentine(m_EventValentineDTO);
}

Task EventValentineCharacterDetail::UpdateEventCharacterDetail(Action<> callback) {
  const auto keep = [this](Shared<EventCharacterDetailDTO> detail) {
    GetProxy<EventValentineProxy>().SelectCharacterDetail = std::move(detail);
  };
  co_await FetchCharacterDetail(*this, GetProxy<EventValentineProxy>().SelectCharacter->CharacterMasterCode(),
                                Bind(this, keep), Bind(m_Page, &EventValentineCharacterDetailPage::CheckNewMark),
                                std::move(callback));
}

Task EventValentineCharacterDetail::OnUsePoint(Shared<EventUsePointParam> param) {
  co_await UsePointThenRefresh(*this, std::move(param),
                               [this](Action<> fresh) { return UpdateEventCharacterDetail(std::move(fresh)); });
}

void EventValentineCharacterDetail::ToSubPage(EventProxy::EventSubPage page) {
  if (m_Page) m_Page->SlideOut();
  GetProxy<EventProxy>().SelectEventPage = page;
  // The page's buttons are live while the header takes no touches (as the page slides in, or during a gift), and a
  // header that takes none holds its animation still: it would never slide out, and the scene would never change.
  Header()->OnTouchOn();
  Header()->OnOutAnimation(
      Bind(this, [this] { FadeOut(Bind(this, [this] { CallScene(SceneName::EventSubPage, true); })); }));
}

void EventValentineCharacterDetail::OnPresent() {
  // The page's own record: after a gift it is the one that the gift gave, with the exchange code kept.
  const auto character = GetProxy<EventValentineProxy>().SelectCharacter.As<EventCharacterListWithExchangeRewardDTO>();
  GetProxy<EventRoomProxy>().SetRoomCharacter(character);
  Header()->OnTouchOff();
  if (m_Page) m_Page->SlideOut(Bind(this, [this] { Header()->OnTouchOn(); }));
  Header()->OnOutAnimation(
      Bind(this, [this] { FadeOut(Bind(this, [this] { CallScene(SceneName::EventValentineRoom, false); })); }));
}

void EventValentineCharacterDetail::OnBack() {
  Header()->OnTouchOff();
  if (m_Page) m_Page->SlideOut(Bind(this, [this] { Header()->OnTouchOn(); }));
  Header()->OnOutAnimation(Bind(this, [this] { FadeOut(Bind(this, [this] { ReturnScene(false); })); }));
}

}  // namespace tunora
