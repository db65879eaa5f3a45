/*
 * Slides the jacket pictures between fixed places as the song wheel turns, and shows or hides the
 * frame round the middle one. The places are recorded once, at creation, and each move
 * interpolates between two neighbouring records, so that rounding never adds up. Whether the frame
 * is shown is kept in the active state of m_chibiCharaBase, on which ShowFrame and HideFrame
 * return early. Songs, textures, wheel positions and figures come in through the public methods,
 * and the buttons answer with view events.
 */
#include "screens/song_select/list/music_select_jacket_view.h"

#include "engine/animation/tweens.h"
#include "engine/graphics/canvas_group.h"
#include "engine/graphics/image.h"
#include "engine/graphics/raw_image.h"
#include "engine/widgets/button.h"
#include "presentation/chibi/chibi_chara_base.h"
#include "records/music/music_dto.h"
#include "scenes/indicators/get_up_icon_manager.h"
#include "scenes/indicators/icon_image_table.h"
#include "scenes/view/music_select_event.h"

namespace tunora {
namespace {

constexpr float FADE_SECONDS = 0.2f;
constexpr int FIGURES_PER_SWEEP = 5;
/// The one figure that wears its second face on this screen.
constexpr int SUB_HEAD_FIGURE = 107;

float GetEaseInOutValue(float rate) { return rate * rate * (3 - 2 * rate); }

}  // namespace

DESCRIBE(MusicSelectJacketView) {
  REQUIRED_FIELDS(m_chibiCharaBase, m_scoreBoardIcons, m_frameIcons, m_feelTypeIcons, m_rankIcons, m_frameImage,
                  m_feelTypeImage, m_scoreBoardImage, m_scoreRankImage, m_comboRankImage, m_clearRankImage);
  FIELDS(m_jacketImages, m_loadingJackets, m_musicButtons, m_GetUpIcon);
  ACTIONS(OnDetail, OnReward, OnRanking);
}

void MusicSelectJacketView::AwakeSub() {
  // One record per jacket image, in the same order. LerpImage uses the same index for
  // m_loadingJackets, so both lists have to match slot for slot.
  for (const auto& image : m_jacketImages) {
    const Transform& transform = image->GetTransform();
    m_baseTransforms.push_back({transform.AnchoredPosition(), transform.Size(), image->Alpha()});
  }
  m_canvasGroup = m_frameImage->GetComponent<CanvasGroup>();
}

void MusicSelectJacketView::OnDetail() { DispatchViewEvent(MusicSelectEvent::ShowDetail); }

void MusicSelectJacketView::OnReward() { DispatchViewEvent(MusicSelectEvent::ShowReward); }

void MusicSelectJacketView::OnRanking() { DispatchViewEvent(MusicSelectEvent::ShowRanking); }

void MusicSelectJacketView::SetWeekdayBonuses(const std::vector<int>& bonuses) {
  if (m_GetUpIcon) m_GetUpIcon->SetUp(bonuses);
}

void MusicSelectJacketView::ChangeMusic(Shared<MusicDTO> music) {
  m_music = std::move(music);
  // This also sets m_prevRate to 0. If the wheel is still turning, the next rate other than 0 then
  // counts as a new start and hides the frame again; with no song, a following rate of 0 does not
  // bring the frame back.
  SetDefaultTransform();
  if (!m_music) {
    ClearJacketTextures();
    return HideFrame();
  }
  ShowFeelAndRanks(*m_music);
  ShowFrame();
}

void MusicSelectJacketView::ShowFeelAndRanks(const MusicDTO& music) {
  m_scoreBoardIcons->SetToImage(m_scoreBoardImage, music.FeelType());
  m_frameIcons->SetToImage(m_frameImage, music.FeelType());
  m_feelTypeIcons->SetToImage(m_feelTypeImage, music.FeelType());
  m_rankIcons->SetToImage(m_scoreRankImage, music.ScoreRank());
  m_rankIcons->SetToImage(m_comboRankImage, music.ComboRank());
  m_rankIcons->SetToImage(m_clearRankImage, music.ClearRank());
}

// The jackets

void MusicSelectJacketView::SetJacketTexture(Shared<Texture> texture, int index, bool isLoadingView) {
  // Tested before the move below empties `texture`. SetImageActive comes last because it looks at
  // the texture that the image now holds.
  m_loadingJackets.at(index)->SetActive(isLoadingView && !texture);
  m_jacketImages.at(index)->SetTexture(std::move(texture));
  SetImageActive(index, true);
}

void MusicSelectJacketView::ClearJacketTextures() {
  for (int slot = 0; slot < std::ssize(m_jacketImages); ++slot) SetJacketTexture(nullptr, slot, false);
}

void MusicSelectJacketView::SetImageActive(size_t slot, bool isActive) {
  m_jacketImages[slot]->SetActive(isActive && m_jacketImages[slot]->Texture());
}

void MusicSelectJacketView::LerpImage(size_t slot, size_t towards, float rate) {
  const FrameTransform& from = m_baseTransforms[slot];
  const FrameTransform& to = m_baseTransforms[towards];
  // The placeholder travels with its picture, so either can be showing during a move; the alpha is
  // applied to the picture alone.
  for (Transform* transform : {&m_jacketImages[slot]->GetTransform(), &*m_loadingJackets[slot]}) {
    transform->SetAnchoredPosition(from.pos + (to.pos - from.pos) * rate);
    transform->SetSize(from.size + (to.size - from.size) * rate);
  }
  m_jacketImages[slot]->SetAlpha(std::lerp(from.alpha, to.alpha, rate));
  SetImageActive(slot, true);
}

void MusicSelectJacketView::SetDefaultTransform() {
  const size_t count = m_jacketImages.size();
  for (size_t slot = 0; slot < count; ++slot) {
    LerpImage(slot, slot, 0);
    // LerpImage switches the slot on, so the two ends are hidden after it. With five slots, 1 to 3
    // show at rest, while 0 and 4 are places to slide in from or out to.
    SetImageActive(slot, slot != 0 && slot != count - 1);
  }
  m_prevRate = 0;
}

void MusicSelectJacketView::SetJacketMovingRate(float rate) {
  if (rate != 0 && m_prevRate == 0) HideFrame();
  const size_t count = m_jacketImages.size();
  if (rate == 0 || count < 2) {
    // The wheel has come to rest and the frame is still hidden: the jackets go back to their own
    // slots before the frame returns.
    if (rate == 0 && m_prevRate != 0 && !m_chibiCharaBase->IsActiveSelf()) {
      SetDefaultTransform();
      ShowFrame();
    }
    m_prevRate = rate;
    return;
  }
  // For a rate of 0.25 this gives 0.0625 * 2.5 = 0.15625, so each jacket has gone about 16% of the
  // way to its neighbour. The sign is lost here, which does no harm, as m_prevRate is compared
  // with 0 and used as a distance.
  m_prevRate = GetEaseInOutValue(std::abs(rate));
  for (size_t slot = 0; slot + 1 < count; ++slot) {
    rate > 0 ? LerpImage(slot + 1, slot, m_prevRate) : LerpImage(slot, slot + 1, m_prevRate);
  }
  // The jacket at this end has no neighbour to move to, and another is moving onto its place.
  SetImageActive(rate > 0 ? 0 : count - 1, false);
}

// The frame

void MusicSelectJacketView::ShowFrame() {
  if (m_chibiCharaBase->IsActiveSelf()) return;
  SetCanvasGroupOpacity(1);
  ShowChibiChara();
  SetMusicButtonsEnabled(true);
}

void MusicSelectJacketView::HideFrame() {
  if (!m_chibiCharaBase->IsActiveSelf()) return;
  SetCanvasGroupOpacity(0);
  // The figure goes and the buttons lock at once, while the canvas group takes 0.2 seconds to
  // fade.
  m_chibiCharaBase->SetActive(false);
  SetMusicButtonsEnabled(false);
}

void MusicSelectJacketView::SetMusicButtonsEnabled(bool isEnabled) {
  for (const auto& button : m_musicButtons) button->SetInteractable(isEnabled);
}

void MusicSelectJacketView::SetCanvasGroupOpacity(float opacity) {
  // A show can follow a hide within the fade time; without this, two tweens would pull the same
  // opacity in different directions.
  Tweens::KillAll(m_canvasGroup);
  Tweens::Fade(m_canvasGroup, opacity, FADE_SECONDS);
}

void MusicSelectJacketView::SetParentFrameImage(const Ref<GameObject>& parent) {
  m_frameImage->Owner().SetParent(parent);
  m_frameImage->GetTransform().SetLocalPosition(Vec3(0));
}

// The figure

void MusicSelectJacketView::ShowChibiChara() {
  m_chibiCharaBase->SetActive(true);
  if (m_chibiChara) m_chibiChara->PlayAnimation(m_chibiCharaMotionName);
}

void MusicSelectJacketView::AddChibiCharacter(Ref<ChibiCharaBase> figure, std::string motionName) {
  // Runs before the check for none, so that passing no figure simply removes the present one.
  DeleteChibiCharacter();
  if (!figure) return;
  m_chibiChara = figure;
  m_chibiCharaMotionName = std::move(motionName);
  figure->Owner().SetParent(m_chibiCharaBase);
  figure->GetTransform().SetLocalPosition(Vec3(0));
  figure->SetActive(true);
  if (figure->ChibiCharaCode() == SUB_HEAD_FIGURE) figure->HeadObject()->SwitchSubCostume();
  figure->PlayAnimation(m_chibiCharaMotionName);
}

void MusicSelectJacketView::DeleteChibiCharacter() {
  if (!m_chibiChara) return;
  std::exchange(m_chibiChara, nullptr)->Owner().Destroy();
  UpdateDirtyCount();
}

void MusicSelectJacketView::UpdateDirtyCount() {
  // Runs 1, 2, 3, 4, 0, so that every fifth figure removed triggers a sweep of unused assets.
  // Calls that find no figure to delete do not count.
  m_dirtyCount = (m_dirtyCount + 1) % FIGURES_PER_SWEEP;
  if (m_dirtyCount == 0) UnloadUnusedAssets([] {});
}

}  // namespace tunora
