/*
 * Lets the player choose which character's valentine room to enter, or put the choice off and go
 * home. Prepare fetches, sorts and preloads the characters, pairs each with its rank row and
 * whether it may be chosen, and fills the page; SceneIn then starts the calendar, after which the
 * list fades in. An icon's tap reaches the page as SELECTED_CHARACTER, the page stores the
 * character in the room proxy, and both ways out arrive at the scene as GOTO_NEXT_SCENE, where
 * m_isLeaving lets one through at a time.
 */
#include "screens/events/valentine/event_valentine_room_character_select.h"

#include "engine/animation/tweens.h"
#include "engine/graphics/canvas_group.h"
#include "engine/widgets/button.h"
#include "foundation/localization/localization_manager.h"
#include "proxies/event/event_room_proxy.h"
#include "proxies/event/event_valentine_proxy.h"
#include "records/character/character_master_dto.h"
#include "records/event/event_character_dto.h"
#include "records/event/event_character_master_dto.h"
#include "records/event/event_master_dto.h"
#include "records/profile/school_master_dto.h"
#include "scenes/icons/character_icon_builder.h"
#include "screens/events/valentine/valentine_calender.h"
#include "screens/events/valentine/valentine_room_rules.h"

namespace tunora {

// ---- The list

DESCRIBE(ValentineRoomCharacterListIcon) { REQUIRED_FIELDS(m_DisableCover); }

// The cover shows the state, and the button setting keeps a tap from reaching the click handler,
// which is set on disabled icons too.
void ValentineRoomCharacterListIcon::Disable() {
  m_DisableCover->SetActive(true);
  GetButton()->SetInteractable(false);
}

DESCRIBE(ValentineRoomCharacterList) {}

void ValentineRoomCharacterList::CreateCharacterList(const std::vector<IconData>& icons) {
  for (const IconData& data : icons) {
    const auto icon =
        CreateIcon<ValentineRoomCharacterListIcon>(m_CharacterListIconGenerator->m_CharacterListIcon, m_Content);
    const auto& master = data.Character->CharacterMaster();
    const auto& school = master ? master->SchoolMaster() : nullptr;
    icon->SetData(data.Character,
                  school ? m_CharacterListIconGenerator->GetSchoolLineObject(school->SchoolType()) : nullptr,
                  data.RankMaster);
    if (!data.IsAction) icon->Disable();
    // The character is captured by value, since data is a reference into a vector that need not
    // outlive the icons.
    icon->SetOnClick(Bind(icon, [icon, character = data.Character] {
      icon->PlaySe(SE::COM_OK);
      icon->DispatchViewEvent(EventValentineRoomCharacterSelectManager::SELECTED_CHARACTER, character);
    }));
    m_IconList.push_back(icon);
  }
}

// ---- The pop-up

DESCRIBE(PassLaterPopup) { REQUIRED_FIELDS(m_Description); }

void PassLaterPopup::SetDescription(const std::string& eventTitle) {
  // The label's own text serves as the format string and is overwritten by the result, so this is
  // meant to run once: a second call would format the finished text.
  m_Description->SetText(Format(m_Description->GetText(), eventTitle));
}

void PassLaterPopup::OnStart() {
  Super::OnStart();
  SetCancelCallback(Bind(this, [this] { CloseAndHide(); }));
  SetOkCallback(Bind(this, [this] {
    DispatchViewEvent(EventValentineRoomCharacterSelectManager::GOTO_NEXT_SCENE, SceneName::TransitionToHome);
  }));
}

// ---- The page

DESCRIBE(EventValentineRoomCharacterSelectManager) {
  REQUIRED_FIELDS(m_CanvasGroup, m_CharacterList, m_Calender, m_PassLaterPopup);
  ACTIONS(OnBack);
}

void EventValentineRoomCharacterSelectManager::CreateList(
    const std::string& eventTitle, const std::vector<ValentineRoomCharacterList::IconData>& icons) {
  m_PassLaterPopup->SetDescription(eventTitle);
  m_CharacterList->CreateCharacterList(icons);
}

void EventValentineRoomCharacterSelectManager::OnStart() {
  Super::OnStart();
  AddViewEventHandler(SELECTED_CHARACTER, &EventValentineRoomCharacterSelectManager::GotoEventRoom);
  // Invisible and closed to taps until CalenderAnimation has run to its end.
  m_CanvasGroup->SetAlpha(0);
  m_CanvasGroup->SetBlocksRaycasts(false);
}

void EventValentineRoomCharacterSelectManager::StartCalender() { StartTask(CalenderAnimation()); }

void EventValentineRoomCharacterSelectManager::GotoEventRoom(
    Shared<EventCharacterListWithExchangeRewardDTO> character) {
  // Stored before the event goes out, because the room scene's Prepare reads the character from
  // this proxy.
  GetProxy<EventRoomProxy>().SetRoomCharacter(std::move(character));
  DispatchViewEvent(GOTO_NEXT_SCENE, SceneName::EventLoginValentineRoom);
}

void EventValentineRoomCharacterSelectManager::OnBack() {
  PlaySe(SE::COM_OK_S);
  m_PassLaterPopup->ShowAndOpen();
}

// CalenderAnimation turns raycasts on as its last step, so they double as the sign that the list
// has fully faded in.
bool EventValentineRoomCharacterSelectManager::IsListShown() const { return m_CanvasGroup->BlocksRaycasts(); }

Task EventValentineRoomCharacterSelectManager::CalenderAnimation() {
  m_Calender->Owner().SetActive(true);
  co_await m_Calender->Show(0);
  co_await Tweens::Fade(m_CanvasGroup, 1, LIST_FADE_SECONDS);
  m_CanvasGroup->SetBlocksRaycasts(true);
}

// ---- The scene

DESCRIBE(EventValentineRoomCharacterSelect) { REQUIRED_FIELDS(m_ManagerPrefabPath); }

Task EventValentineRoomCharacterSelect::Prepare() {
  const LoadingViewHold loading = HoldLoadingView();
  co_await Super::Prepare();
  m_RoomProxy = &GetProxy<EventRoomProxy>();
  auto& finder = m_RoomProxy->MasterFinder();
  const std::string eventCode = m_RoomProxy->EventMasterCode();
  auto characters = co_await GetProxy<EventValentineProxy>().RequestEventCharacterListWithExchangeReward(eventCode);
  // Refused: the root has told the player and leads to the title; the choice does not come in empty.
  if (!characters) co_await UntilLedAway{};
  // A copy is sorted, so the answer's own vector keeps its order.
  std::vector<Shared<EventCharacterListWithExchangeRewardDTO>> sorted = *characters;
  SortForRoomSelect(sorted);

  const auto event = finder.FindMaster<EventMasterDTO>(eventCode);
  if (event) SetBgmCode(event->BgmName());
  PackPaths packs;
  for (const auto& character : sorted) {
    if (const auto& master = character->CharacterMaster()) packs.push_back(master->CharacterCardAssetBundleName());
  }
  co_await RequestPreload(packs);

  const auto ranks = finder.FindMasters<EventCharacterRankMasterDTO>("event_master_code", eventCode);
  const auto grades = finder.FindMasters<EventCharacterGradeMasterDTO>("event_master_code", eventCode);
  std::vector<ValentineRoomCharacterList::IconData> icons;
  for (const auto& character : sorted) {
    const int rank = character->Rank();
    // Ranks count from 1 and rows from 0: with five rows, rank 1 takes ranks[0], rank 5 takes
    // ranks[4], and ranks 0 and 6 get no row. This relies on the rows coming in rank order.
    const bool hasRow = rank >= 1 && rank <= static_cast<int>(ranks.size());
    icons.push_back({character, hasRow ? ranks[rank - 1] : nullptr, IsRoomChoosable(grades, rank)});
  }

  m_page = co_await RequestChangePage<EventValentineRoomCharacterSelectManager>(m_ManagerPrefabPath, true);
  if (!m_page) co_return;
  m_page->CreateList(event ? event->Title() : "", icons);
  ShowBg();
  Header()->Hide();
}

void EventValentineRoomCharacterSelect::OnStart() {
  Super::OnStart();
  AddViewEventHandler(EventValentineRoomCharacterSelectManager::GOTO_NEXT_SCENE,
                      &EventValentineRoomCharacterSelect::GotoNextScene);
}

void EventValentineRoomCharacterSelect::SceneIn() {
  Super::SceneIn();
  // m_page is empty when Prepare could not change to the page.
  if (m_page) m_page->StartCalender();
}

void EventValentineRoomCharacterSelect::GotoNextScene(SceneName scene) {
  // One way out: a second tap while the first leaves does nothing.
  if (m_isLeaving) return;
  m_isLeaving = true;
  StartTask(CoGotoNextScene(scene));
}

Task EventValentineRoomCharacterSelect::CoGotoNextScene(SceneName scene) {
  // Going home finishes the login's offer here; the room scene does that itself in its FirstStep.
  // If the request fails, the flag is cleared so that the player can choose again. The loading
  // view is released at the end of this block, before the fade-out.
  if (scene == SceneName::TransitionToHome) {
    const LoadingViewHold loading = HoldLoadingView();
    if (!co_await m_RoomProxy->SendFinishEvent()) {
      m_isLeaving = false;
      co_return;
    }
  }
  if (co_await RequestFadeOut()) ChangeScene(scene, false);
}

}  // namespace tunora
