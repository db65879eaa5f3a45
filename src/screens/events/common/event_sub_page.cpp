/*
 * Shows one sub page of the current event, leaving what differs between kinds of event to an
 * EventSubKind object. Prepare settles the event and its kind, then SetUp fits the chosen page,
 * lets the kind gather records, preloads the asset names collected and lets the kind build the
 * page; SceneIn then hands the entrance to the kind. The remaining methods are helpers that look
 * up rewards and stories for those steps, leaving results in members and asset names in a list.
 * The chosen page lives in EventProxy as well as here, so the two are written together.
 */
#include "screens/events/common/event_sub_page.h"

#include "engine/assets/prefab.h"
#include "foundation/async/answer.h"
#include "foundation/localization/localization_manager.h"
#include "proxies/event/event_valentine_proxy.h"
#include "proxies/story/story_proxy.h"
#include "records/coop/event_coop_master_dto.h"
#include "records/event/event_character_dto.h"
#include "records/event/event_character_master_dto.h"
#include "records/event/event_point_reward_master_dto.h"
#include "records/event/event_ranking_reward_master_dto.h"
#include "records/event/event_repeat_master_dto.h"
#include "records/home/banner_dto.h"
#include "records/reward/reward_dto.h"
#include "records/story/story_chapter_dto.h"
#include "records/story/story_dto.h"
#include "records/story/story_master_dto.h"
#include "scenes/view/asset_answer.h"
#include "scenes/view/scene_events.h"
#include "scenes/view/story_events.h"
#include "server/master/master_proxy.h"

