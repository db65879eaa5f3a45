#pragma once

#include "engine/animation/tween.h"
#include "engine/graphics/canvas_group.h"
#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "scenes/dialog/base_dialog.h"

namespace tunora {

class GachaCourseDTO;
class GachaDTO;
class GachaOmakeDTO;
class GachaOmakeListContent;
class ItemMasterDTO;
class ScrollRect2Button;
class UIIconBuilder;
class UserDTO;

/// The panel of the top page that describes the gacha shown, the player's holding of its pay item and its end.
class GachaExplain : public BaseView {
  COMPONENT(GachaExplain, BaseView);

 public:
  void Setup(const GachaDTO& gacha, const UserDTO& user, const Shared<Sprite>& itemIcon, int ticketValue);
  void UpdatePulseGemText(const UserDTO& user);
  void FadeIn();
  /// None without a canvas group.
  Tween FadeOut();
  void SetAlpha(float alpha);
  void Show() { SetActive(true); }
  void Hide() { SetActive(false); }
  Ref<engine::CanvasGroup> CanvasGroup();

 private:
  void SetValueText(const std::string& code, const UserDTO& user, int ticketValue);
  void SetEndTime(const GachaDTO& gacha);

  Ref<engine::CanvasGroup> m_canvasGroup;
  Ref<Text> m_explainText;
  Ref<Image> m_itemIcon;
  Ref<Image> m_pulseGemBGImage;
  Ref<Image> m_pointBGImage;
  Ref<Image> m_ticketBGImage;
  Ref<Text> m_freePulseGemValueText;
  Ref<Text> m_paidPulseGemValueText;
  Ref<Text> m_pointValueText;
  Ref<Text> m_ticketValueText;
  Ref<Text> m_freePulseGemHeaderText;
  Ref<Text> m_paidPulseGemHeaderText;
  Ref<Text> m_pointHeaderText;
  Ref<Text> m_ticketHeaderText;
  /// The line with the end time, and its text.
  Ref<GameObject> m_timeLimitObject;
  Ref<Text> m_timeLimitText;
};

/// The bonus items that a draw gave.
class GachaGetOmakeDialog : public BaseDialog {
  COMPONENT(GachaGetOmakeDialog, BaseDialog);

 public:
  void Setup(std::vector<Shared<GachaOmakeDTO>> omakeItems, UIIconBuilder* iconBuilder, Action<> onClosedCallback);
  void Open(Action<> finish, bool resetScroll);
  void Open2Scroll(Action<> finish, bool resetScroll);
  const std::vector<Shared<GachaOmakeDTO>>& OmakeList() const { return m_omakeList; }
  const std::vector<Ref<GachaOmakeListContent>>& ContentsList() const { return m_contentsList; }

 private:
  Task CreateListContents(std::vector<Shared<GachaOmakeDTO>> items, UIIconBuilder* iconBuilder);

  Ref<GachaOmakeListContent> m_contentTemplate;
  Ref<Transform> m_contentsParent;
  Ref<Button> m_closeButton;
  Ref<Text> m_popupTitleText;
  Ref<ScrollRect2Button> m_omakeScrollView;
  std::vector<Shared<GachaOmakeDTO>> m_omakeList;
  std::vector<Ref<GachaOmakeListContent>> m_contentsList;
};

/// One row of the item list: an item that pays for the gacha, and how much of it the player holds.
class GachaItemListContent : public BaseView {
  COMPONENT(GachaItemListContent, BaseView);

 public:
  void Setup(const Shared<ItemMasterDTO>& itemMaster, int value, bool isPaid);

 private:
  Ref<Image> m_itemIcon;
  Ref<Text> m_itemName;
  Ref<Text> m_value;
  Shared<ItemMasterDTO> m_itemMaster;
};

/// What the player holds of every item that pays for the gacha shown.
class GachaItemListDialog : public BaseDialog {
  COMPONENT(GachaItemListDialog, BaseDialog);

 public:
  enum class Target { PRIMARY, SECONDARY };

  void Open(std::vector<Shared<GachaCourseDTO>> courses, Shared<UserDTO> user);
  int GetValue(const GachaCourseDTO& course, Target target) const;
  void CreateContent(const Shared<ItemMasterDTO>& itemMaster, int value, bool isPaid);

 private:
  Task CreateContents();

  Ref<ScrollView> m_scrollRect;
  Ref<Transform> m_contentBase;
  Ref<GachaItemListContent> m_contentPrefab;
  std::vector<Shared<GachaCourseDTO>> m_courses;
  Shared<UserDTO> m_user;
};

}  // namespace tunora
