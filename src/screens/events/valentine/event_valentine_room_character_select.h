#pragma once

#include "scenes/dialog/base_dialog.h"
#include "scenes/ui_scene/ui_base_page.h"
#include "scenes/ui_scene/ui_scene_base.h"
#include "screens/events/special/valentine_character_list_base.h"

namespace engine {
class CanvasGroup;
}

namespace tunora {

class EventCharacterListWithExchangeRewardDTO;
class EventCharacterRankMasterDTO;
class EventRoomProxy;
class ValentineCalender;

/// A character of the valentine room's choice, covered when it cannot be chosen.
class ValentineRoomCharacterListIcon : public ValentineCharacterListIcon {
  COMPONENT(ValentineRoomCharacterListIcon, ValentineCharacterListIcon);

 public:
  void Disable();

 private:
  Ref<GameObject> m_DisableCover;
};

/// The characters of the valentine event to choose from for the room.
class ValentineRoomCharacterList : public ValentineCharacterListBase {
  COMPONENT(ValentineRoomCharacterList, ValentineCharacterListBase);

 public:
  struct IconData {
    Shared<EventCharacterListWithExchangeRewardDTO> Character;
    /// None for a rank without a row.
    Shared<EventCharacterRankMasterDTO> RankMaster;
    bool IsAction = false;
  };

  void CreateCharacterList(const std::vector<IconData>& icons);
};

/// Asks whether to leave the choice for now.
class PassLaterPopup : public BaseDialog {
  COMPONENT(PassLaterPopup, BaseDialog);

 public:
  /// Fills the text's {0} with the event's title, once.
  void SetDescription(const std::string& eventTitle);

 protected:
  void OnStart() override;

 private:
  Ref<Text> m_Description;
};

/// The page of the valentine room's choice at login: the calendar at 0 days left, then the list fades in.
class EventValentineRoomCharacterSelectManager : public UIBasePage {
  COMPONENT(EventValentineRoomCharacterSelectManager, UIBasePage);

 public:
  static constexpr ViewEvent<Shared<EventCharacterListWithExchangeRewardDTO>> SELECTED_CHARACTER{"SelectedCharacter"};
  static constexpr ViewEvent<SceneName> GOTO_NEXT_SCENE{"GotoNextScene"};
  static constexpr float LIST_FADE_SECONDS = 0.3f;

  void CreateList(const std::string& eventTitle, const std::vector<ValentineRoomCharacterList::IconData>& icons);
  /// Once the scene shows: the page is made behind the loading view, where the calendar would go unseen.
  void StartCalender();
  void OnBack();
  bool IsListShown() const;

 protected:
  void OnStart() override;

 private:
  void GotoEventRoom(Shared<EventCharacterListWithExchangeRewardDTO> character);
  Task CalenderAnimation();

  Ref<CanvasGroup> m_CanvasGroup;
  Ref<ValentineRoomCharacterList> m_CharacterList;
  Ref<ValentineCalender> m_Calender;
  Ref<PassLaterPopup> m_PassLaterPopup;
};

/// A step of the start-up chain when the valentine room is offered: the player chooses a character for it, or leaves
/// it for later. Either way the offer is not made again.
class EventValentineRoomCharacterSelect : public UISceneBase {
  COMPONENT(EventValentineRoomCharacterSelect, UISceneBase);

 protected:
  Task Prepare() override;
  void OnStart() override;
  void SceneIn() override;

 private:
  void GotoNextScene(SceneName scene);
  Task CoGotoNextScene(SceneName scene);

  std::string m_ManagerPrefabPath;
  EventRoomProxy* m_RoomProxy = nullptr;
  Ref<EventValentineRoomCharacterSelectManager> m_page;
  bool m_isLeaving = false;
};

}  // namespace tunora
