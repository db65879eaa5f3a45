/*
 * Runs the birthday pages of the login bonus, one guest at a time. SetUp and AddSprites fill two
 * parallel lists, and m_PlayerCount picks the current entry in both. Show fills the layout and
 * starts the clip, whose events bring in the character; SkipAnimation makes up for events the clip
 * did not reach. Hide clears up after the guest and moves the count on, so each Show needs its
 * Hide before the next one.
 */
#include "screens/home/login_bonus/birthday_login_bonus.h"

#include "engine/animation/clip_player.h"
#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "presentation/audio/effect_audio_event.h"
#include "records/birthday/birthday_character_dto.h"
#include "records/costume/costume_master_dto.h"
#include "records/system/voice_master_dto.h"

namespace tunora {

DESCRIBE(BirthdayLoginBonusPage) {
  REQUIRED_FIELDS(m_BirthdayDate, m_BirthdayName, m_CharaComment, m_Seal, m_Present, m_PresentParent, m_Animation);
  ACTIONS(FadeInLive2d, EndCallback);
}

void BirthdayLoginBonusPage::SetUp(Shared<BirthdayCharacterDTO> character, std::optional<RibbonSeal> ribbonSeal) {
  const auto presents = Clone(m_Present, m_PresentParent);
  // TypeOf is virtual, so the derived page decides how the presents look. The character has to be
  // read here, before the next line moves it into the list.
  presents->SetUp(TypeOf(*character));
  m_guests.push_back({std::move(character), std::move(ribbonSeal), presents});
}

void BirthdayLoginBonusPage::AddSprites(Shared<Sprite> dateSpr, Shared<Sprite> nameSpr) {
  m_BirthdaySprites.emplace_back(std::move(dateSpr), std::move(nameSpr));
}

Ref<LoginBonusPage> BirthdayLoginBonusPage::Show() {
  const Guest& guest = CurrentGuest();
  DispatchViewEvent(LoginBonusEvent::CreateBirthdayLive2d, guest.character);
  guest.presents->SetActive(true);

  // A character without a voice gets empty words and an empty code. Both codes are stored before
  // the clip starts, because its FadeInLive2d event sends them on.
  const auto& voice = guest.character->VoiceMaster();
  m_CharaComment->SetText(voice ? voice->Words() : "");
  m_VoiceCode = voice ? voice->FileName() : "";
  m_CostumeCode = guest.character->CostumeMaster()->Code();
  if (guest.ribbonSeal) m_Seal->SetSprite(guest.ribbonSeal->m_Seal);
  m_BirthdayDate->SetSprite(m_BirthdaySprites.at(m_PlayerCount).first);
  m_BirthdayName->SetSprite(m_BirthdaySprites.at(m_PlayerCount).second);

  Super::Show();
  m_Animation->PlayDefault();
  return this;
}

Task BirthdayLoginBonusPage::LoginBonusAnimation() {
  m_InAnimation = true;
  // It has been running since Show, behind the scene's fade; one that has played out is not played again.
  if (!m_hasPlayedOut && !m_Animation->IsPlaying()) m_Animation->PlayDefault();
  co_await m_Animation->Finished();
  m_InAnimation = false;
}

void BirthdayLoginBonusPage::FadeInLive2d() {
  m_FadeInLive2D = true;
  DispatchViewEvent(LoginBonusEvent::BirthdayPlayScript, m_VoiceCode, m_CostumeCode);
}

void BirthdayLoginBonusPage::SkipAnimation() {
  m_InAnimation = false;
  // The clip does not raise the events that it jumps over.
  if (!m_FadeInLive2D) DispatchViewEvent(LoginBonusEvent::SkipFadeLive2d, m_VoiceCode, m_CostumeCode);
  m_Animation->SkipToEnd(m_Animation->DefaultClipName());
}

void BirthdayLoginBonusPage::Hide() {
  DispatchViewEvent(LoginBonusEvent::DeleteBirthdayLive2d);
  CurrentGuest().presents->SetActive(false);
  // The next guest uses the same clip and flags, so they go back to their starting state. A
  // leftover m_FadeInLive2D would keep SkipAnimation from asking for the next model.
  m_Animation->SetTime(m_Animation->DefaultClipName(), 0);
  m_hasPlayedOut = false;
  m_FadeInLive2D = false;
  // With two guests, the first Hide makes the count 1 and only hides the page; the second makes it
  // 2 and destroys the page's object.
  if (++m_PlayerCount == m_guests.size()) return Owner().Destroy();
  Super::Hide();
}

DESCRIBE(BirthdayNormalLoginBonus) {}

BirthdayType BirthdayNormalLoginBonus::TypeOf(const BirthdayCharacterDTO& character) const {
  return character.BirthdayRoomMaster() ? BirthdayType::NORMAL : BirthdayType::FIRST;
}

DESCRIBE(BirthdayGorgeousLoginBonus) {
  REQUIRED_FIELDS(m_RibbonAnimation, m_SealParticle, m_BitrhdayText);
  FIELDS(m_AudioEvent);
  ACTIONS(RibbonAnimation);
}

BirthdayType BirthdayGorgeousLoginBonus::TypeOf(const BirthdayCharacterDTO& character) const {
  return character.UnreadStory() ? BirthdayType::STORY : BirthdayType::NORMAL;
}

Ref<LoginBonusPage> BirthdayGorgeousLoginBonus::Show() {
  m_BitrhdayText->SetActive(CurrentGuest().presents->TextFlag());
  // The ribbon is dressed before the base Show, because that starts the clip whose event plays it.
  m_RibbonAnimation->ShowWhiteRibbon(true);
  if (const auto& seal = CurrentGuest().ribbonSeal) {
    m_RibbonAnimation->SetRibbonImage(*seal);
    const auto& gradients = seal->m_Gradiations;
    // The particles need two colours; with fewer they keep the start colour they have.
    if (gradients.size() >= 2) m_SealParticle->SetStartColor(gradients[0], gradients[1]);
  }
  return Super::Show();
}

void BirthdayGorgeousLoginBonus::SkipAnimation() {
  Super::SkipAnimation();
  StartTask(SkipRibbon());
}

Task BirthdayGorgeousLoginBonus::SkipRibbon() {
  // If the ribbon is not playing, it is started here so that Skip has something to finish.
  if (!m_RibbonAnimation->IsPlaying()) {
    RibbonAnimation();
    co_await NextFrame{};  // by then the ribbon's sound has started
    if (m_AudioEvent) m_AudioEvent->StopSe();
  }
  m_RibbonAnimation->Skip();
}

void BirthdayGorgeousLoginBonus::Hide() {
  // This comes before the base Hide, which destroys the page's object after the last guest.
  m_RibbonAnimation->Reset();
  Super::Hide();
}

}  // namespace tunora
