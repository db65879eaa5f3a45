/*
 * Declares the scene that answers the pages' view events. Pages never touch the model directly:
 * their events reach the private methods here, which create, greet with and delete it.
 */
#pragma once

#include "scenes/ui_scene/ui_scene_base.h"

namespace tunora {

class CharacterMasterDTO;
class CostumeMasterDTO;
class LoginBonusDTO;
class LoginBonusListDTO;
class LoginBonusManager;
class UILive2DPlayer;

/// The scene that shows what this login has earned. It owns the character model that the pages ask for.
class LoginBonus : public UISceneBase {
  COMPONENT(LoginBonus, UISceneBase);

 private:
  Task Prepare() override;
  // Empty, so this hook changes no music; Prepare starts the scene's track itself.
  void UpdateBgm() override {}

  PackPaths CollectPacks() const;
  void AddSheetHandlers(const Shared<LoginBonusDTO>& sheet, float x, ViewEvent<> create, ViewEvent<> play,
                        ViewEvent<> remove);
  void AddBirthdayHandlers();

  void CreateLive2dModel(const CharacterMasterDTO& character, const CostumeMasterDTO& costume, float x, bool isHidden);
  void DeleteLive2dModel();
  Task Greet(std::string voiceCode, std::string costumeCode);
  void BirthdayPlayScript(const std::string& voiceCode, const std::string& costumeCode);
  void SkipFadeLive2d(const std::string& voiceCode, const std::string& costumeCode);

  Shared<LoginBonusListDTO> m_LoginBonusList;
  Ref<LoginBonusManager> m_manager;
  // Null while no character is on the stand. DeleteLive2dModel empties it, and a greeting in
  // progress keeps its own reference.
  Shared<UILive2DPlayer> m_LoginBonusLive2d;
};

}  // namespace tunora
