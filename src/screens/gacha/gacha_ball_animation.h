#pragma once

#include "engine/animation/animator.h"
#include "presentation/audio/se.h"
#include "screens/gacha/gacha_anim_params.h"
#include "screens/gacha/gacha_tennis_ball.h"

namespace engine {
class Image;
}

namespace tunora {

/// The first half of the draw show: the tap prompt, the toss, the net and the can. Its two clips call the operations
/// below at their points; the show drives it and hears back through the callbacks of Setup.
class GachaBallAnimation : public Component {
  COMPONENT(GachaBallAnimation, Component);

 public:
  static constexpr char SINGLE_ANIM_NAME[] = "gacha_single";
  static constexpr char DECUPLE_ANIM_NAME[] = "gacha_decuple";
  /// Where the tap-wait loop starts again.
  static constexpr float TAP_LOOP_FRAME = 0.09f;  // a fraction of the animation's length
  /// As a fraction of the animation's length.
  static constexpr float CAN_FRAME = 0.83f;
  static constexpr char DRAW_BGM[] = "bgm_32_0001_0023";

  using BALL_COLOR = GachaTennisBall::BALL_COLOR;

  static BALL_COLOR ColorOf(const GachaAnimParam& card);

  /// With no parameters only the state and part callbacks are kept.
  void Setup(GachaAnimParams* params, Action<> onComplete, Action<> permissionToSkip, Action<> blockToSkip,
             Action<SE> playSE, Action<std::string> playBGM, Action<GachaAnimState> changeState,
             Action<> onPartChanged);
  void Play(float normalizedTime);
  void Tap();
  /// After the show has jumped to that phase.
  void SkipAnimation(GachaAnimState state);
  void Show() { SetActive(true); }
  void Hide() { SetActive(false); }
  void HideTapImage();

  bool IsWaitTapLoop() const { return m_isWaitTapLoop; }
  bool IsTapImageShown() const;
  const Ref<engine::Animator>& ClipAnimator() const { return m_animator; }

  // Called by the clips.
  void InitializeDecupleAnimation();
  void ShowTapImage();
  void OnCheckTapped();
  void On1stEffect();
  void On2ndEffect();
  void OnChangeNetBallsColor();
  void ShowDecupleAnimationBalls() { SetNetBallsActive(true); }
  void HideDecupleAnimationBalls() { SetNetBallsActive(false); }
  void HideDecupleAnimationBallEffects();
  void On3rdEffect();
  void PlayOnCanFrame() { Play(CAN_FRAME); }
  void PlaySE(std::string name);
  void OnPartChanged();
  void OnCompleteBallAnimation();
  void CompleteBallAnimation() { OnCompleteBallAnimation(); }
  void OnPermissionToSkip() {}
  void OnBlockToSkip() {}
  void Skip() {}

 private:
  bool IsSingle() const { return !m_gachaAnimParams || m_gachaAnimParams->AnimType == 1; }
  int Count() const { return m_gachaAnimParams ? m_gachaAnimParams->AnimType : 0; }
  void SetNetBallsActive(bool isActive);
  void SetNetBallEffectsActive(bool isActive);
  Task ChangeNetBallsColor();
  void ReportState(GachaAnimState state);
  /// The balls name their sounds by number.
  Action<int> SoundById() const;

  Ref<engine::Animator> m_animator;
  Ref<GachaTennisBall> m_singleMainBall;
  Ref<GachaTennisBall> m_decupleMainBall;
  std::vector<Ref<GachaTennisBall>> m_decupleNetBalls;
  std::vector<Ref<GameObject>> m_decupleBallEffects;
  Ref<GameObject> m_single1stNormalEffect;
  Ref<GameObject> m_single1stNormalBallEffect;
  Ref<GameObject> m_single1stSilverEffect;
  Ref<GameObject> m_single1stSilverBallEffect;
  Ref<GameObject> m_single1stGoldEffect;
  Ref<GameObject> m_single1stGoldBallEffect;
  Ref<GameObject> m_decuple1stNormalEffect;
  Ref<GameObject> m_decuple1stNormalBallEffect;
  Ref<GameObject> m_decuple1stSilverEffect;
  Ref<GameObject> m_decuple1stSilverBallEffect;
  Ref<GameObject> m_decuple1stGoldEffect;
  Ref<GameObject> m_decuple1stGoldBallEffect;
  Ref<GameObject> m_singleNormalNetEffect;
  Ref<GameObject> m_singleSilverNetEffect;
  Ref<GameObject> m_singleGoldNetEffect;
  Ref<GameObject> m_decupleNormalNetEffect;
  Ref<GameObject> m_decupleSilverNetEffect;
  Ref<GameObject> m_decupleGoldNetEffect;
  Ref<GameObject> m_single3rdNormalEffect;
  Ref<GameObject> m_single3rdSilverEffect;
  Ref<GameObject> m_single3rdGoldEffect;
  Ref<GameObject> m_decuple3rdNormalEffect;
  Ref<GameObject> m_decuple3rdSilverEffect;
  Ref<GameObject> m_decuple3rdGoldEffect;
  Ref<GameObject> m_singleNormalCan;
  Ref<GameObject> m_singleGoldCan;
  Ref<GameObject> m_decupleNormalCan;
  Ref<GameObject> m_decupleGoldCan;
  Ref<engine::Image> m_tapmeImage;
  bool m_isTapImageFading = false;

  GachaAnimParams* m_gachaAnimParams = nullptr;
  Action<> m_permissionToSkipCallback;
  Action<> m_completeBallAnimCallback;
  Action<SE> m_playSECallback;
  Action<std::string> m_playBGMCallback;
  Action<GachaAnimState> m_changeStateCallback;
  Action<> m_onPartChanged;
  bool m_isWaitTapLoop = false;
};

}  // namespace tunora
