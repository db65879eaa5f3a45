#pragma once

#include "engine/widgets/button.h"
#include "engine/widgets/toggle.h"
#include "scenes/paging/slide.h"
#include "scenes/ui_scene/ui_base_page.h"
#include "screens/home/present_box/present_box_item.h"

namespace tunora {

class PresentBoxesDTO;

/// The presents that wait, a page at a time, and the history of those received.
class PresentBoxManager : public UIBasePage {
  COMPONENT(PresentBoxManager, UIBasePage);

 public:
  enum class SortType { NEW = 1, OLD };

  /// Loads the page and order at which the player left the box.
  Task SetData(int presentsPerPage);
  void SlideIn() { m_Slide->onRightIn(); }

 private:
  Task Load(int page, bool withHistory);
  Task Turn(int page);
  Task Open(Shared<PresentBoxDTO> present);
  Task OpenAll();
  /// The page to show when the current one has been emptied.
  int PageAfterEmptying() const;

  void ShowUnreceived();
  void ShowHistory();
  void StartList(bool isHistory, bool isEmpty);
  Ref<PresentBoxItem> AddRow(const Ref<PresentBoxItem>& source);

  void OnUnreceivedTab(bool isOn);
  void OnReceivedTab(bool isOn);
  void OnNextPresentList() { TurnTo(m_CurrentPage + 1); }
  void OnBackPresentList() { TurnTo(m_CurrentPage - 1); }
  void OnSortPresentList();
  void TurnTo(int page);
  void OnAllOpen();

  Ref<PresentBoxItem> m_ItemList;
  Ref<PresentBoxItem> m_ReceivedItemList;
  Ref<PresentAllReceveDialog> m_AllReceveDialog;
  Ref<Slide> m_Slide;
  Ref<ScrollView> m_ScrollRect;
  Ref<GameObject> m_NotPresentText;
  Ref<GameObject> m_NotGetPresentText;
  Ref<GameObject> m_OpenDescription;
  Ref<Text> m_NotOpenDescription;
  /// The order switch, the arrows and the receive-all button.
  Ref<GameObject> m_AllGetObject;
  Ref<Button> m_AllGetButton;
  Ref<Text> m_PageLabel;
  Ref<Button> m_RightArrow;
  Ref<Button> m_LeftArrow;
  Ref<Text> m_SortLabel;
  Ref<Image> m_SortIcon;
  Shared<Sprite> m_SortNewSprite;
  Shared<Sprite> m_SortOldSprite;

  Shared<PresentBoxesDTO> m_UnreceivedPresentBox;
  std::vector<Shared<PresentReceivedBoxDTO>> m_ReceivedBoxes;
  std::vector<Ref<PresentBoxItem>> m_rows;
  int m_CurrentPage = 1;
  SortType m_CurrentSortType = SortType::NEW;
};

}  // namespace tunora
