#pragma once

#include "scenes/view/base_view.h"

namespace engine {
class Animator;
class Image;
class ParticleSystem;
class Sprite;
}  // namespace engine

namespace tunora {

class CharacterMasterDTO;
class EventMasterDTO;

/// The names of the valentine event's chibi pictures, one pack for each character.
struct EventValentineChibiCharaAsset {
  static constexpr char ChibiCharaAssetPath[] = "contents/chibichara/valentine2019";

  static std::string ChibiCharaAssetBundleName(const std::string& characterMasterCode);
  static std::string GetChibiCharaTextureName(const std::string& characterMasterCode);
};

/// The valentine detail's chocolate: the days left, the chocolate of the character's grade, the character's picture,
/// and the sparkle of making it.
class ChocolateMaking : public BaseView {
  COMPONENT(ChocolateMaking, BaseView);

 public:
  static constexpr char EFFECT_PATH[] = "Animation/effect/ef_choco";

  void Setup(int remainDays, int chocolateGrade, const CharacterMasterDTO& characterMaster,
             const EventMasterDTO& eventMaster);
  /// No day picture for a count beyond the pictures; a negative count shows the first.
  void UpdateRemainDays(int remainDays);
  /// A grade beyond the last shows the last; an empty picture number hides the chocolate.
  void UpdateChocolateGrade(int grade, const EventMasterDTO& eventMaster);
  void PlayMaikingEffect();
  void StopMaikingEffect();

 private:
  Ref<Image> m_DayImage;
  std::vector<Shared<Sprite>> m_DayImages;
  Ref<Image> m_ChocolateImage;
  std::vector<std::string> m_ChocolateGradeImages;
  Ref<Image> m_CharacterImage;
  Ref<GameObject> m_EffectParent;
  Ref<GameObject> m_MaikingEffectPrefab;
  std::string m_PointUpSECode;
  Ref<ParticleSystem> m_Particle;
};

/// The chocolate of a higher grade, shown over the page; it hides itself when its animation has played.
class ChocolateGradeup : public BaseView {
  COMPONENT(ChocolateGradeup, BaseView);

 public:
  /// Ends once the animation has played and the chocolate is hidden, or at once when it has no animation.
  Task Play(int grade);

 private:
  Ref<GameObject> m_Canvas;
  Ref<GameObject> m_GradeupPrefab;
  std::vector<std::string> m_AnimationNames;
  Ref<Animator> m_Animator;
};

}  // namespace tunora
