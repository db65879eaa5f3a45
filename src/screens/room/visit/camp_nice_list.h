#pragma once

#include "scenes/dialog/pop_up_controller.h"
#include "scenes/ui_scene/ui_base_page.h"

namespace engine {
class Button;
class ScrollView;
class Text;
}  // namespace engine

namespace tunora {

class CampNiceHistoryDTO;
class CampNiceListDTO;

/// One like: who gave or got it, their room, comment and when; a visit and a profile button.
class CampNiceContent : public BaseView {
  COMPONENT(CampNiceContent, BaseView);

 public:
  void Setup(const Shared<CampNiceListDTO>& entry, bool isNice);
  void CheckCommentLimit(const std::string& comment);
  // Bound to buttons.
  void OnVisitCamp();
  void OnMoveProfile();

 private:
  Ref<GameObject> m_Icon;
  Ref<GameObject> m_DecorationIcon;
  Ref<Text> m_UserName;
  Ref<Text> m_MyspaceName;
  Ref<Text> m_Comment;
  Ref<Text> m_TimeText;
  std::vector<Ref<Text>> m_PeriodLabels;
  Ref<Button> m_VisitButton;
  Ref<GameObject> m_DoneNice;
  std::vector<Ref<GameObject>> m_FriendIcons;
  Shared<CampNiceListDTO> m_dto;
  bool m_IsNice = false;
};

/// The likes given and the likes received, twenty a page, with a counter of today, this week, this month or all.
class CampNiceListPopup : public PopUpController {
  COMPONENT(CampNiceListPopup, PopUpController);

 public:
  enum NiceNumberType { Today = 0, Weekly = 1, Monthly = 2, Total = 3 };
  static constexpr int MaxShow = 20;

  void Open(Shared<CampNiceHistoryDTO> nice, Shared<CampNiceHistoryDTO> giftedNice);
  // Bound to buttons.
  void OnNiceList(bool isNice);
  void NextList();
  void BackList();
  void OnSwitchNiceCount();
  void SetupNiceCount(int period, bool isNice);

 private:
  Task SetupTask();
  Task CreateNiceList();
  void SetInteractableButton();
  void SwitchNiceTabImage();
  void SetTabText();
  void SetPageButton();
  void SetNoNiceImage(int givenCount, int receivedCount);
  void SwitchList();
  void SetShowListValue();
  const Shared<CampNiceHistoryDTO>& Shown() const { return m_IsNice ? m_NiceHistory : m_GiftedNiceHistory; }
  int ShownCount() const;

  Ref<CampNiceContent> m_ContentPrefab;
  Ref<Button> m_Next;
  Ref<Button> m_Back;
  Ref<GameObject> m_NoNice;
  Ref<GameObject> m_NoGiftedNice;
  Ref<Text> m_NiceText;
  Ref<Text> m_GiftedNiceText;
  Ref<Text> m_NiceCountDescription;
  Ref<Text> m_NiceCount;
  Ref<ScrollView> m_NiceList;
  Ref<Text> m_ShowValue;
  Ref<Button> m_NiceListTab;
  Ref<Button> m_GiftedNiceListTab;
  std::vector<Ref<GameObject>> m_NiceTab;
  std::vector<Ref<GameObject>> m_GiftedNiceTab;
  std::vector<Ref<CampNiceContent>> m_Contents;
  Shared<CampNiceHistoryDTO> m_NiceHistory;
  Shared<CampNiceHistoryDTO> m_GiftedNiceHistory;
  int m_MaxNicePage = 0;
  int m_MaxGiftedNicePage = 0;
  int m_NowPage = 1;
  bool m_IsCreatedNode = false;
  bool m_IsNice = false;
  NiceNumberType m_CurrentType = Today;
  TaskHandle m_Building;
};

/// The page of the likes list: it fetches both histories and opens the list.
class CampNiceListManager : public UIBasePage {
  COMPONENT(CampNiceListManager, UIBasePage);

 public:
  static constexpr ViewEvent<Ref<GameObject>, Shared<CampNiceListDTO>> CreateMainCardIcon{"CreateMainCard"};
  static constexpr ViewEvent<Ref<GameObject>, Shared<CampNiceListDTO>> CreateDecorationIcon{"CreateDecoration"};

  void Open();
  void Close();
  bool IsActive() const;
  void CreateMainCard(Ref<GameObject> parent, Shared<CampNiceListDTO> entry);
  void CreateDecoration(Ref<GameObject> parent, Shared<CampNiceListDTO> entry);

 protected:
  void OnStart() override;

 private:
  Task Setup();
  Task Preload(Shared<CampNiceHistoryDTO> history);

  Ref<CampNiceListPopup> m_NiceList;
  Shared<CampNiceHistoryDTO> m_NiceHistory;
  Shared<CampNiceHistoryDTO> m_GiftedNiceHistory;
  TaskHandle m_Opening;
};

/// A notice of a like's reward, or of the reward for likes received, that closes itself after 5 seconds.
class CampNiceRewardPopup : public Component {
  COMPONENT(CampNiceRewardPopup, Component);

 public:
  static constexpr float AUTO_CLOSE_SECONDS = 5;

  void Setup(const std::string& itemName, int quantity, int number, bool isGiftedNice, int limit);
  void SetClosedCallback(Action<> callback) { m_ClosedCallback = std::move(callback); }
  void Open(Action<> onOpened, Action<> onClosed);
  void Close();
  Ref<PopUpController> Controller() const { return m_popupController; }

 protected:
  void OnUpdate() override;

 private:
  Ref<Text> m_Discription;
  Ref<PopUpController> m_popupController;
  Ref<GameObject> m_giftedNicePosition;
  Ref<GameObject> m_frame;
  float m_AutoCloseTime = 0;
  bool m_IsMenuOpen = false;
  Action<> m_ClosedCallback;
};

}  // namespace tunora