namespace tunora {
namespace {

using Page = EventProxy::EventSubPage;
using Types = EventMasterDTO::Types;

/// The sub pages of each kind; the first is the one shown for a choice that the kind lacks.
std::vector<Page> SubPagesOf(Types type) {
  // The point, special and Valentine kinds share the three point pages; the latter two add three
  // of their own. An empty list means that the kind has no sub pages to choose from.
  switch (type) {
    case Types::POINT:
    case Types::ENCOUNTER: return {Page::PointReward, Page::PointStory, Page::PointRanking};
    case Types::ITEM: return {Page::ItemExchange, Page::ItemStory};
    case Types::SPECIAL:
      return {Page::PointReward,   Page::PointStory,   Page::PointRanking,
              Page::SpecialReward, Page::SpecialStory, Page::FriendCharacterRanking};
    case Types::SERIES: return {Page::SeriesReward, Page::SeriesStory, Page::SeriesRanking};
    case Types::COOP: return {Page::CoopReward, Page::ContributionRewad};
    case Types::VALENTINE:
      return {Page::PointReward,     Page::PointStory,     Page::PointRanking,
              Page::ValentineReward, Page::ValentineStory, Page::FriendCharacterRanking};
    default: return {};
  }
}

// Works for any master with a Reward(). Rows without a reward or without an asset name are passed
// over, and names are appended without removing duplicates.
template <class Rewarded>
void AddRewardAssets(const std::vector<Shared<Rewarded>>& rows, PackPaths& assets) {
  for (const auto& row : rows) {
    if (!row->Reward()) continue;
    std::string name = row->Reward()->AssetName();
    if (!name.empty()) assets.push_back(std::move(name));
  }
}

}  // namespace

DESCRIBE(EventSubPage) {}

// An empty name also serves as a signal: Prepare leads back to the home screen for a kind that has
// none.
std::string EventSubPage::PrefabName(Types type) const {
  switch (type) {
    case Types::POINT: return m_PrefabName;
    case Types::ITEM: return m_ItemPrefabName;
    case Types::SPECIAL: return m_SpecialPrefabName;
    case Types::SERIES: return m_SeriesPrefabName;
    case Types::ENCOUNTER: return m_EncounterPrefabName;
    case Types::COOP: return m_CoopPrefabName;
    case Types::VALENTINE: return m_ValentinePrefabName;
    default: return {};
  }
}

// An item event asked for PointReward gets ItemExchange, while one asked for ItemStory keeps it. A
// kind without a list keeps whatever page was asked for.
Page EventSubPage::FitSubPage(Types type, Page page) {
  const std::vector<Page> pages = SubPagesOf(type);
  if (pages.empty() || std::ranges::find(pages, page) != pages.end()) return page;
  return pages.front();
}

// Only names added before SetUp calls RequestPreload are part of that preload, so they belong in
// the kind's Gather step.
void EventSubPage::AddAsset(const std::string& name) {
  if (!name.empty()) m_assets.push_back(name);
}

void EventSubPage::OnStart() {
  // A tap on a readable story row arrives here, with the story as its argument.
  AddViewEventHandler(StoryListEvent::GoToVazararov, &EventSubPage::OnGotoVazararov);
  AddViewEventHandler(SceneEvent::ReturnScene, [this] { FadeOutAndReturnScene(false); });
}

Task EventSubPage::Prepare() {
  // Held in a local, so it lasts across the awaits below and through either way out.
  const LoadingViewHold loading = HoldLoadingView();
  co_await Super::Prepare();
  EventProxy& events = GetProxy<EventProxy>();
  // The banner must be applied before the event is read below, since it decides which event that
  // is. Without a banner the event already chosen stays.
  if (const auto banner = ReceiveSceneParams<Shared<BannerDTO>>(); banner && *banner)
    events.SetEventData((*banner)->LinkParam());
  const Shared<EventMasterDTO> event = events.EventMasterData();
  m_kind = event ? EventSubKind::Create(event->EventType()) : nullptr;
  // A missing event leaves m_kind null, so the first test also guards the use of `event` in the
  // second.
  if (!m_kind || PrefabName(event->EventType()).empty()) {
    // No event, or one whose kind has no sub pages: there is nothing to show here.
    JumpScene(SceneName::TransitionToHome);
    co_return;
  }
  SetBgmCode(event->BgmName());
  // Entering from the event page drops the story state kept in the proxy; coming back from a story
  // leaves it in place.
  if (PrevSceneName() == SceneName::EventPage) GetProxy<StoryProxy>().Clear();
  co_await SetUp(event);
}

// Takes the event by value, so the coroutine holds its own share of it across the awaits.
Task EventSubPage::SetUp(Shared<EventMasterDTO> event) {
  EventProxy& events = GetProxy<EventProxy>();
  const SceneName previous = PrevSceneName();
  if (event->EventType() == Types::ITEM) {
    // Opened from elsewhere than the event's own screens (the gacha's ticket exchange, a banner), the item event
    // shows its exchange.
    m_IsTicketCampaign = previous != SceneName::EventPage && previous != SceneName::VazararovScene;
    if (m_IsTicketCampaign) events.SelectEventPage = Page::ItemExchange;
  }
  // The fitted page is written back to the proxy too, because OnBack and others read it there;
  // otherwise the proxy could name a page that this kind lacks.
  events.SelectEventPage = m_page = FitSubPage(event->EventType(), events.SelectEventPage);
  // Starts the list afresh, so it must come before Gather, which adds to it.
  m_assets = {event->AssetBundleName()};

  co_await m_kind->Gather(*this, m_page);
  if (!m_kind->HasRecord()) co_return;  // the root has told the player and leads away
  co_await RequestPreload(m_assets);
  co_await m_kind->Build(*this, m_page);

  // The kind's own way back comes first; OnBack is used only when it gives none.
  Action<> back = m_kind->Back(*this);
  if (!back) back = Bind(this, &EventSubPage::OnBack);
  Header()->SetLayoutPatternC(m_title, true, std::move(back), [] {});
  UpdateHeader();
}

// Needs a current event, as the prefab is chosen by its type.
Answer<Shared<Prefab>> EventSubPage::LoadManagerTemplate() {
  return AssetAnswer<Prefab>(*this, PrefabName(GetProxy<EventProxy>().EventMasterData()->EventType()));
}

// A prefab that failed to load gives an empty Ref, which callers have to test for.
Ref<GameObject> EventSubPage::InstantiateManager(const Shared<Prefab>& prefab) {
  return prefab ? Instantiate(prefab, GetObject()) : Ref<GameObject>();
}

void EventSubPage::SceneIn() {
  // After Prepare has turned away to the home screen there is no kind to show, so the plain
  // entrance runs. Otherwise the base entrance is passed to the kind as a callback and is not
  // called here.
  if (!m_kind || !GetProxy<EventProxy>().EventMasterData()) return Super::SceneIn();
  m_kind->Show(*this, m_page, Bind(this, [this] { Super::SceneIn(); }));
}

void EventSubPage::OnBack() {
  // Read from the proxy and not from m_page, so a page chosen after SetUp counts.
  const Page page = GetProxy<EventProxy>().SelectEventPage;
  const bool slides = page == Page::SpecialReward || page == Page::SpecialStory || page == Page::ValentineReward ||
                      page == Page::ValentineStory;
  if (slides) Header()->OnOutAnimation();
  FadeOutAndReturnScene(false);
}

void EventSubPage::OnGotoVazararov(const Shared<StoryDTO>& story) {
  // Stored before the scene changes, so that the story is already in the proxy when the next scene
  // starts.
  GetProxy<StoryProxy>().SetStoryMaster(story->StoryMaster(), story->IsNew());
  FadeOutAndCallScene(SceneName::VazararovScene, false);
}

// Fills m_RankingRewards, m_PointRewards and m_UserRepeatPointReward besides appending to
// `assets`; later steps rely on these members. The rewards of a ranking are separate detail rows,
// found by the ranking's own code.
void EventSubPage::GetRewardAssetBundleNames(IMasterFinder& finder, PackPaths& assets) {
  const std::string& code = GetProxy<EventProxy>().EventMasterData()->Code();
  m_RankingRewards = finder.FindMasters<EventRankingRewardMasterDTO>("event_master_code", code);
  for (const auto& ranking : m_RankingRewards) {
    AddRewardAssets(finder.FindMasters<EventRankingRewardDetailMasterDTO>("event_ranking_master_code", ranking->Code()),
                    assets);
  }
  m_PointRewards = finder.FindMasters<EventPointRewardMasterDTO>("event_master_code", code);
  AddRewardAssets(m_PointRewards, assets);

  // Cleared first, so that an event without a repeat reward does not keep an earlier one. Of
  // several repeats, the first that counts event points is taken.
  m_UserRepeatPointReward = nullptr;
  for (const auto& repeat : finder.FindMasters<EventRepeatMasterDTO>("event_master_code", code)) {
    if (repeat->RepeatTarget() != EventRepeatMasterDTO::RepeatTargetType::EVENT_POINT) continue;
    m_UserRepeatPointReward = repeat;
    break;
  }
  if (!m_UserRepeatPointReward) return;
  // The repeat reward is set up with the highest ordinary goal: goals of 100, 500 and 300 give
  // 500, and no goals give 0. Initialize comes before its asset names are asked for.
  int highest = 0;
  for (const auto& reward : m_PointRewards) highest = std::max(highest, reward->ReachPoint());
  m_UserRepeatPointReward->Initialize(highest);
  for (std::string& name : m_UserRepeatPointReward->GetRewardAssetNames()) assets.push_back(std::move(name));
}

// Looks up the event's own point rewards and the co-op ones, keeping each list in its member.
// Rankings and the repeat reward are left untouched.
void EventSubPage::GetCoopRewardAssetBundleNames(IMasterFinder& finder, PackPaths& assets) {
  const std::string& code = GetProxy<EventProxy>().EventMasterData()->Code();
  m_PointRewards = finder.FindMasters<EventPointRewardMasterDTO>("event_master_code", code);
  AddRewardAssets(m_PointRewards, assets);
  m_CoopPointRewards = finder.FindMasters<EventCoopPointRewardMasterDTO>("event_master_code", code);
  AddRewardAssets(m_CoopPointRewards, assets);
}

// Only the asset names leave this method; the reward rows are not kept.
void EventSubPage::GetCharaRewardAssetBundleNames(const std::string& characterMasterCode, IMasterFinder& finder,
                                                  PackPaths& assets) {
  const std::string& code = GetProxy<EventProxy>().EventMasterData()->Code();
  auto rewards = finder.FindMasters<EventCharacterRankRewardMasterDTO>("character_master_code", characterMasterCode);
  // The lookup matches the character alone, so rows of the same character from other events are
  // dropped here.
  std::erase_if(rewards, [&](const auto& reward) { return reward->EventMasterCode() != code; });
  AddRewardAssets(rewards, assets);
}

// Sets the title and does the gathering for one point page. The story page returns an empty list
// and the other pages return the ranking rewards, but only the reward page adds asset names to the
// preload.
std::vector<Shared<EventRankingRewardMasterDTO>> EventSubPage::GatherPointPage(
    EventProxy::EventSubPage page, const Shared<StoryChapterDTO>& chapter,
    const std::vector<std::string>* acquiredExtraRewards) {
  MasterProxy& masters = GetProxy<MasterProxy>();
  switch (page) {
    case EventProxy::EventSubPage::PointStory:
      SetTitleText(LocalizationManager::GetText("common/event_story"));
      // Without a chapter the stories are left as they were; only the title is set.
      if (chapter) SetStories(chapter->StoryList());
      return {};
    case EventProxy::EventSubPage::PointRanking:
      SetTitleText(LocalizationManager::GetText("common/event_ranking"));
      return masters.FindMasters<EventRankingRewardMasterDTO>("event_master_code",
                                                              GetProxy<EventProxy>().EventMasterData()->Code());
    // Takes in the reward page and any page not named above.
    default: {
      SetTitleText(LocalizationManager::GetText("common/event_reward"));
      PackPaths assets;
      GetRewardAssetBundleNames(masters, assets);
      // Must follow the call above, since it walks the m_PointRewards filled there. A null list of
      // acquired rewards means that extra rewards are not looked at.
      if (acquiredExtraRewards) GetExRewardAssetBundleNames(masters, assets, acquiredExtraRewards);
      for (const auto& name : assets) AddAsset(name);
      return RankingRewards();
    }
  }
}

void EventSubPage::GetExRewardAssetBundleNames(IMasterFinder& finder, PackPaths& assets,
                                               const std::vector<std::string>* acquiredItemCodes) {
  if (!acquiredItemCodes) return;
  for (const auto& reward : m_PointRewards) {
    // The check runs before ExReward() is read, because it receives the acquired codes and the
    // finder that settle the extra reward.
    reward->CheckExtraReward(*acquiredItemCodes, finder);
    if (!reward->ExReward()) continue;
    std::string name = reward->ExReward()->AssetName();
    if (!name.empty()) assets.push_back(std::move(name));
  }
}

// A character must already be selected. The detail kept in the proxy is passed in, and a newly
// fetched one is stored back there by the callback.
Task EventSubPage::GetSpecialEventCharacterChapter() {
  EventProxy& events = GetProxy<EventProxy>();
  co_await GetEventCharacterChapterImpl(
      events.EventMasterData()->Code(), events.SelectCharacter->CharacterMasterCode(), events.SelectCharacterDetail,
      [&events](Shared<EventCharacterDetailDTO> detail) { events.SelectCharacterDetail = std::move(detail); });
}

// The same for Valentine, whose selected character and detail live in EventValentineProxy; the
// event code still comes from EventProxy.
Task EventSubPage::GetValentineEventChacacterChapter() {
  EventValentineProxy& valentine = GetProxy<EventValentineProxy>();
  co_await GetEventCharacterChapterImpl(
      GetProxy<EventProxy>().EventMasterData()->Code(), valentine.SelectCharacter->CharacterMasterCode(),
      valentine.SelectCharacterDetail,
      [&valentine](Shared<EventCharacterDetailDTO> detail) { valentine.SelectCharacterDetail = std::move(detail); });
}

// Builds m_StoryChapter in three passes: the detail's stories, its reserved ones, then masters not
// yet listed. With stories A and B, reserved C and masters A, C and D, the chapter holds A, B, C,
// D. The strings are taken by value because they are used after the await.
Task EventSubPage::GetEventCharacterChapterImpl(std::string eventCode, std::string characterMasterCode,
                                                Shared<EventCharacterDetailDTO> detail,
                                                Action<Shared<EventCharacterDetailDTO>> completion) {
  // A new chapter from the start, so a failed request or a missing detail leaves an empty one and
  // not the stories of another character.
  m_StoryChapter = MakeShared<StoryChapterDTO>();
  // Back from a story, the detail is requested again, as the copy held may be out of date;
  // otherwise the one passed in is used.
  const bool isRequested = PrevSceneName() == SceneName::VazararovScene;
  if (isRequested) {
    const auto fetched = co_await GetProxy<EventProxy>().RequestEventCharacterDetail(eventCode, characterMasterCode);
    if (!fetched) co_return;
    detail = *fetched;
  }
  if (!detail) co_return;
  for (const auto& story : detail->Stories()) m_StoryChapter->AddStory(story);
  for (const auto& master : detail->ReserveStories()) m_StoryChapter->AddStory(MakeShared<StoryDTO>(master, true));

  // Looks at the chapter as it grows, so a code added earlier in the loop below also counts as
  // listed.
  const auto isListed = [&](const std::string& code) {
    return std::ranges::any_of(m_StoryChapter->StoryList(),
                               [&](const auto& story) { return story->StoryMaster()->Code() == code; });
  };
  IMasterFinder& finder = GetProxy<MasterProxy>();
  for (const auto& master : finder.FindMasters<StoryMasterDTO>("target_sub_master_code", characterMasterCode)) {
    // The lookup is by character only, so masters of other events are skipped here.
    if (master->TargetMasterCode() != eventCode || isListed(master->Code())) continue;
    const auto story = MakeShared<StoryDTO>(master, false);
    // A story that requires another is judged by the detail's own stories, not by the reserved
    // ones. One that requires none keeps the value it was made with.
    if (!master->RequireStoryCode().empty())
      story->SetCanRelease(IsReadAmong(master->RequireStoryCode(), detail->Stories()));
    m_StoryChapter->AddStory(story);
  }
  // Reported only after a fetch; otherwise the caller already holds this detail.
  if (isRequested && completion) completion(detail);
}

}  // namespace tunora
