/*
 * Fills the top page of a series event and leads from it to the other scenes. SetData takes the
 * loaded record, sets up background, buttons and badge, and hands the record to both score panels,
 * of which one is visible at a time. The button handlers leave by two routes: story, rankings and
 * rewards go straight to the sub page scene, while supporters and music list first load the
 * player's series in LoadSeriesAndCall. Both routes share m_isLeaving, which keeps a second tap
 * from starting another scene change.
 */
#include "screens/events/series/series_top.h"

#include "engine/assets/prefab.h"
#include "engine/format/format.h"
#include "engine/graphics/image.h"
#include "engine/graphics/raw_image.h"
#include "engine/graphics/texture.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "foundation/async/answer.h"
#include "foundation/localization/localization_manager.h"
#include "proxies/series/series_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/event/event_point_reward_master_dto.h"
#include "records/event/event_ranking_reward_master_dto.h"
#include "records/reward/reward_dto.h"
#include "records/series/event_series_dto.h"
#include "records/user/login_dto.h"
#include "scenes/dialog/dialog_builder.h"
#include "scenes/icons/ui_icon_builder.h"
#include "screens/events/common/event_info.h"
#include "screens/events/common/event_page.h"

namespace tunora {
namespace {

/// A series is played with four decks of at least a leader each.
constexpr int FEWEST_CARDS = 4;

}  // namespace

DESCRIBE(EventSeriesPlayerGroup) {
  REQUIRED_FIELDS(m_HiScoreRewardMes, m_Ranking, m_Point, m_RemainingPoint, m_RewardName, m_NoRewardName, m_ItemIcon,
                  m_NextBullloon, m_EventCount);
}

// The caller passes the rank because the panels show different ones: Rank() for the total,
// HiScoreRank() for the high score. During COUNT the counting notice stands in for the rank, whose
// text is then left unwritten.
void EventSeriesPlayerGroup::DispRank(const EventSeriesDTO& dto, int rank) {
  const bool isCounting = dto.EventStatus() == EventStatus::COUNT;
  m_EventCount->SetActive(isCounting);
  m_Ranking->SetActive(!isCounting);
  if (!isCounting) m_Ranking->SetText(EventBasePageManager::RankDisp(rank));
}

void EventSeriesPlayerGroup::DispTotalScore(const Shared<EventSeriesDTO>& dto) {
  DispRank(*dto, dto->Rank());
  m_Point->SetText(Format("{0:#,0}", dto->Point()));
  m_NoRewardName->SetActive(false);
  m_RewardName->SetActive(true);
  // A next reward record without a reward in it counts as no next reward, so both are tested. With
  // 3200 points and a reward at 5000 the balloon shows 1800, written without the thousands
  // separator that m_Point gets.
  const auto& next = dto->NextPointReward();
  if (next && next->Reward()) {
    m_NextBullloon->SetActive(true);
    m_RemainingPoint->SetText(std::to_string(next->ReachPoint() - dto->Point()));
    m_RewardName->SetText(next->Reward()->Name());
    IconBuilder()->CreateIcon(m_ItemIcon, next->Reward(), UIIconBuilder::NO_COUNT);
    return;
  }
  m_NextBullloon->SetActive(false);
  m_RewardName->SetText(LocalizationManager::GetText("common/reward_achievement"));
  if (const auto image = m_ItemIcon->GetComponent<Image>()) image->SetEnabled(true);
}

void EventSeriesPlayerGroup::DispHiScore(const Shared<EventSeriesDTO>& dto) {
  DispRank(*dto, dto->HiScoreRank());
  m_Point->SetText(Format("{0:#,0}", dto->HiScorePoint()));
  const auto& reward = dto->RankingReward();
  if (reward && reward->Reward()) {
    // The two labels exclude each other, and each path sets both, so a second call leaves nothing
    // over from the first.
    m_NoRewardName->SetActive(false);
    m_RewardName->SetActive(true);
    m_RewardName->SetText(reward->Reward()->Name());
    IconBuilder()->CreateIcon(m_ItemIcon, reward->Reward(), UIIconBuilder::NO_COUNT);
    return;
  }
  m_RewardName->SetActive(false);
  m_NoRewardName->SetActive(true);
  m_NoRewardName->SetText(Format(m_HiScoreRewardMes, dto->NextHiScoreRanking));
}

DESCRIBE(EventSeriesPageManager) {
  REQUIRED_FIELDS(m_DialogMes, m_TotalScoreGroup, m_HiScoreDispGroup, m_RankingButton, m_RankingButtonCover,
                  m_SeriesOrderButton, m_SeriesGameButton, m_SeriesOrderClose, m_SeriesGameClose);
  ACTIONS(onStory, onRanking, onRewardList, onSeriesGame, onSelectSupporter, onScoreDisp);
}

void EventSeriesPageManager::SetData(const Shared<EventSeriesDTO>& dto) {
  m_EventMaster = dto->EventMasterData();
  const EventMasterDTO& event = *m_EventMaster;
  SetGotoMissionButton(dto->IsWithMission(), dto->CompleteMissionCount());

  // The callback may run after SetData has returned, so it holds the event master by its own
  // shared reference. The info texture is set there too, after the background.
  LoadAssetAsync<Texture>(event.TopTextureName(), [this, event = m_EventMaster](Shared<Texture> texture) {
    if (m_BgImage) m_BgImage->SetTexture(texture);
    m_EventInfo->SetData(event->InfoTextureName(*AssetsBinder()));
  });
  SetTitleImage(event.LogoTextureName());
  if (m_BgEffect && AssetsBinder()->HasAsset(event.TopEffectName()))
    Instantiate(AssetsBinder()->LoadAsset<Prefab>(event.TopEffectName()), m_BgEffect);

  SetButtons(dto->EventStatus(), dto->NeedEntry());
  SetDuration(event, dto->EventStatus());
  SetStoryBadge(static_cast<bool>(dto->EventChapter()), dto->StoryCount());

  m_TotalScoreGroup->DispTotalScore(dto);
  m_HiScoreDispGroup->DispHiScore(dto);
  // m_DispScore must match the panels set here: false means that the total score is showing.
  // onScoreDisp flips the flag and derives both panels from it.
  m_TotalScoreGroup->SetActive(true);
  m_HiScoreDispGroup->SetActive(false);
  m_DispScore = false;
  m_EvnetSeriesDTO = dto;
  GetProxy<EventProxy>().SeriesRankingSwitchFlag = false;
}

// COUNT locks ranking, order and game; RESULT opens the ranking again but keeps the other two
// locked; with any other status all three can be pressed. The order cover also shows while an
// entry is needed or a series is in its interval.
void EventSeriesPageManager::SetButtons(EventStatus status, bool needEntry) {
  const bool isCounting = status == EventStatus::COUNT;
  const bool isOpen = !isCounting && status != EventStatus::RESULT;
  m_RankingButton->SetInteractable(!isCounting);
  m_RankingButtonCover->SetActive(isCounting);
  m_SeriesOrderButton->SetInteractable(isOpen);
  m_SeriesOrderClose->SetActive(!isOpen || needEntry || GetProxy<SeriesProxy>().IsIntervalSeries());
  m_SeriesGameButton->SetInteractable(isOpen);
  m_SeriesGameClose->SetActive(!isOpen);
}

void EventSeriesPageManager::onStory() { GoToSubPage(EventProxy::EventSubPage::SeriesStory); }

void EventSeriesPageManager::onRanking() { GoToSubPage(EventProxy::EventSubPage::SeriesRanking); }

void EventSeriesPageManager::onRewardList() { GoToSubPage(EventProxy::EventSubPage::SeriesReward); }

void EventSeriesPageManager::GoToSubPage(EventProxy::EventSubPage page) {
  if (m_isLeaving) return;
  m_isLeaving = true;
  // The three sub pages share one scene, so the page wanted is put into the proxy before that
  // scene is called.
  GetProxy<EventProxy>().SelectEventPage = page;
  PlaySe(SE::COM_OK);
  FadeOutAndCallScene(SceneName::EventSubPage, false);
}

// The checks run in order: too few cards, then a missing entry, then a series in its interval, and
// only then the music list. Three cards open the dialog, four pass. The dialog and the interval
// event leave m_isLeaving false, so the page stays usable.
void EventSeriesPageManager::onSeriesGame() {
  PlaySe(SE::COM_OK);
  if (m_isLeaving || !m_EvnetSeriesDTO) return;
  if (GetProxy<UserProxy>().LoginInfo()->CardsCount() < FEWEST_CARDS) {
    DialogBuilder::OpenOkDialog(m_DialogMes.at(0), m_DialogMes.at(1));
    return;
  }
  if (m_EvnetSeriesDTO->NeedEntry()) return GotoSelectSupporter();
  if (GetProxy<SeriesProxy>().IsIntervalSeries()) return DispatchViewEvent(EventPageEvent::CONFIR_SERIES_INTERVAL);
  GotoMusicList();
}

void EventSeriesPageManager::onSelectSupporter() {
  PlaySe(SE::COM_OK);
  if (!m_isLeaving) GotoSelectSupporter();
}

void EventSeriesPageManager::onScoreDisp() {
  PlaySe(SE::COM_OK_S);
  m_DispScore = !m_DispScore;
  m_HiScoreDispGroup->SetActive(m_DispScore);
  m_TotalScoreGroup->SetActive(!m_DispScore);
  PlaySe(SE::COM_OK_S);
}

void EventSeriesPageManager::GotoSelectSupporter() { GoToScene(SceneName::SelectSupporter); }

void EventSeriesPageManager::GotoMusicList() { GoToScene(SceneName::SeriesMusicList); }

// Sets m_isLeaving without testing it; onSeriesGame and onSelectSupporter test it before they come
// here.
void EventSeriesPageManager::GoToScene(SceneName scene) {
  m_isLeaving = true;
  StartTask(LoadSeriesAndCall(scene));
}

Task EventSeriesPageManager::LoadSeriesAndCall(SceneName scene) {
  bool isLoaded = false;
  {
    // The block ends the hold on the loading view before the interval event or the fade-out.
    const LoadingViewHold loading = HoldLoadingView();
    const Shared<LoginDTO> login = GetProxy<UserProxy>().LoginInfo();
    isLoaded = static_cast<bool>(co_await GetProxy<SeriesProxy>().RequestSeries(
        m_EventMaster->Code(), [login](int64_t cardId) { return login->GetCard(cardId); }, login->RoomObjectRates()));
  }
  if (!isLoaded) {
    m_isLeaving = false;  // the root has told the player, who stays on the page
    co_return;
  }
  // A run that rests since before the game started is only known now: it goes on instead of a new draw.
  if (scene == SceneName::SeriesMusicList && GetProxy<SeriesProxy>().IsIntervalSeries()) {
    // No scene change follows on this path, so the buttons must work again.
    m_isLeaving = false;
    co_return DispatchViewEvent(EventPageEvent::CONFIR_SERIES_INTERVAL);
  }
  if (co_await RequestFadeOut()) CallScene(scene, false);
}

}  // namespace tunora
