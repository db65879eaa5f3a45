#pragma once

#include "foundation/async/answer.h"
#include "scenes/ui_scene/ui_scene_base.h"
#include "scenes/view/view_event.h"
#include "screens/events/common/event_kinds.h"
#include "screens/events/common/event_view_events.h"

namespace engine {
class Prefab;
}

namespace tunora {

class CardMasterDTO;
class EventCharacterDetailDTO;
class EventCoopPointRewardMasterDTO;
class EventPointRewardMasterDTO;
class EventRankingRewardMasterDTO;
class EventRepeatMasterDTO;
class IMasterFinder;
class StoryChapterDTO;
class StoryDTO;

/// The event sub screens: one scene for the stories, rankings, rewards and exchanges of every kind of event. Which
/// one it shows is EventProxy::SelectEventPage; the kind (EventSubKind) requests the record, makes its manager and
/// shows the page once the packs are in.
class EventSubPage : public UISceneBase {
  COMPONENT(EventSubPage, UISceneBase);

 public:
  /// The template of a kind's sub pages; empty for a kind that has none.
  std::string PrefabName(EventMasterDTO::Types type) const;
  /// The sub page that the scene shows for that choice: the choice itself when the kind has it, else the kind's
  /// reward page (the exchange of an item event).
  static EventProxy::EventSubPage FitSubPage(EventMasterDTO::Types type, EventProxy::EventSubPage page);

  // What a kind tells the scene while it sets up.
  /// An empty name is not added.
  void AddAsset(const std::string& name);
  const PackPaths& Assets() const { return m_assets; }
  /// The header's title; none hides it.
  void SetTitleText(std::string title) { m_title = std::move(title); }
  /// The kind's template, for CreateManager: none when it did not load.
  Answer<Shared<Prefab>> LoadManagerTemplate();
  /// Makes the kind's template under the scene: none when it did not load.
  template <class T>
  Ref<T> CreateManager(const Shared<Prefab>& prefab) {
    const Ref<GameObject> object = InstantiateManager(prefab);
    return object ? object->GetComponent<T>() : Ref<T>();
  }
  bool IsTicketCampaign() const { return m_IsTicketCampaign; }
  const std::vector<Shared<StoryDTO>>& Stories() const { return m_Stories; }
  void SetStories(std::vector<Shared<StoryDTO>> stories) { m_Stories = std::move(stories); }

  // The reward lists and their packs, for the reward pages.
  void GetRewardAssetBundleNames(IMasterFinder& finder, PackPaths& assets);
  void GetCoopRewardAssetBundleNames(IMasterFinder& finder, PackPaths& assets);
  void GetCharaRewardAssetBundleNames(const std::string& characterMasterCode, IMasterFinder& finder, PackPaths& assets);
  void GetExRewardAssetBundleNames(IMasterFinder& finder, PackPaths& assets,
                                   const std::vector<std::string>* acquiredItemCodes);
  const std::vector<Shared<EventRankingRewardMasterDTO>>& RankingRewards() const { return m_RankingRewards; }
  const std::vector<Shared<EventPointRewardMasterDTO>>& PointRewards() const { return m_PointRewards; }
  const Shared<EventRepeatMasterDTO>& UserRepeatPointReward() const { return m_UserRepeatPointReward; }
  /// For a kind ranked by event points: the title, stories, ranking rewards and reward packs of the page chosen, which
  /// answers the ranking rewards. The packs of extra rewards are added only for a kind that has them, whose earned
  /// ones `acquiredExtraRewards` names.
  std::vector<Shared<EventRankingRewardMasterDTO>> GatherPointPage(
      EventProxy::EventSubPage page, const Shared<StoryChapterDTO>& chapter,
      const std::vector<std::string>* acquiredExtraRewards);
  const std::vector<Shared<EventCoopPointRewardMasterDTO>>& CoopPointRewards() const { return m_CoopPointRewards; }

  // A special or valentine character's stories of the event.
  Task GetSpecialEventCharacterChapter();
  Task GetValentineEventChacacterChapter();
  Task GetEventCharacterChapterImpl(std::string eventCode, std::string characterMasterCode,
                                    Shared<EventCharacterDetailDTO> detail,
                                    Action<Shared<EventCharacterDetailDTO>> completion);
  const Shared<StoryChapterDTO>& StoryChapter() const { return m_StoryChapter; }
  void SetStoryChapter(Shared<StoryChapterDTO> chapter) { m_StoryChapter = std::move(chapter); }

  void OnBack();

 protected:
  void OnStart() override;
  Task Prepare() override;
  void SceneIn() override;

 private:
  Task SetUp(Shared<EventMasterDTO> event);
  Ref<GameObject> InstantiateManager(const Shared<Prefab>& prefab);
  void OnGotoVazararov(const Shared<StoryDTO>& story);

  std::string m_PrefabName = "out_game/event/eventpoint_sub_page_manager.prefab";

  // Content to come: the sub pages of the other kinds.
  std::string m_ItemPrefabName = "out_game/event/eventitem_sub_page_manager.prefab";
  std::string m_SpecialPrefabName = "out_game/event/event_special/eventspecial_sub_page_manager.prefab";
  std::string m_SeriesPrefabName = "out_game/event/event_series/sub/eventseries_sub_page_manager.prefab";
  std::string m_EncounterPrefabName = "out_game/event/event_encounter/sub/eventencounter_sub_page_manager.prefab";
  std::string m_CoopPrefabName = "out_game/event/event_coop/sub/event_coop_sub_page_manager.prefab";
  std::string m_ValentinePrefabName = "out_game/event/event_valentine/sub/eventvalentine_sub_page_manager.prefab";

  std::unique_ptr<EventSubKind> m_kind;
  EventProxy::EventSubPage m_page = EventProxy::EventSubPage::PointReward;
  PackPaths m_assets;
  std::string m_title;
  std::vector<Shared<StoryDTO>> m_Stories;
  std::vector<Shared<EventRankingRewardMasterDTO>> m_RankingRewards;
  std::vector<Shared<EventPointRewardMasterDTO>> m_PointRewards;
  Shared<EventRepeatMasterDTO> m_UserRepeatPointReward;
  std::vector<Shared<EventCoopPointRewardMasterDTO>> m_CoopPointRewards;
  Shared<StoryChapterDTO> m_StoryChapter;
  bool m_IsTicketCampaign = false;
};

}  // namespace tunora
