#pragma once

#include "proxies/event/event_proxy.h"
#include "records/event/event_character_dto.h"
#include "records/event/event_master_dto.h"
#include "records/event/event_special_dto.h"
#include "scenes/header/header_manager.h"
#include "scenes/ui_scene/ui_scene_base.h"
#include "scenes/view/view_event.h"
#include "screens/events/common/event_character_detail_requests.h"
#include "screens/events/special/event_character_detail_page_base.h"
#include "server/master/master_proxy.h"

namespace tunora {

class EventCharacterDetailDTO;
class EventCharacterListDTO;
class EventSpecialDTO;
class MasterProxy;

/// The reward pictures of the ranks that the character has still ahead, in rank order.
PackPaths RankRewardAssetNames(MasterProxy& masters, const std::string& eventCode, const EventCharacterListDTO& entry);

/// What the hosts of the special and the valentine event's character detail page have in common: the page's assets and
/// set-up, its data kept fresh, the gift sent to the server, and the ways out to the character's stories and rewards
/// and back to the list. `SceneBase` is the scene class that the event's scene builds on, `DetailPage` its page.
template <class SceneBase, class DetailPage>
class EventCharacterDetailSceneBase : public SceneBase {
 public:
  /// The rewards of the ranks still ahead, in rank order.
  PackPaths RewardIconAssetNames(const EventCharacterListDTO& entry);
  const Ref<DetailPage>& Page() const { return m_page; }

 protected:
  /// Takes the event's record and its chosen character, preloads the page's packs (`ownPacks` last), and puts the
  /// page from `prefabName` in place, set up; the page stays empty when either is missing, on the way home.
  Task PreparePage(const char* prefabName, Shared<EventSpecialDTO> record, Shared<EventCharacterListDTO> entry,
                   PackPaths ownPacks);
  /// The page's ways to the event's sub page.
  void AddPageHandlers(EventProxy::EventSubPage storyPage, EventProxy::EventSubPage rewardPage);
  /// The header with its title and the back action, then the character's detail, then the page slides in; `headerIn`
  /// is the header's own slide-in callback (none shows the header at once).
  void ShowHeaderThenPage(const std::string& title, Action<> headerIn);
  /// Where the character's detail is kept once it has come.
  virtual void KeepDetail(Shared<EventCharacterDetailDTO> detail) = 0;
  /// Calls back once the detail has come.
  Task UpdateEventCharacterDetail(Action<> callback);
  /// The page slides out while the header does, then the scene fades out and calls `next`, or returns.
  Task LeaveFor(std::optional<SceneName> next);

  Ref<DetailPage> m_page;
  Shared<EventSpecialDTO> m_record;
  Shared<EventCharacterListDTO> m_entry;

