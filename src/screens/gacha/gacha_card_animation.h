#pragma once

#include "engine/animation/animator.h"
#include "scenes/view/base_view.h"
#include "screens/gacha/gacha_anim_params.h"

namespace engine {
class Image;
class ParticleSystem;
class Sprite;
}  // namespace engine

namespace tunora {

class CardVoiceDataContainer;

/// The second half of the draw show: reveals one card at a time, by a clip of its rarity. While the card's pictures
/// load, the clip and every effect stand still.
class GachaCardAnimation : public BaseView {
  COMPONENT(GachaCardAnimation, BaseView);

 public:
  static constexpr char N_ANIM_NAME[] = "N";
  static constexpr char R_ANIM_NAME[] = "R";
  static constexpr char SR_ANIM_NAME[] = "SR";
  static constexpr char SSR_ANIM_NAME[] = "SSR";

  struct SetupDataContainer {
    CardMasterDTO::RarityEnum Rarity = CardMasterDTO::RarityEnum::N;
    bool IsNew = false;
    Shared<IAssetsBinder> CardTexBinder;
    Shared<IAssetsBinder> QuoteTexBinder;
    GachaAnimParams* GachaAnimParams = nullptr;
  };

  Task Setup(Shared<IAssetsBinder> cardBinder, Shared<IAssetsBinder> quoteBinder, GachaAnimParams* params,
             Action<> onComplete, Action<> onSetupComplete, Action<> permissionToSkip, Action<> blockToSkip,
             Action<SE> playSE, Action<> onEndPlayVoice, Action<GachaAnimState> changeState, Action<> onPartChanged);
  void Play(float normalizedTime);
  void Pause(bool isPause);
  void InitAllCardSprites();
  void DisableQuoteImage();
  void Show();
  void Hide();
  void SetPlayVoiceCallback(Action<Shared<CardVoiceDataContainer>> callback) {
    m_playVoiceCallback = std::move(callback);
  }
  /// Loads an SSR card's voice, which its reveal waits for; a voice that cannot come holds the reveal still.
  using VoiceLoader = std::function<Task(Shared<CardVoiceDataContainer>)>;
  void SetVoiceLoader(VoiceLoader loader) { m_loadVoice = std::move(loader); }

  bool IsPausing() const { return m_isPausing; }
  CardMasterDTO::RarityEnum Mode() const { return m_mode; }
  const Ref<engine::Animator>& ClipAnimator() const { return m_animator; }
  /// Whether the NEW badge is on the screen, which it is only with the card.
  bool IsNewMarkShown() const;

  // Called by the clips.
  void WaitLoadComplete();
  void SSRShowFrameTiming() { SetFrame(); }
  void OnShowQuotePart();
  void OnPlayVoiceTiming();
  void SSRPause();
  void OnQuoteParticlesOffTiming();
  void OnShowCardPart() { ReportState(GachaAnimState::CARD); }
  void OnShowSSRCardPart() { ReportState(GachaAnimState::CARD_SSR); }
  void ShowNameImage();
  void ShowNewMark();
  void HideNewMark();
  void PlayGetSE();
  void PlaySE(std::string name);
  void OnCompleteCardAnimation();
  void OnPermissioningToSkip();
  void OnBlockingToSkip() {}
  void OnPartChanged();

 private:
  Task LoadCard();
  Task ReleaseUnusedAssets();
  void SetFrame();
  void ReportState(GachaAnimState state);
  void PlaySound(SE se);
  /// The quote effect of the card's feel colour only.
  void ShowByFeel(const Ref<GameObject>& red, const Ref<GameObject>& blue, const Ref<GameObject>& green);
  const GachaAnimParam* CurrentCard() const;

  Ref<engine::Animator> m_animator;
  SetupDataContainer m_setupContainer;
  Shared<CardVoiceDataContainer> m_voiceContainer;
  Action<> m_completeCardAnimation;
  Action<> m_permissionToSkipCallback;
  Action<> m_blockToSkipCallback;
  Action<Shared<CardVoiceDataContainer>> m_playVoiceCallback;
  VoiceLoader m_loadVoice;
  Action<SE> m_playSECallback;
  Action<> m_onEndPlayVoice;
  Action<GachaAnimState> m_changeStateCallback;
  Action<> m_onPartChanged;
  Ref<engine::Image> m_cardImages;
  std::vector<Ref<engine::Image>> m_cardNameImages;
  Ref<engine::Image> m_cardBGSprite;
  Ref<GameObject> m_newMarkParent;
  /// The card's frames by rarity (N, R, SR, SSR), each by feel (red, blue, green).
  std::vector<Shared<engine::Sprite>> m_frames;
  std::vector<Ref<engine::Image>> m_frameImages;
  Ref<engine::Image> m_quoteImage;
  Ref<GameObject> m_quoteBlurR, m_quoteBlurB, m_quoteBlurG;
  Ref<GameObject> m_quoteFogR, m_quoteFogB, m_quoteFogG;
  std::vector<Ref<engine::ParticleSystem>> m_particleSystems;
  bool m_isParticleListCollected = false;
  bool m_isPausing = false;
  CardMasterDTO::RarityEnum m_mode = CardMasterDTO::RarityEnum::N;
};

}  // namespace tunora
