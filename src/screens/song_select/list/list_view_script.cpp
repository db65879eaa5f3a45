/*
 * Moves a wheel of songs by drag, coast, mouse wheel or arrows. Every movement goes through
 * UpdateItems, which gives the rows their songs, places and alpha around m_index and informs the
 * jacket view. Releasing a drag sets an inertia that OnUpdate wears down until MoveAdjust starts a
 * snap; the arrows start one directly. Only the end of a snap calls ChangeMusic, so songs that
 * merely pass the centre are not reported. Jackets come from a cache, and a missing one has its
 * pack requested once.
 */
#include "screens/song_select/list/list_view_script.h"

#include "engine/animation/tweens.h"
#include "engine/core/time.h"
#include "engine/graphics/canvas_group.h"
#include "engine/graphics/image.h"
#include "engine/graphics/raycast.h"
#include "records/music/music_dto.h"
#include "scenes/indicators/icon_image_table.h"
#include "scenes/lists/list_helpers.h"
#include "scenes/view/music_select_event.h"
#include "server/load/assets_binder.h"

namespace tunora {
namespace {

/// In pixels.
constexpr float CENTER_X = 15;
constexpr float OUTER_ROW_ALPHA = 0.67f;
constexpr float SLOWEST_COAST = 15;
constexpr float FOCUS_FADE_SECONDS = 0.2f;

}  // namespace

DESCRIBE(ListViewScript) {
  REQUIRED_FIELDS(m_content, m_itemPrefab, m_focusBg, m_focusBgTable, m_arrows, m_locker);
  ACTIONS(MoveUp, MoveDown);
}

void ListViewScript::OnStart() {
  m_locker->SetOnPointerDown(Bind(this, &ListViewScript::Stop));
  m_locker->SetActive(false);
}

void ListViewScript::Create(std::vector<Shared<MusicDTO>> musics, int index) {
  m_isSeEnable = false;
  m_musics = std::move(musics);
  // A movement that is under way would end on an index of the old list.
  m_movingSeconds.reset();
  SetInertiaY(0);
  SetActive(!m_musics.empty());
  for (const auto& item : std::exchange(m_items, {})) item->Owner().DestroyImmediate();
  if (m_musics.empty()) return;

  m_isMovable = m_musics.size() > 1;
  m_arrows->SetActive(m_isMovable);
  // The song counts as reported already, so ChangeMusic sends nothing if the wheel next comes to
  // rest on it again.
  m_targetIndex = m_selectedMusicIndex = index;
  ShowFocusBg(*m_musics.at(index));
  for (int row = 0; row < ListViewItemCount; ++row) m_items.push_back(Clone(m_itemPrefab, m_content->GetObject()));
  UpdateItems(m_targetIndex, 0);
  m_isSeEnable = true;
  m_items[CenterIndex]->SetCenterTitleTextScroll();
}

// Adding the count keeps the sum from going negative: from song 0 of 5, a step of -1 gives 4. A
// step may go back by one count at most.
int ListViewScript::GetFixedIndex(int index, int step) const {
  const int count = static_cast<int>(m_musics.size());
  return count == 0 ? NO_SONG : (index + step + count) % count;
}

int ListViewScript::GetDataIndex(int row) const {
  const int count = static_cast<int>(m_musics.size());
  const int step = row - CenterIndex;
  // Lets a song fill at most one row. Three songs take steps -1 to 1, four take -1 to 2, and nine
  // or more fill all rows.
  if (step < -(count - 1) / 2 || step > count / 2) return NO_SONG;
  return GetFixedIndex(m_index, step);
}

// Row 4 rests at y 0, and row 3 at 117 and 48 further right. A step of -1 gives the place one row
// higher.
Vec2 ListViewScript::FixedIndexPosition(int row, int step) {
  const auto above = static_cast<float>(CenterIndex - row - step);
  return {CENTER_X + ItemWidth * above, ItemInterval * above};
}

float ListViewScript::Offset() const { return m_items[CenterIndex]->GetTransform().AnchoredPosition().y; }

void ListViewScript::UpdateItems(int index, float dist) {
  if (index != m_index && m_isSeEnable) PlaySe(SE::STORY_SWING);
  m_index = index;
  const float rate = dist / ItemInterval;
  for (int row = 0; row < ListViewItemCount; ++row) {
    ListViewItemScript& item = *m_items[row];
    const int song = GetDataIndex(row);
    const Shared<MusicDTO> music = song == NO_SONG ? nullptr : m_musics[song];
    item.SetActive(song != NO_SONG);
    if (music) {
      item.UpdateMusic(music);
      UpdateJacketTexture(item, music);
    }
    UpdateMiddleJacketTexture(music, row);

    const Vec2 position = FixedIndexPosition(row) + Vec2(ItemWidth * rate, dist);
    item.GetTransform().SetAnchoredPosition(position);
    // The alpha falls from 1 in the centre to 0.67 one interval away; halfway it is 0.835.
    const float away = std::min(std::abs(position.y) / ItemInterval, 1.0f);
    item.GetComponent<CanvasGroup>()->SetAlpha(std::lerp(1.0f, OUTER_ROW_ALPHA, away));
  }
  DispatchViewEvent(MusicSelectEvent::MoveInfo, rate);
  // Only the first step away from rest starts the fade; otherwise it would start anew at each
  // step.
  if (rate != 0 && m_prevDistRate == 0) HideFocusBg();
  m_prevDistRate = rate;
}

// Movement

void ListViewScript::OnBeginDrag(const PointerEvent&) {
  SetInertiaY(0);
  m_items[CenterIndex]->ReStart();
}

void ListViewScript::OnDrag(const PointerEvent& event) {
  // In the list's own units, so that the rows keep up with the finger on a screen of any size.
  const float delta = ScreenToLocalDelta(GetTransform(), event.position, event.delta).y;
  AddPositionY(delta);
  m_flickY += delta;
}

void ListViewScript::AddPositionY(float delta) {
  if (!m_isMovable || m_items.empty()) return;
  const float dist = Offset() + delta;
  // An offset of 130 passes the interval of 117, so the next song becomes the centre at an offset
  // of 13 and the rows do not seem to jump.
  m_targetIndex = std::abs(dist) < ItemInterval ? m_index : GetFixedIndex(m_index, dist > 0 ? 1 : -1);
  UpdateItems(m_targetIndex, std::fmod(dist, ItemInterval));
}

void ListViewScript::OnScroll(const PointerEvent& event) {
  if (!m_isMovable || event.notches == 0) return;
  SetInertiaY(0);
  event.notches > 0 ? MoveUp() : MoveDown();
}

void ListViewScript::SetInertiaY(float inertia) {
  m_inertiaY = inertia;
  m_flickY = 0;
  m_locker->SetActive(IsMoving());
}

void ListViewScript::Stop() {
  if (IsMoving()) MoveAdjust();
}

void ListViewScript::MoveAdjust() {
  SetInertiaY(0);
  const float offset = Offset();
  // The nearer row wins: an offset of 50 goes back, 70 goes on to the next song.
  StartSnap(std::abs(offset) < ItemInterval / 2 ? 0 : offset > 0 ? 1 : -1, false);
}

void ListViewScript::StartSnap(int step, bool stopsTitle) {
  m_targetIndex = GetFixedIndex(m_index, step);
  m_moveCurrentPos = Offset();
  // The next song is reached at an offset of 117, the previous one at -117. m_index stays until
  // the snap ends, so a repeated press aims at the same neighbour.
  m_moveTargetPos = FixedIndexPosition(CenterIndex, -step).y;
  m_movingSeconds = MovingDuration;
  if (stopsTitle) m_items[CenterIndex]->ReStart();
}

void ListViewScript::OnUpdate() {
  // Lets older drag steps fade, so a finger that rests before it lifts leaves little to coast
  // with.
  m_flickY *= Attenuation;
  if (IsMoving()) {
    AddPositionY(m_inertiaY);
    m_inertiaY *= Attenuation;
    // A flick of 200 gives an inertia of 30, which wears down to 13.3 in five frames; then the
    // snap takes over.
    if (std::abs(m_inertiaY) <= SLOWEST_COAST) MoveAdjust();
  } else if (m_isMovable && m_movingSeconds) {
    UpdateSnap();
  }
}

void ListViewScript::UpdateSnap() {
  *m_movingSeconds -= Time::Delta();
  const float t = 1 - *m_movingSeconds / MovingDuration;
  // The square makes the snap speed up: at half its time it has covered a quarter of the way.
  if (t < 1) return UpdateItems(m_index, std::lerp(m_moveCurrentPos, m_moveTargetPos, t * t));

  m_movingSeconds.reset();
  UpdateItems(m_targetIndex, 0);
  ChangeMusic(m_targetIndex);
  m_items[CenterIndex]->SetCenterTitleTextScroll();
}

void ListViewScript::ChangeMusic(int index) {
  ShowFocusBg(*m_musics[index]);
  // Snapping back to the same song restores the background but reports nothing.
  if (std::exchange(m_selectedMusicIndex, index) != index) {
    DispatchViewEvent(MusicSelectEvent::ChangeMusic, m_musics[index]);
  }
}

void ListViewScript::ShowFocusBg(const MusicDTO& music) {
  m_focusBgTable->SetToImage(m_focusBg, music.FeelType());
  m_focusBg->SetActive(true);
  m_focusFade.Kill();
  m_focusFade = Tweens::Fade(m_focusBg, 1, FOCUS_FADE_SECONDS);
}

void ListViewScript::HideFocusBg() {
  m_focusFade.Kill();
  m_focusFade = Tweens::Fade(m_focusBg, 0, FOCUS_FADE_SECONDS);
  m_focusFade.OnComplete(Bind(this, [this] { m_focusBg->SetActive(false); }));
}

// Jackets

Shared<Texture> ListViewScript::FindJacket(const std::string& name) {
  Shared<Texture>& cached = m_jacketIconTextureCache[name];
  // An empty result is not a hit: the next call loads again and can find the jacket once its pack
  // is open.
  if (!cached) cached = AssetsBinder()->LoadAsset<Texture>(name);
  return cached;
}

std::optional<int> ListViewScript::FindRow(const MusicDTO& music) const {
  for (int row = 0; row < std::ssize(m_items); ++row) {
    // An inactive row still holds its last song, so its code alone would not prove that the song
    // is shown.
    if (m_items[row]->IsActiveSelf() && m_items[row]->ProfileMasterCode() == music.ProfileMasterCode()) return row;
  }
  return std::nullopt;
}

void ListViewScript::UpdateJacketTexture(ListViewItemScript& item, const Shared<MusicDTO>& music) {
  const Shared<Texture> jacket = FindJacket(music->SmallJacketTextureName());
  item.UpdateTexture(jacket);
  // The insert comes last, so a pack is marked as requested only when its jacket is missing and
  // there is an opener.
  if (jacket || !m_openJacket || !m_requestedJacketPacks.insert(music->JacketAssetBundleName()).second) return;
  StartTask(OpenJacket(music));
}

Task ListViewScript::OpenJacket(Shared<MusicDTO> music) {
  co_await m_openJacket(music);
  // The wheel may have turned during the wait, so the song's row is looked up only now.
  if (const auto row = FindRow(*music)) m_items[*row]->UpdateTexture(FindJacket(music->SmallJacketTextureName()));
}

void ListViewScript::UpdateMiddleJacketTexture(const Shared<MusicDTO>& music, int row) {
  const int step = row - CenterIndex;
  if (std::abs(step) > InfoTextureNum / 2) return;
  // Rows 2 to 6 feed slots 0 to 4, with the centre row at 2.
  MusicSelectEvent::InfoTextureParam param{.index = step + InfoTextureNum / 2};
  if (music) {
    param.tex = FindJacket(std::abs(step) <= 1 ? music->MiddleJacketTextureName() : music->SmallJacketTextureName());
  }
  DispatchViewEvent(MusicSelectEvent::ChangeInfoTexture, param, static_cast<bool>(music));
}

void ListViewScript::SetMiddleJacketTexture(const MusicDTO& music) {
  if (const auto row = FindRow(music)) UpdateMiddleJacketTexture(m_musics[GetDataIndex(*row)], *row);
}

}  // namespace tunora
