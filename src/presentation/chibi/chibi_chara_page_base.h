#pragma once

#include "presentation/chibi/chibi_figure_order.h"
#include "scenes/ui_scene/ui_base_page.h"

namespace tunora {

class CharacterMasterDTO;
class ChibiCharaBase;
class CostumeDetailMasterDTO;

/// A page of a ChibiCharaSceneBase with a place for one figure and its shadow.
class ChibiCharaPageBase : public UIBasePage {
  COMPONENT(ChibiCharaPageBase, UIBasePage);

 public:
  /// `animationNames` are the states to play, by motion kind. Each base motion code gives the clip of one state: the
  /// character's own for that room action, or else the default.
  virtual void PrepareChibi(const std::string& characterMasterCode, float scale, const std::string& animatorName,
                            const std::vector<std::string>& animationNames,
                            const std::vector<std::string>& baseMotionCodes, const std::string& defaultMotionName);
  /// The scene's build of the figures that the page asks for. Set it before the page starts.
  void SetFigureBuild(ChibiFigureBuild build) { m_buildFigure = std::move(build); }
  /// Removes the figure at once, and asks the scene for the new one.
  void CreateChibi(Shared<CharacterMasterDTO> character, Shared<CostumeDetailMasterDTO> costume);
  void AddChibiCharacter(Ref<ChibiCharaBase> figure);
  void PlayChibiChara(int motionKind);
  void DeleteChibiCharacter();
  /// Shows or hides the figure with its shadow.
  void SetShawStatus(bool isShown);

 protected:
  Task ShowFigure(ChibiFigureOrder order);

  Ref<GameObject> m_ChibiCharaShadow;
  Ref<GameObject> m_ChibiCharaParent;
  std::vector<std::string> m_ChibiCharaMotionNames;
  Ref<ChibiCharaBase> m_ChibiCharaBase;
  std::string m_AnimatorName;
  std::vector<std::string> m_AnimationNames;
  std::vector<std::string> m_BaseMotionCodes;
  float m_Scale = 1;
  ChibiFigureBuild m_buildFigure;
};

}  // namespace tunora
