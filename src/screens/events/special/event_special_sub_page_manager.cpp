/*
 * Runs the content of a special event's sub page. SetupHeader and SetupBg load their assets by
 * path and are tasks that the caller can await, while the Show methods start a task and return at
 * once, handing the callback on to the part that is shown. Stories, ranking and rewards go to
 * managers that are required fields; the friends' ranking is cloned when asked for. The header
 * exists only after SetupHeader has succeeded, so later rank updates have to allow for its
 * absence.
 */
#include "screens/events/special/event_special_sub_page_manager.h"

#include "engine/assets/prefab.h"
#include "engine/graphics/raw_image.h"
#include "engine/graphics/texture.h"
#include "foundation/async/answer.h"
#include "foundation/localization/localization_manager.h"
#include "records/character/character_master_dto.h"
#include "records/event/event_character_dto.h"
#include "records/story/story_chapter_dto.h"
#include "scenes/view/asset_answer.h"
#include "screens/events/common/event_friend_character_ranking.h"
#include "screens/events/common/event_sub_page.h"
#include "screens/events/special/event_special_header.h"
#include "screens/events/special/event_special_ranking_manager.h"
#include "screens/events/special/event_special_reward_manager.h"
#include "screens/events/special/event_special_story_manager.h"

namespace tunora {

using Page = EventProxy::EventSubPage;

DESCRIBE(EventSpecialSubPageManager) {
  REQUIRED_FIELDS(m_EventStory, m_RankingManager, m_RewardManager, m_friendCharacterRankingPrefab, m_Bg,
                  m_HeaderParent);
}

void EventSpecialSubPageManager::OnStart() {
  // The new rank arrives as a view event, so whoever raises it needs no reference to this page or
  // its header.
  AddViewEventHandler(EventSubMessage::UpdateMyRank, &EventSpecialSubPageManager::UpdateMyRank);
}

Task EventSpecialSubPageManager::SetupHeader(EventStatus evSt, int medal, int totalPoint, int rank,
                                             std::string headerTexName) {
  // The first test is for the answer itself, the second for the prefab in it. Either failure
  // leaves m_Header null, and the page goes on without a header.
  const auto prefab = co_await AssetAnswer<Prefab>(*this, HeaderPath());
  if (!prefab || !*prefab) co_return;
  m_Header = Instantiate<EventSpecialHeader>(*prefab, m_HeaderParent);
  co_await m_Header->Init(evSt, medal, totalPoint, rank, headerTexName);
}

Task EventSpecialSubPageManager::SetupBg(std::string bgTexName) {
  // The binder is asked first, so an empty or unknown name starts no load and m_Bg keeps the
  // texture it had.
  if (bgTexName.empty() || !AssetsBinder()->HasAsset(bgTexName)) co_return;
  if (const auto texture = co_await AssetAnswer<Texture>(*this, bgTexName)) m_Bg->SetTexture(*texture);
}

// SetupHeader instantiates whatever this path names as an EventSpecialHeader, so an override must
// name a prefab that carries that component.
std::string EventSpecialSubPageManager::HeaderPath() const { return EventSpecialHeader::AssetPath; }

std::string EventSpecialSubPageManager::GetHeaderTitle(Page selectSubPage) {
  switch (selectSubPage) {
    case Page::PointStory: return LocalizationManager::GetText("common/event_story");
    case Page::PointRanking: return LocalizationManager::GetText("common/event_ranking");
    case Page::PointReward: return LocalizationManager::GetText("common/event_reward");
    case Page::SpecialReward: return LocalizationManager::GetText("event_special_sub_page_manager/special_reward");
    case Page::SpecialStory: return LocalizationManager::GetText("common/another_character_story");
    case Page::FriendCharacterRanking: return LocalizationManager::GetText("event_sub_page/friend_ranking");
    default: return "";
  }
}

void EventSpecialSubPageManager::ShowMainStory(Shared<StoryChapterDTO> chapter, Action<> callback) {
  StartTask(m_EventStory->MainInit(std::move(chapter), std::move(callback)));
}

void EventSpecialSubPageManager::ShowAnotherStory(Shared<StoryChapterDTO> chapter, Shared<CharacterMasterDTO> character,
                                                  Action<> callback) {
  StartTask(m_EventStory->AnotherInit(std::move(chapter), std::move(character), std::move(callback)));
}

void EventSpecialSubPageManager::ShowRanking(Action<> callback) { StartTask(RankingTask(std::move(callback))); }

Task EventSpecialSubPageManager::RankingTask(Action<> callback) {
  // Init starts only after the label's load has ended, and it alone receives the callback, so the
  // caller hears nothing before both steps are through.
  co_await m_RankingManager->LoadSpecialButtonLabel();
  co_await m_RankingManager->Init(std::move(callback));
}

void EventSpecialSubPageManager::ShowMainReward(std::string eventMasterCode, int totalPoint, Action<> callback) {
  StartTask(m_RewardManager->Init(std::move(eventMasterCode), totalPoint, std::move(callback)));
}

void EventSpecialSubPageManager::ShowSubReward(std::string eventMasterCode, int havePoint,
                                               Shared<EventCharacterListDTO> character, Action<> callback) {
  StartTask(m_RewardManager->SpecialRewardInit(std::move(eventMasterCode), havePoint, std::move(character),
                                               std::move(callback)));
}

void EventSpecialSubPageManager::ShowFriendCharacterRanking(Action<> callback) {
  // Each call makes a new ranking under this page's object, whereas the other Show methods fill
  // the same managers again.
  const Ref<EventFriendCharacterRanking> ranking = Clone(m_friendCharacterRankingPrefab, GetObject());
  StartTask(ranking->Init(std::move(callback)));
}

void EventSpecialSubPageManager::UpdateMyRank(int nowRank) {
  // An update may come before SetupHeader has made the header, or after its load failed; it is
  // then dropped, and the header starts with the rank given to SetupHeader.
  if (m_Header) m_Header->UpdateRank(nowRank);
}

}  // namespace tunora
