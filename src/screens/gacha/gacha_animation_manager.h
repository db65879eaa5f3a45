#pragma once

#include <memory>

#include "scenes/view/base_view.h"
#include "screens/gacha/gacha_ball_animation.h"
#include "screens/gacha/gacha_card_animation.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace tunora {

class CardAnimationContentsDataContainer;
class GameAudioManager;
class GachaResultDTO;
class SystemSettingDTO;

/// The show of a draw: a tap, the toss, the net and the can, and then each drawn card in turn. It owns the phases, the
/// cursor over the cards, what a tap does, and skip-all; the ball and the card players do the rest.
class GachaAnimationManager : public BaseView {
  COMPONENT(GachaAnimationManager, BaseView);

 public:
  using AnimState = GachaAnimState;

  /// Seconds after a skip before the next one counts.
  static constexpr float SKIP_INTERVAL = 0.55f;
  /// Where a skip resumes, as a fraction of the animation's length.
  static constexpr float ANIMATION_NET_FRAME = 0.58f;
  static constexpr float ANIMATION_CAN_FRAME = 0.83f;
  static constexpr float BALL_ANIM_SKIPED_FRAME = ANIMATION_CAN_FRAME;
  static constexpr float ANIMATION_SSR_CARD_FRAME = 0.708f;  // a fraction of the animation's length
  static constexpr float CARD_SKIP_TO_SHOW_CARD = ANIMATION_SSR_CARD_FRAME;
  /// After a card's voice, before the card shows.
  static constexpr float VOICE_SKIP_DELAY = 4;  // seconds

  /// Opens the packs of the drawn cards' pictures, which the scene keeps for the show.
  using PicturesLoad = std::function<Task(std::vector<std::string> packs)>;

  /// The show begins once the pictures are open.
  virtual void Setup(const Shared<SystemSettingDTO>& setting, Shared<IAssetsBinder> cardTexBinder,
                     Shared<IAssetsBinder> quoteTexBinder, const Shared<GachaResultDTO>& result, Action<> onShow,
                     Action<> onEnd, GachaCardAnimation::VoiceLoader loadVoice, PicturesLoad loadPictures);
  void TrySkip();
  void AnimationSkipToResult();
  void GotoResultPage();
  void Show();
  void Hide();
  void ChangeAnimationState(AnimState state);
  void PlaySE(SE se);
  void PlayBGM(const std::string& name);
  void OnPartChanged() { m_isPartChanged = true; }
  void OnPermissioningToSkip() {}
  void OnBlockingToSkip() {}

  AnimState CurrentState() const { return m_currentAnimState; }
  bool IsCanSkip() const { return m_isCanSkip; }
  bool IsPartChanged() const { return m_isPartChanged; }
  bool IsSkipping() const { return m_isSkipping; }
  /// From the moment that the show hands over to the result, once.
  bool IsEnded() const { return m_isEnded; }
  const GachaAnimParams* AnimationParams() const { return m_animationParams.get(); }
  const Ref<GachaBallAnimation>& BallAnimation() const { return m_ballAnimation; }
  const Ref<GachaCardAnimation>& CardAnimation() const { return m_cardAnimation; }

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  Task LoadPicturesThenShow(PicturesLoad loadPictures, Shared<GachaResultDTO> result);
  void OnPicturesLoaded(const Shared<GachaResultDTO>& result);
  Task SkipAtEndOfFrame();
  void SetupBall();
  void AnimationSkip();
  void NextAnimation();
  Task StartCardAnimation();
  Task DelayedSkip(float seconds);
  void SetSkipAllShown(bool isShown);
  void ApplyState(AnimState state);
  bool IsCurrentSSR() const;
  void EndShow();

  Ref<engine::Button> m_allSkipButton;
  Ref<engine::Image> m_cardBG;
  Ref<GachaBallAnimation> m_ballAnimation;
  Ref<GachaCardAnimation> m_cardAnimation;
  Shared<IAssetsBinder> m_cardTexBinder;
  Shared<IAssetsBinder> m_quoteTexBinder;
  AnimState m_currentAnimState = AnimState::STOP;
  Action<> m_onShowCallback;
  Ref<GameAudioManager> m_soundPlayer;
  std::unique_ptr<GachaAnimParams> m_animationParams;
  Action<> m_onEndCallback;
  Action<Shared<CardVoiceDataContainer>> m_playVoiceCallback;
  GachaCardAnimation::VoiceLoader m_loadVoice;
  Action<> m_onEndPlayVoice;
  float m_skipIntervalTimer = 0;
  bool m_isSkipAnimation = false;
  bool m_isFirstAllSkipCheckCycle = true;
  bool m_isCanSkip = false;
  bool m_isPartChanged = false;
  bool m_isSkipping = false;
  bool m_isEnded = false;
  TaskHandle m_cardStartTask;
  TaskHandle m_delayedSkipTask;
};

}  // namespace tunora
