#pragma once

#include "engine/animation/animator.h"
#include "rhythm/stage/anime_type.h"
#include "rhythm/stage/motion_table.h"

namespace tunora {

/// On a figure of the play: moves it from scene to scene, and changes its motion.
class MusicalChibiCharaWrapper : public Component {
  COMPONENT(MusicalChibiCharaWrapper, Component);

 public:
  void SetMotionTable(MotionTable table) { m_motionTable = std::move(table); }
  /// Shows the figure at the parent's origin.
  void Setup(const Ref<GameObject>& parent, float scale);
  /// Hides the figure and takes it out of its scene, so that it outlives that.
  void ReleaseAttach();

  /// Unless forced, a running loop is not restarted, and Stay does not cut a stroke short.
  void ChangeMotion(AnimeType type, float startTime, bool isForce);

 protected:
  void OnEnable() override { m_lastAnimeType = AnimeType::Empty; }

 private:
  void PlayAnimWrap(const std::string& action, float time);

  AnimeType m_lastAnimeType = AnimeType::Empty;
  int m_lastFaceType = MotionData::NORMAL_FACE;
  MotionTable m_motionTable;
};

/// On the states that lead back to the stance: gives the body the racket and effects of that.
class MusicalAnimatorBehaviour : public StateBehaviour {
  COMPONENT(MusicalAnimatorBehaviour, StateBehaviour);

 public:
  void OnStateExit(Animator& animator) override;
};

}  // namespace tunora
