#pragma once

#include "presentation/chibi/chibi_figure_order.h"
#include "records/profile/filter_value.h"
#include "scenes/ui_scene/ui_base_page.h"

namespace engine {
class GridLayout;
}

namespace tunora {

class ConfirmCardDialog;
class ProfileCardDTO;
class SceneCardIcon;
class SchoolFilterDialog;
class SelectCostume;
class Slide;

namespace SchoolFilterDialogEvent {
struct SchoolFilterDialogParam;
}

/// One card icon for each picture of each owned card, made once for each visit of the editor and lent to the list.
class EditProfileIconManager : public Component {
  COMPONENT(EditProfileIconManager, Component);

 public:
  struct IconElement {
    Ref<SceneCardIcon> m_SceneCardIcon;
    Shared<ProfileCardDTO> m_ProfileCardDTO;
  };

  /// `awakedCardMark` goes on the awakened pictures of cards not yet awakened, which cannot be chosen.
  void CreateCardIcons(const Ref<UIIconBuilder>& iconBuilder, const Ref<GameObject>& parent,
                       const std::vector<Shared<ProfileCardDTO>>& cards, const Shared<IAssetsBinder>& binder,
                       const Ref<GameObject>& awakedCardMark);
  /// Hides every icon, back under the holder.
  void DetachAll();
  const std::map<std::string, IconElement>& IconsDic() const { return m_Icons; }

 private:
  std::map<std::string, IconElement> m_Icons;
  Ref<GameObject> m_Parent;
};

/// The grid of the card list, filled a few icons at a frame.
class EditProfileCardList : public BaseView {
  COMPONENT(EditProfileCardList, BaseView);

 public:
  /// With the tapped icon (a Ref<SceneCardIcon>).
  static constexpr ViewEvent<Ref<SceneCardIcon>> EVENT_EDITPROFILECARDLIST_CARDCLICK{
      "EVENT_EDITPROFILECARDLIST_CARDCLICK"};

  void Setup(Ref<EditProfileIconManager> iconManager, std::vector<Shared<ProfileCardDTO>> cards,
             Shared<ProfileCardDTO> selectedCard);
  void Create(std::vector<Shared<ProfileCardDTO>> cards);
  void SetCreatedCallback(Action<> callback) { m_CreatedCallback = std::move(callback); }
  void CleanUp();
  /// Loads the pictures of the icons near the view and drops the others.
  void onIconLoadUpdate();
  const std::vector<Ref<SceneCardIcon>>& Icons() const { return m_IconList; }

 private:
  void OnStart() override;
  Task CreateCo(std::vector<Shared<ProfileCardDTO>> cards);
  void AddCard(const Ref<SceneCardIcon>& icon);
  void SelectedMark(const Ref<SceneCardIcon>& icon, bool isSelected);

  Ref<GameObject> m_Content;
  Ref<GameObject> m_ScrollViewRect;
  Ref<GameObject> m_ContentRect;
  Ref<GridLayout> m_GridLayoutGroup;
  Ref<GameObject> m_SelectedCardPrefab;

  std::vector<Ref<SceneCardIcon>> m_IconList;
  Ref<EditProfileIconManager> m_IconManager;
  TaskHandle m_CreateCoroutine;
  Action<> m_CreatedCallback;
  Shared<ProfileCardDTO> m_SelectedCard;
};

/// The line above the grid: what to do, and the school filter.
class EditProfileCardListHeader : public BaseView {
  COMPONENT(EditProfileCardListHeader, BaseView);

 public:
  void Setup(std::vector<int> filters, FilterTable filterDic);
  void OnSort();
  void SetFilterMark(const std::vector<int>& filters);
  void OnDialogDecide(const std::vector<int>& filters);

 private:
  std::string m_descriptionWord;
  std::string m_filterButtonWord;
  Ref<Text> m_descriptionText;
  Ref<Text> m_filterButtonText;
  Ref<GameObject> m_filterOn;
  Ref<GameObject> m_filterOff;
  Ref<SchoolFilterDialog> m_SchoolFilterDialog;

  FilterTable m_filterDic;
  std::vector<int> m_filters;
};

/// Where the player chooses the card of the profile, and then its figure's costume.
class EditProfileCardListPage : public UIBasePage {
  COMPONENT(EditProfileCardListPage, UIBasePage);

 public:
  /// `buildFigure` is the scene's build of the figures that the costume picker tries on.
  void Setup(Ref<EditProfileIconManager> iconManager, ChibiFigureBuild buildFigure);
  void SlideIn(Action<> callback = {});
  void SlideOut(Action<> callback = {});
  void OpenConfirmCard(const Ref<SceneCardIcon>& icon);
  void OnExit() override;

 private:
  void OnStart() override;
  void OnFilterDecide(const SchoolFilterDialogEvent::SchoolFilterDialogParam& param);
  Task OpenCostume(Shared<ProfileCardDTO> card);

  Ref<Slide> m_Slide;
  Ref<EditProfileCardListHeader> m_CardListHeader;
  Ref<EditProfileCardList> m_CardList;
  Ref<ConfirmCardDialog> m_ConfirmCardDialog;
  Ref<SelectCostume> m_SelectCostume;

  Ref<EditProfileIconManager> m_IconManager;
  ChibiFigureBuild m_buildFigure;
  Shared<ProfileCardDTO> m_ProfileCard;
  /// From a decided card until its costume is decided or the picker is cancelled.
  bool m_IsChoosing = false;
  bool m_IsDecided = false;
};

}  // namespace tunora
