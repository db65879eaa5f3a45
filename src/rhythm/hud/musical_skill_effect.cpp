/*
 * Runs the skill cut-ins of a play, one panel per card slot. Each panel is given its picture and
 * name first and stays hidden until its turn. A request marks its panel as playing, waits for the
 * others that are marked, and then starts a tween sequence that ends by hiding the panel. A
 * special blow stops new requests and cuts short a panel that is holding.
 */
#include "rhythm/hud/musical_skill_effect.h"

#include "engine/animation/tweens.h"
#include "engine/core/transform.h"
#include "rhythm/play/musical.h"
#include "rhythm/stage/musical_background.h"

namespace tunora {
namespace {

/// Where the panel stands once in and where it goes, in its parent's pixels.
constexpr float SHOWN_X = -405;
constexpr float GONE_Y = 450;
constexpr Vec2 CHARA_START{10, 0};
constexpr float SLIDE_SECONDS = 0.2f;
constexpr float HOLD_SECONDS = 1;
constexpr float PICTURE_FADE_SECONDS = 0.5f;
constexpr float FADE_OUT_SECONDS = 0.3f;

bool IsSpecialBlowPlaying() { return Musical::SI()->BG()->IsSpecialBlowPlaying(); }

}  // namespace

DESCRIBE(MusicalSkillCutIn) { REQUIRED_FIELDS(m_cutinGroup, m_charaObj, m_cardImage, m_textBoardText); }

void MusicalSkillCutIn::init(const Shared<Sprite>& picture, const std::string& name) {
  m_cardImage->SetSprite(picture);
  m_cardImage->SetEnabled(static_cast<bool>(picture));
  m_textBoardText->SetText(name);
  Hide();
}

void MusicalSkillCutIn::Play() {
  m_sequence.Kill();
  m_isPlaying = true;
  SetActive(true);
  // A finished run leaves the panel moved away and the picture transparent, and a fade-out leaves
  // the group transparent, so each of these is reset before the new sequence.
  GetTransform().SetLocalPosition(Vec2(0));
  m_charaObj->SetLocalPosition(CHARA_START);
  m_cardImage->SetColor(Color::WHITE);
  m_cutinGroup->SetAlpha(1);
  m_sequence =
      Sequence(this)
          .Append(Tweens::MoveX(GetTransform(), SHOWN_X, SLIDE_SECONDS))
          .Append(
              Tweens::MoveX(*m_charaObj, 0, HOLD_SECONDS).OnUpdate(Bind(this, &MusicalSkillCutIn::YieldToSpecialBlow)))
          .Append(Tweens::MoveY(GetTransform(), GONE_Y, SLIDE_SECONDS))
          .Join(Tweens::Fade(m_cardImage, 0, PICTURE_FADE_SECONDS))
          .OnComplete(Bind(this, &MusicalSkillCutIn::Hide));
}

void MusicalSkillCutIn::YieldToSpecialBlow() {
  if (IsSpecialBlowPlaying()) FadeOutCutIn();
}

void MusicalSkillCutIn::FadeOutCutIn() {
  // The slide sequence must stop first, or it would go on moving the panel during the fade.
  m_sequence.Kill();
  m_sequence = Tweens::Fade(m_cutinGroup, 0, FADE_OUT_SECONDS).OnComplete(Bind(this, &MusicalSkillCutIn::Hide));
}

void MusicalSkillCutIn::Hide() {
  m_isPlaying = false;
  SetActive(false);
}

DESCRIBE(MusicalSkillEffect) { REQUIRED_FIELDS(m_cutin); }

void MusicalSkillEffect::init(const Shared<Sprite>& picture, const std::string& name, int slot) {
  m_cutin.at(slot)->init(picture, name);
}

// The strings are taken by value because the coroutine still needs them after its wait, when the
// caller's own may be gone.
Task MusicalSkillEffect::Play(int num, std::string voiceCode, std::string voiceCue) {
  if (IsSpecialBlowPlaying() || !Musical::SI()->Param()->GameSetting().ShouldShowSkillEffect()) co_return;
  const Ref<MusicalSkillCutIn> cutIn = m_cutin.at(num + 1);
  // Each other cut-in that shows or waits adds a second: three requested together on an idle board
  // start after 0, 1 and 2 seconds.
  const auto ahead =
      std::ranges::count_if(m_cutin, [&](const auto& other) { return other != cutIn && other->IsPlaying(); });
  // Marked before the wait, so that requests made meanwhile count this one as well.
  cutIn->SetIsPlaying(true);
  co_await Seconds{static_cast<float>(ahead)};
  cutIn->Play();
  if (!voiceCue.empty() && !IsPlayingVoice()) PlayVoice(voiceCode, voiceCue);
}

}  // namespace tunora
