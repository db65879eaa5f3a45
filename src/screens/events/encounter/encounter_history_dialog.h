#pragma once

#include "scenes/ui_scene/ui_base_page.h"

namespace engine {
class ScrollView;
class Text;
class Toggle;
}  // namespace engine

namespace tunora {

class EncounterHistoryDTO;
class EncounterHistoryListDTO;
class PopUp;

/// One past contact in the history.
class EncounterHistoryContent : public BaseView {
  COMPONENT(EncounterHistoryContent, BaseView);

 public:
  void Setup(const EncounterHistoryDTO& history, UIIconBuilder& builder);

 private:
  Ref<GameObject> m_characterIconFrame;
  Ref<Text> m_levelValue;
  Ref<Text> m_statusText;
  Ref<Text> m_pointValue;
  /// By EncounterHistoryDTO::ResultStatus.
  std::vector<std::string> m_resultFormat;
};

/// The rules of the encounter event and the player's past contacts, on two tabs. It destroys itself when it is closed.
class EncounterHistoryDialog : public UIBasePage {
  COMPONENT(EncounterHistoryDialog, UIBasePage);

 public:
  enum class Tab { DESCRIPTION, HISTORY };

  /// It stays out of sight until the history has come.
  void Open(std::string eventMasterCode, Tab tab);
  void OnTabChanged(bool isOn);
  void OnCloseButton();

 private:
  Task Initialize(std::string eventMasterCode);
  Task CreateRows(Shared<EncounterHistoryListDTO> list);
  void ShowTab();

  Ref<PopUp> m_popUp;
  Ref<EncounterHistoryContent> m_contentPrefab;
  /// By Tab.
  std::vector<Ref<Toggle>> m_tab;
  Ref<GameObject> m_descriptionTab;
  Ref<GameObject> m_historyTab;
  Ref<ScrollView> m_scrollRect;
  Ref<GameObject> m_limitText;
  Ref<GameObject> m_noHistoryContent;
};

}  // namespace tunora
