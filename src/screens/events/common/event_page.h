#pragma once

#include "foundation/async/answer.h"
#include "records/event/event_progress.h"
#include "scenes/ui_scene/ui_scene_base.h"
#include "scenes/view/view_event.h"
#include "screens/events/common/event_kinds.h"
#include "screens/events/common/event_view_events.h"

namespace tunora {

class StoryMasterDTO;

/// The event top screen: the frame round the top page of the event that EventProxy holds, whatever its kind. It asks
/// the kind (EventTopKind) for the record, preloads what the page shows, makes the page of the kind's template and
/// opens the information pop-up on the first visit.
class EventPage : public UISceneBase {
  COMPONENT(EventPage, UISceneBase);

 public:
  /// The template of a kind's top page; empty for a kind that has none.
  std::string PrefabName(EventMasterDTO::Types type) const;

  // What the kind tells the scene of its record, during its request.
  void SetEventStatus(tunora::EventStatus status) { m_EventStatus = status; }
  tunora::EventStatus EventStatus() const { return m_EventStatus; }
  void SetPlayingStory(Shared<StoryMasterDTO> story) { m_PlayingStory = std::move(story); }
  /// An empty name is not added.
  void AddAsset(const std::string& name);
  /// The header is laid out after the hand-over, with this title.
  void SetHeaderTitle(const std::string& title);

  void OnBack();
  void StoryStart(const Shared<StoryMasterDTO>& story);

 protected:
  void OnStart() override;
  Task Prepare() override;
  void SceneIn() override;
  void SceneOut() override;

 private:
  Task PrepareKind(Shared<EventMasterDTO> event);
  Task StartPlayingStory();
  void OnEventStory(const Shared<EventPageEvent::StoryParam>& param);
  void LayOutHeader();

  std::string m_PointPrefabName = "out_game/event/eventpoint_page_manager.prefab";
  std::string m_ItemPrefabName = "out_game/event/eventitem_page_manager.prefab";
  std::string m_ReturnPrefabName = "out_game/event/eventreturn_character_list_manager.prefab";

  // Content to come: the top pages of the other kinds.
  std::string m_SpecialPrefabName = "out_game/event/event_special/eventspecial_page_manager.prefab";
  std::string m_SeriesPrefabName = "out_game/event/event_series/top/eventseries_page_manager.prefab";
  std::string m_EncounterPrefabName = "out_game/event/event_encounter/top/eventencounter_page_manager.prefab";
  std::string m_CoopPrefabName = "out_game/event/event_coop/top/eventcoop_page_manager.prefab";
  std::string m_ValentinePrefabName = "out_game/event/event_valentine/top/eventvalentine_page_manager.prefab";

  /// The kind of the event shown, and the page that it filled.
  std::unique_ptr<EventTopKind> m_kind;
  Ref<BasePage> m_page;
  Shared<StoryMasterDTO> m_PlayingStory;
  tunora::EventStatus m_EventStatus = tunora::EventStatus::OPEN;
  PackPaths m_assets;
  std::string m_title;
};

/// A kind whose answered record tells the scene its playing story and status, and whose top page takes the record
/// by SetData and opens the base page's information pop-up. Its Request asks for the record and hands the answer to
/// Keep before it adds its packs.
template <class Record, class Manager>
class EventRecordTopKind : public EventTopKind {
 public:
  bool HasRecord() const override { return static_cast<bool>(m_record); }

  Task HandOver(EventPage&, Ref<BasePage> page) override {
    page.As<Manager>()->SetData(m_record);
    co_return;
  }

  void OpenInformation(const Ref<BasePage>& page) override { page.As<Manager>()->onInformation(); }

 protected:
  /// False when the request failed: the root has told the player and leads away.
  bool Keep(EventPage& scene, const Outcome<Shared<Record>>& answer) {
    if (!answer) return false;
    m_record = *answer;
    scene.SetPlayingStory(m_record->PlayingStory());
    scene.SetEventStatus(m_record->EventStatus());
    return true;
  }

  Shared<Record> m_record;
};

}  // namespace tunora
