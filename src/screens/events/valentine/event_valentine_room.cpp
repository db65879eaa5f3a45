/*
 * Builds the room for one chosen character and passes on to the next scene when the room is done
 * or could not be built. Prepare works in a fixed order: event and character, room prefab,
 * chocolate grade, the room itself, then the costumed figure with its animations. A missing piece
 * calls Stop, which only sets a flag; SceneIn reads it and leaves at once instead of starting the
 * room. The derived scenes supply the event, an optional first step and the scene to follow.
 */
#include "screens/events/valentine/event_valentine_room.h"

#include "engine/assets/prefab.h"
#include "proxies/event/event_proxy.h"
#include "proxies/event/event_room_proxy.h"
#include "proxies/event/event_valentine_proxy.h"
#include "records/character/character_master_dto.h"
#include "records/costume/costume_master_dto.h"
#include "records/event/event_character_dto.h"
#include "records/event/event_character_master_dto.h"
#include "records/event/event_master_dto.h"
#include "scenes/view/asset_answer.h"
#include "screens/events/event_room/event_room.h"
#include "screens/events/valentine/valentine_room.h"
#include "screens/events/valentine/valentine_room_rules.h"

namespace tunora {

DESCRIBE(EventValentineRoomBase) {}

Task EventValentineRoomBase::Prepare() {
  co_await Super::Prepare();
  // On the way back from the story the room is not built a second time; SceneIn sees the flag and
  // moves on.
  if (PrevSceneName() == SceneName::VazararovScene) {
    m_IsBackFromVazararov = true;
    co_return;
  }
  const LoadingViewHold loading = HoldLoadingView();
  co_await FirstStep();
  if (m_IsStopped) co_return;
  auto& room = GetProxy<EventRoomProxy>();
  auto& finder = room.MasterFinder();
  const auto event = RoomEvent();
  const auto& character = room.RoomCharacter() ? room.RoomCharacter()->CharacterMaster() : nullptr;
  // RoomEvent or the room character's master can be null, and the steps below dereference both.
  if (!event || !character) co_return Stop();

  const auto prefab = co_await AssetAnswer<Prefab>(*this, EventRoomManager::PREFAB_PATH);
  if (!prefab || !*prefab) co_return Stop();
  m_Mgr = Instantiate<EventRoomManager>(*prefab, GetObject());

  // The grade goes to the proxy before CreateEventRoom runs; when none fits the rank, ChocoGrade
  // keeps its value.
  const auto grades = finder.FindMasters<EventCharacterGradeMasterDTO>("event_master_code", event->Code());
  if (const auto grade = ChocolateGradeFor(grades, room.RoomCharacter()->Rank()))
    GetProxy<EventValentineProxy>().ChocoGrade = *grade;

  room.SetEventMaster(event);
  co_await m_Mgr->CreateEventRoom();
  if (!m_Mgr->EventRoom() || !m_Mgr->EventRoom()->IsPrepared()) co_return Stop();

  const auto costumes = finder.FindMasters<EventChibiCharaCostumeMasterDTO>("event_master_code", event->Code());
  const auto costume = finder.FindMaster<CostumeMasterDTO>(RoomCostumeCode(costumes, character->Code()));
  const ChibiCharaManager::ChibiCharaContentPack pack{character->ChibiCharaMaster(),
                                                      costume ? costume->CostumeDetailMaster() : nullptr};
  const auto animations = m_Mgr->GetChibiCharaAnimationData(character->Code(), finder);
  auto container = m_Mgr->GetDataContainer({pack}, animations);
  // The steps below take front() of these datas, which needs at least one entry.
  if (container.ChibiCharaDatas().empty()) co_return Stop();
  std::vector<std::string> clips;
  for (const auto& animation : animations) clips.push_back(animation.AnimationName());
  container.SetChibiCharaMotionList(container.ChibiCharaDatas().front().chibiCharaCode, clips);
  // The bundles are loaded before the figure that needs them is created.
  co_await RequestPreload(container.TargetAssetBundleNames());
  co_await m_Mgr->CreateChibiChara({container.ChibiCharaDatas().front()}, container.ChibiCharaAnimations());
  // Nothing follows, so Stop needs no co_return here.
  if (!m_Mgr->EventRoom()->ChibiChara()) Stop();
}

void EventValentineRoomBase::OnStart() {
  Super::OnStart();
  AddViewEventHandler(ValentineRoom::MOVE_TO_SCENE, &EventValentineRoomBase::MoveToScene);
}

void EventValentineRoomBase::SceneIn() {
  // Back from the story, or without a room to show, it goes on at once.
  if (m_IsBackFromVazararov || m_IsStopped) return ChangeScene(SceneAfterStory(), false);
  Super::SceneIn();
  HideBg();
  Header()->Hide();
  if (m_Mgr && m_Mgr->EventRoom()) m_Mgr->EventRoom()->StartRoom();
  FadeIn();
}

void EventValentineRoomBase::MoveToScene(SceneName scene) { FadeOutAndCallScene(scene, false); }

DESCRIBE(EventValentineRoom) {}

Shared<EventMasterDTO> EventValentineRoom::RoomEvent() { return GetProxy<EventProxy>().EventMasterData(); }

DESCRIBE(EventLoginValentineRoom) {}

Shared<EventMasterDTO> EventLoginValentineRoom::RoomEvent() {
  auto& room = GetProxy<EventRoomProxy>();
  return room.MasterFinder().FindMaster<EventMasterDTO>(room.EventMasterCode());
}

// Runs before the event is looked up or the room built, and Prepare checks the stop flag straight
// after it.
Task EventLoginValentineRoom::FirstStep() {
  // Without an answer there is no room: the root has told the player and leads away.
  if (!co_await GetProxy<EventRoomProxy>().SendFinishEvent()) Stop();
}

}  // namespace tunora
