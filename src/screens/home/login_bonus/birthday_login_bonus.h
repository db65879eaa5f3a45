#pragma once

#include "screens/events/birthday/birthday_decorations.h"
#include "screens/home/login_bonus/login_bonus_page.h"

namespace engine {
class ClipPlayer;
class Text;
}  // namespace engine

namespace tunora {

class BirthdayCharacterDTO;
class EffectAudioEvent;

/// What the two birthday pages share. One page shows all its characters in turn, and destroys itself after the last.
/// All its timing is in its clip; the character's model is the scene's, which view events ask for.
class BirthdayLoginBonusPage : public LoginBonusPage {
  COMPONENT(BirthdayLoginBonusPage, LoginBonusPage);

 public:
  // Both are called once for each character, in the same order. A school without a seal keeps the layout's pictures.
  void SetUp(Shared<BirthdayCharacterDTO> character, std::optional<RibbonSeal> ribbonSeal);
  void AddSprites(Shared<Sprite> dateSpr, Shared<Sprite> nameSpr);

  Ref<LoginBonusPage> Show() override;
  void Hide() override;
  Task LoginBonusAnimation() override;
  void SkipAnimation() override;

  // The clip's events.
  void FadeInLive2d();
  void EndCallback() { m_hasPlayedOut = true; }

 protected:
  struct Guest {
    Shared<BirthdayCharacterDTO> character;
    std::optional<RibbonSeal> ribbonSeal;
    Ref<GorgeousPresent> presents;
  };

  virtual BirthdayType TypeOf(const BirthdayCharacterDTO&) const { return BirthdayType::FIRST; }
  const Guest& CurrentGuest() const { return m_guests.at(m_PlayerCount); }

 private:
  Ref<Image> m_BirthdayDate;
  Ref<Image> m_BirthdayName;
  Ref<Text> m_CharaComment;
  Ref<Image> m_Seal;
  Ref<GorgeousPresent> m_Present;
  Ref<GameObject> m_PresentParent;
  Ref<ClipPlayer> m_Animation;
  std::vector<Guest> m_guests;
  /// The date and the name.
  std::vector<std::pair<Shared<Sprite>, Shared<Sprite>>> m_BirthdaySprites;
  size_t m_PlayerCount = 0;
  /// Whether the current character's clip has reached its end.
  bool m_hasPlayedOut = false;
  /// Whether the current character has been asked to appear.
  bool m_FadeInLive2D = false;
  std::string m_VoiceCode;
  std::string m_CostumeCode;
};

/// For characters without a birthday story.
class BirthdayNormalLoginBonus : public BirthdayLoginBonusPage {
  COMPONENT(BirthdayNormalLoginBonus, BirthdayLoginBonusPage);

 private:
  BirthdayType TypeOf(const BirthdayCharacterDTO& character) const override;
};

/// For characters with a birthday story: it comes wrapped in their school's ribbons.
class BirthdayGorgeousLoginBonus : public BirthdayLoginBonusPage {
  COMPONENT(BirthdayGorgeousLoginBonus, BirthdayLoginBonusPage);

 public:
  Ref<LoginBonusPage> Show() override;
  void Hide() override;
  void SkipAnimation() override;
  /// An event of the clip.
  void RibbonAnimation() { m_RibbonAnimation->Play(); }

 private:
  BirthdayType TypeOf(const BirthdayCharacterDTO& character) const override;
  Task SkipRibbon();

  Ref<tunora::RibbonAnimation> m_RibbonAnimation;
  Ref<ParticleSystem> m_SealParticle;
  Ref<GameObject> m_BitrhdayText;
  Ref<EffectAudioEvent> m_AudioEvent;
};

}  // namespace tunora
