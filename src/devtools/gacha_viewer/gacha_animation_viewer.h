/*
 * Declares the list entry and the scene that fills three lists with it: gachas, choosable cards
 * and chosen cards. An entry knows only its code and the action for its press; the scene supplies
 * that action and keeps the selection in one GachaAnimViewerSetting. The references to images,
 * texts, buttons, templates and sprites are marked as required in the source file, so the layout
 * has to provide them.
 */
#pragma once

#include "devtools/gacha_viewer/gacha_anim_viewer_setting.h"
#include "scenes/ui_scene/ui_scene_base.h"

namespace engine {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace tunora {

class ItemsDTO;

/// One entry of the viewer's lists: a gacha or a card, by its code.
class GachaDebugListContent : public Component {
  COMPONENT(GachaDebugListContent, Component);

 public:
  /// The press gives the entry's code.
  void Setup(std::string id, Action<const std::string&> onClick);
  void SetCharaName(const std::string& name);
  // Used for card entries only; gacha entries keep the image of their template.
  void SetRarityImage(Shared<Sprite> sprite);
  void Show(bool active) { Owner().SetActive(active); }
  const std::string& ID() const { return m_id; }

 private:
  Ref<Image> m_rarityImage;
  Ref<Text> m_charaNameText;
  Ref<Button> m_button;
  // Handed by reference to the press action, so it has to stay unchanged while that action runs.
  std::string m_id;
};

/// Chooses a gacha and then up to ten cards for the preview of a draw, as GachaAnimViewerSetting holds them.
class GachaAnimationViewer : public UISceneBase {
  COMPONENT(GachaAnimationViewer, UISceneBase);

 public:
  const GachaAnimViewerSetting& Setting() const { return m_setting; }

  void SelectGachaCode(const std::string& code);
  void ToggleToSelectGachaGroup();
  void ToggleToSelectCardGroup();
  Shared<Sprite> GetRaritySprite(CardMasterDTO::RarityEnum rarity) const;
  void ClickSaveButton() {}

 protected:
  Task Prepare() override;
  void SceneIn() override;

 private:
  void RefreshSummary();
  Task ListGachas(Shared<ItemsDTO> tickets);
  void AddChoosableEntry(const Shared<CardMasterDTO>& card);
  void AddSelectedEntry(const Shared<CardMasterDTO>& card);
  // The part that both card lists share: clones, names, fills and shows an entry. The caller still
  // has to call Setup on the result, which gives it its press action.
  Ref<GachaDebugListContent> AddCardEntry(const Ref<GachaDebugListContent>& entryTemplate,
                                          const Ref<GameObject>& parent, const Shared<CardMasterDTO>& card);
  void OnBack();

  Ref<Text> m_highestRarityText;
  Ref<Text> m_selectedCountText;
  Ref<Button> m_saveButton;
  // Exactly one of these two groups is active once SceneIn has run; the Toggle methods always set
  // both.
  Ref<GameObject> m_selectGachaGroup;
  Ref<GameObject> m_selectCardGroup;
  Ref<GachaDebugListContent> m_selectCourseTemplate;
  Ref<GameObject> m_selectCourseListParent;
  Ref<GachaDebugListContent> m_allCardListTemplate;
  Ref<GameObject> m_allCardListParent;
  Ref<GachaDebugListContent> m_selectedListTemplate;
  Ref<GameObject> m_selectedListParent;
  Shared<Sprite> m_SSRSprite;
  Shared<Sprite> m_SRSprite;
  Shared<Sprite> m_RSprite;
  Shared<Sprite> m_NSprite;
  // The one record of what is chosen; the visible entries are only a view of it.
  GachaAnimViewerSetting m_setting;
};

}  // namespace tunora