 private:
  void OnBack();
  void ToSubPage(EventProxy::EventSubPage page);
};

template <class SceneBase, class DetailPage>
PackPaths EventCharacterDetailSceneBase<SceneBase, DetailPage>::RewardIconAssetNames(
    const EventCharacterListDTO& entry) {
  return RankRewardAssetNames(this->template GetProxy<MasterProxy>(),
                              this->template GetProxy<EventProxy>().EventMasterData()->Code(), entry);
}

template <class SceneBase, class DetailPage>
Task EventCharacterDetailSceneBase<SceneBase, DetailPage>::PreparePage(const char* prefabName,
                                                                       Shared<EventSpecialDTO> record,
                                                                       Shared<EventCharacterListDTO> entry,
                                                                       PackPaths ownPacks) {
  const Shared<EventMasterDTO> event = this->template GetProxy<EventProxy>().EventMasterData();
  m_record = std::move(record);
  m_entry = std::move(entry);
  if (!event || !m_record || !m_entry) {
    // Only the character list (and for the valentine event the room) comes here, with all three.
    this->JumpScene(SceneName::TransitionToHome);
    co_return;
  }
  this->SetBgmCode(event->BgmName());
  PackPaths packs = RewardIconAssetNames(*m_entry);
  packs.push_back(m_record->EventMasterData()->AssetBundleName());
  if (const auto& detail = m_record->EventDetailMaster()) packs.push_back(detail->AssetBundleName());
  packs.insert(packs.end(), ownPacks.begin(), ownPacks.end());
  co_await this->RequestPreload(packs);
  m_page = co_await this->template RequestChangePage<DetailPage>(prefabName, true);
  if (!m_page) co_return;
  m_page->SetDetailRefresh(
      [self = Ref<EventCharacterDetailSceneBase>(this)] { return self->UpdateEventCharacterDetail({}); });
  // A scene that builds figures builds its page's.
  if constexpr (requires { m_page->SetFigureBuild(this->FigureBuild()); }) m_page->SetFigureBuild(this->FigureBuild());
  m_page->GetObject()->SetActive(true);
  m_page->Setup(m_record, m_entry);
}

template <class SceneBase, class DetailPage>
void EventCharacterDetailSceneBase<SceneBase, DetailPage>::AddPageHandlers(EventProxy::EventSubPage storyPage,
                                                                           EventProxy::EventSubPage rewardPage) {
  using namespace EventCharacterDetailEvent;
  this->AddViewEventHandler(Story, [this, storyPage] { ToSubPage(storyPage); });
  this->AddViewEventHandler(Reward, [this, rewardPage] { ToSubPage(rewardPage); });
}

template <class SceneBase, class DetailPage>
void EventCharacterDetailSceneBase<SceneBase, DetailPage>::ShowHeaderThenPage(const std::string& title,
                                                                              Action<> headerIn) {
  this->Header()->SetLayoutPatternC(title, true, Bind(this, &EventCharacterDetailSceneBase::OnBack),
                                    std::move(headerIn));
  this->UpdateHeader();
  this->Header()->OnTouchOff();
  this->StartTask(UpdateEventCharacterDetail(
      Bind(this, [this] { m_page->SlideIn(Bind(this, [this] { this->Header()->OnTouchOn(); })); })));
}

template <class SceneBase, class DetailPage>
Task EventCharacterDetailSceneBase<SceneBase, DetailPage>::UpdateEventCharacterDetail(Action<> callback) {
  co_await FetchCharacterDetail(*this, m_entry->CharacterMasterCode(),
                                Bind(this, &EventCharacterDetailSceneBase::KeepDetail),
                                Bind(m_page, &DetailPage::CheckNewMark), std::move(callback));
}

template <class SceneBase, class DetailPage>
void EventCharacterDetailSceneBase<SceneBase, DetailPage>::ToSubPage(EventProxy::EventSubPage page) {
  if (m_page) m_page->SlideOut();
  this->template GetProxy<EventProxy>().SelectEventPage = page;
  // The page's buttons are live while the header takes no touches (as the page slides in, or during a gift), and a
  // header that takes none holds its animation still: it would never slide out, and the scene would never change.
  this->Header()->OnTouchOn();
  this->Header()->OnOutAnimation(Bind(this, [this] { this->FadeOutAndCallScene(SceneName::EventSubPage, true); }));
}

template <class SceneBase, class DetailPage>
Task EventCharacterDetailSceneBase<SceneBase, DetailPage>::LeaveFor(std::optional<SceneName> next) {
  this->Header()->OnTouchOff();
  if (m_page) m_page->SlideOut(Bind(this, [this] { this->Header()->OnTouchOn(); }));
  if (!co_await this->Header()->RequestOutAnimation() || !co_await this->RequestFadeOut()) co_return;
  next ? this->CallScene(*next, false) : this->ReturnScene(false);
}

template <class SceneBase, class DetailPage>
void EventCharacterDetailSceneBase<SceneBase, DetailPage>::OnBack() {
  this->StartTask(LeaveFor(std::nullopt));
}

}  // namespace tunora
