#pragma once

#include <map>

#include "engine/core/component.h"
#include "engine/core/record.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

namespace tunora {

class CampChibiChara;

/// The hand that holds a carried room figure by one of its parts, chosen by the figure's pick-up pose from a table
/// of patterns, and lets go when the figure is dropped.
class CampMasterHand : public Component {
  COMPONENT(CampMasterHand, Component);

 public:
  struct HandOffsetPattern {
    std::string m_PatternCode;
    /// The figure's point that the hand holds: "all", its body, or "head".
    std::string m_TargetPartsName;
    Vec3 m_Offset{};
    /// The picture is mirrored.
    bool m_IsLeftHand = false;
    RECORD_FIELDS(m_PatternCode, m_TargetPartsName, m_Offset, m_IsLeftHand)
  };
  struct CharaPickupParam {
    std::string m_CharaCode;
    std::string m_PatternCode;
    /// The first three parts of the character's own pick-up clip's name.
    std::string TargetAnimation;
    RECORD_FIELDS(m_CharaCode, m_PatternCode, TargetAnimation)
  };
  struct SchoolMemberParam {
    std::string m_SchoolName;
    std::vector<CharaPickupParam> m_Params;
    RECORD_FIELDS(m_SchoolName, m_Params)
  };

  static constexpr char COMMON[] = "common";

  /// `common`: the figure took the common pose, which every figure is held in alike.
  void StartPickup(const Ref<CampChibiChara>& figure, bool common);
  void EndPickup();
  bool IsShown() const;

 protected:
  void OnStart() override;
  void OnLateUpdate() override;

 private:
  void Show(bool show);
  Task HideLater();

  // Set by the layout.
  std::vector<Shared<engine::Sprite>> m_HandSprites;
  Ref<engine::SpriteRenderer> m_HandSprite;
  std::vector<HandOffsetPattern> m_HandOffsetPatterns;
  std::vector<SchoolMemberParam> m_HandOffsetParams;

  Ref<GameObject> m_Parent;
  Ref<GameObject> m_TargetParts;
  Vec3 m_HandOffset{};
  std::map<std::string, HandOffsetPattern> m_HandOffsetPatternsDict;
  std::map<std::string, HandOffsetPattern> m_HandOffsetParamsDict;
  int m_HideGeneration = 0;
};

}  // namespace tunora
