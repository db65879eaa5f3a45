/*
 * Shows one song's jacket in the parade, or an empty frame when there is no song. AwakeSub records
 * the original colours of the buttons, icons and labels, and EnableButtons derives the normal or
 * dimmed look from that record. ChangeMusic and ShowFrame both end in EnableButtons, so the look
 * follows the current state.
 */
#include "screens/song_select/parade/music_select_parade_jacket_view.h"

#include "engine/animation/animator.h"
#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "records/music/music_dto.h"
#include "records/music/parade_music_dto.h"
#include "scenes/indicators/icon_image_table.h"
#include "screens/song_select/parade/parade_events.h"

namespace tunora {
namespace {

// Alpha is left alone, so a dimmed widget gets darker but not more transparent.
Color Dimmed(Color color, float factor) { return {color.r * factor, color.g * factor, color.b * factor, color.a}; }

}  // namespace

DESCRIBE(MusicSelectParadeJacketView) {
  REQUIRED_FIELDS(m_ClearParent, m_EmptyFrameTex, m_NewMark, m_ClearMarkAnimator);
  FIELDS(m_MusicButtonIcons, m_MusicButtonTexts);
  ACTIONS(OnParadeReward);
}

void MusicSelectParadeJacketView::AwakeSub() {
  // The colours must be recorded before the first EnableButtons, or dimmed ones would be taken for
  // the originals.
  Super::AwakeSub();
  for (const auto& button : m_musicButtons) {
    if (const auto picture = button->GetComponent<Image>()) m_ColorDic[picture.Get()] = {picture->Color(), {}};
  }
  for (const auto& icon : m_MusicButtonIcons) m_ColorDic[icon.Get()] = {icon->Color(), {}};
  for (const auto& label : m_MusicButtonTexts) {
    std::optional<Color> outline;
    // A label without an outline records none, and EnableButtons then leaves its outline colour
    // untouched.
    if (label->OutlineWidth() > 0) outline = label->OutlineColor();
    m_ColorDic[label.Get()] = {label->Color(), outline};
  }
}

void MusicSelectParadeJacketView::ChangeMusic(Shared<MusicDTO> music) {
  m_music = std::move(music);
  const bool hasMusic = static_cast<bool>(m_music);
  for (const auto& image : {m_scoreBoardImage, m_feelTypeImage, m_scoreRankImage, m_comboRankImage, m_clearRankImage}) {
    image->SetActive(hasMusic);
  }
  if (hasMusic) {
    ShowFeelAndRanks(*m_music);
    // Resized after ShowFeelAndRanks, once the rank images have the new song's sprites.
    for (const auto& rank : {m_scoreRankImage, m_comboRankImage, m_clearRankImage}) rank->SetNativeSize();
  } else {
    m_frameImage->SetSprite(m_EmptyFrameTex);
  }
  SetDefaultTransform();
  EnableButtons(hasMusic);
}

void MusicSelectParadeJacketView::ChangeMusic(Shared<MusicDTO> music, const Shared<ParadeMusicDTO>& paradeMusic) {
  ChangeMusic(std::move(music));
  SetClearMark(false);
  // Marks a song as new only when it is unlocked; without parade data the mark is hidden.
  m_NewMark->SetActive(paradeMusic && paradeMusic->IsUnlock() && paradeMusic->IsProfileNew());
}

void MusicSelectParadeJacketView::EnableButtons(bool isEnabled) {
  m_isButtonsEnabled = isEnabled;
  const float factor = isEnabled ? 1 : DisableColorRate;
  for (const auto& button : m_musicButtons) button->SetInteractable(isEnabled);
  for (const auto& [widget, recorded] : m_ColorDic) {
    // Computed from the recorded colour, not the current one, so repeated calls do not darken
    // further: at a rate of 0.5, a red of 0.8 stays at 0.4 instead of falling to 0.2.
    widget->SetColor(Dimmed(recorded.color, factor));
    if (!recorded.outline) continue;
    if (auto* label = dynamic_cast<Text*>(widget)) label->SetOutlineColor(Dimmed(*recorded.outline, factor));
  }
}

void MusicSelectParadeJacketView::ShowFrame() {
  Super::ShowFrame();
  // Applies the remembered state again after the base class has drawn the frame.
  EnableButtons(m_isButtonsEnabled);
}

void MusicSelectParadeJacketView::StartClearMarkAnimation() { m_ClearMarkAnimator->Play("ParadeClearMark"); }

void MusicSelectParadeJacketView::StartIdleAnimation() { m_ClearMarkAnimator->Play("Idle"); }

void MusicSelectParadeJacketView::SetClearMark(bool isShown) { m_ClearParent->SetActive(isShown); }

void MusicSelectParadeJacketView::OnParadeReward() { DispatchViewEvent(MusicSelectParadeEvent::ShowParadeReward); }

}  // namespace tunora
