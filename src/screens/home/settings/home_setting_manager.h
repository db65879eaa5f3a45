#pragma once

#include "scenes/ui_scene/ui_base_page.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace tunora {

class BgImageMasterDTO;
class CharacterDTO;
class HomeBgSelect;
class HomeCharacterSelect;
class HomeCostumeSelect;
class HomeDTO;
class Slide;

/// One of the two places for a character: who is chosen for it, and the icons that show them and their costume.
class HomeSettingSlot : public UIBasePage {
  COMPONENT(HomeSettingSlot, UIBasePage);

 public:
  /// What the server has. None is an empty slot.
  void SetOrigin(const Shared<CharacterDTO>& character);
  const Shared<CharacterDTO>& Character() const { return m_SelectCharacter; }
  void SetCharacter(Shared<CharacterDTO> character) { m_SelectCharacter = std::move(character); }
  /// Both are "" for an empty slot.
  std::string CharacterCode() const;
  std::string CostumeCode() const;
  bool IsChanged() const { return CharacterCode() != m_OriginCharacterCode || CostumeCode() != m_OriginCostumeCode; }

  /// The icons' packs must be loaded.
  void SetIcon();
  void SetRemovable(bool isRemovable);

 private:
  Ref<GameObject> m_CharaIconEmpty;
  Ref<GameObject> m_CharaIcon;
  Ref<GameObject> m_CostumeIcon;
  Ref<Text> m_Name;
  Ref<Button> m_CostumeButton;
  Ref<Button> m_RemoveButton;

  Shared<CharacterDTO> m_SelectCharacter;
  // Codes, since choosing a costume changes the player's own record of the character at once.
  std::string m_OriginCharacterCode;
  std::string m_OriginCostumeCode;
};

/// The home settings' page: the working copy of the choice, which reaches the server only when the player decides.
class HomeSettingManager : public UIBasePage {
  COMPONENT(HomeSettingManager, UIBasePage);

 public:
  void SetData(Shared<HomeDTO> home);
  /// Offers to save any changes, and then raises the message.
  void onReturn(ViewEvent<> message);
  /// Has the costume and background lists built anew when they next open.
  void Open();

  // `num` is 0 for the first slot and 1 for the second.
  void onCharacter(int num);
  void onNotCharacter(int num);
  void onCostume1() { OpenCostumes(0); }
  void onCostume2() { OpenCostumes(1); }
  void onChangeBgImage();
  void onDecision();

 private:
  void OnEnable() override;
  const Shared<BgImageMasterDTO>& ChosenBackground() const;
  bool Change() const;
  Task SaveAndRaise(ViewEvent<> message);
  void OnCharacterChange(int num, const Shared<CharacterDTO>& character);
  void OnBgChange();
  void OpenCostumes(int num);
  void OpenBackgrounds();
  void SetIcon();
  void SetThumbnail();

  Ref<HomeCharacterSelect> m_HomeCharacterSelect;
  Ref<HomeCostumeSelect> m_HomeCostumeSelect;
  Ref<HomeBgSelect> m_HomeBgSelect;
  Ref<Slide> m_Slide;
  std::vector<Ref<HomeSettingSlot>> m_Slots;
  Ref<GameObject> m_BgThumbnail;
  Ref<Text> m_BgName;
  Shared<HomeDTO> m_HomeDTO;
};

}  // namespace tunora
