/*
 * Lays the parade's songs out as a row of cards moved by drags, arrows and PageSlide. m_GlobalPos
 * is the row's offset, 0 at the first page and one page width less for each next, and SetPosition
 * derives all card positions from it. A turn sets m_CurrentPosIndex, starts a tween in SlideTo and
 * raises UPDATEPAGE at once; the tween's end snaps to the page, raises MoveEnd and clears
 * m_Sliding. While m_Sliding is set, drags and arrows are ignored. Create enables dragging last,
 * once the cards and the slot table exist.
 */
#include "screens/song_select/parade/parade_music_list.h"

#include <cmath>
#include "engine/animation/tween.h"
#include "engine/format/format.h"
#include "engine/graphics/raw_image.h"
#include "engine/text/text.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/utils/unix_time.h"
#include "records/music/music_profile_master_dto.h"
#include "records/music/parade_music_dto.h"
#include "scenes/paging/arrows.h"
#include "scenes/view/music_select_event.h"
#include "screens/song_select/parade/parade_events.h"

namespace tunora {

using LocalizationManager::GetText;

// A card

DESCRIBE(ParadeMusicContent) {
  REQUIRED_FIELDS(m_CommentImage, m_ArtistImage, m_JacketImage, m_LockJacketImage, m_CommentText);
}

void ParadeMusicContent::Setup(Shared<ParadeMusicDTO> paradeMusic) {
  m_ParadeMusic = std::move(paradeMusic);
  const auto& profile = m_ParadeMusic->MusicProfileMaster();
  // A locked card shows its release time and returns before any of the song's textures is
  // requested.
  if (!m_ParadeMusic->IsUnlock()) {
    m_ArtistImage->SetActive(false);
    m_JacketImage->SetActive(false);
    m_CommentImage->SetActive(false);
    m_LockJacketImage->SetActive(true);
    m_CommentText->SetActive(true);
    m_CommentText->SetText(ReleaseText(profile->ParadeReleaseStartAt()));
    return;
  }
  m_CommentText->SetActive(false);
  m_LockJacketImage->SetActive(false);
  const auto show = [this](const Ref<RawImage>& image, const std::string& name) {
    // Hidden until the texture arrives, so no blank or old picture shows; if loading fails it
    // stays hidden.
    image->SetActive(false);
    LoadAssetAsync<Texture>(name, [image](const Shared<Texture>& texture) {
      // The card may be gone by the time the load ends, so the image is tested too.
      if (!texture || !image) return;
      image->SetTexture(texture);
      image->SetActive(true);
    });
  };
  show(m_JacketImage, profile->MiddleJacketTextureName());
  show(m_CommentImage, profile->ParadeCommentTextureName());
  show(m_ArtistImage, profile->ParadeArtistTextureName());
}

std::string ParadeMusicContent::ReleaseText(int64_t unixSeconds) {
  const DateTime local = UnixTime::FromUnixTime(unixSeconds);
  // The minute is padded and the hour is not: 9:05.
  return GetText("common/date", local.Year(), local.Month(), local.Day()) + " " +
         Format("{0}:{1:00}", local.Hour(), local.Minute()) + GetText("parade/release");
}

// The list

DESCRIBE(ParadeMusicList) {
  REQUIRED_FIELDS(m_Contents, m_ListItemPrefab);
  FIELDS(m_Arrows);
  ACTIONS(OnRightArrow, OnLeftArrow);
}

// Gives each card a slot relative to the shown page, with the later half wrapped to the left. Five
// cards have offset -2 and the table 0, 1, 2, -2, -1; four have offset -1 and 0, 1, 2, -1.
std::vector<int> ParadeMusicList::PositionIndexTable(int count) {
  std::vector<int> table;
  const int offset = count / 2 - count + 1;
  int slot = 0;
  for (int i = 0; i < count; ++i) {
    if (slot == count + offset) slot = offset;
    table.push_back(slot++);
  }
  return table;
}

void ParadeMusicList::OnStart() {
  if (m_Arrows) {
    m_Arrows->Show();
    m_Arrows->Setup(Bind(this, &ParadeMusicList::OnRightArrow), Bind(this, &ParadeMusicList::OnLeftArrow));
  }
}

void ParadeMusicList::OnUpdate() { UpdateDragMove(); }

void ParadeMusicList::CreateList(const Musics& paradeMusics, Ref<UIIconBuilder> iconBuilder, int index,
                                 Action<int> slideCallback, int64_t serverTime, bool isBoundary) {
  m_ParadeMusics = paradeMusics;
  m_IconBuilder = std::move(iconBuilder);
  m_UpdateSlideCallback = std::move(slideCallback);
  m_ServerTime = serverTime;
  m_IsBoundary = isBoundary;
  m_ContentList.clear();
  m_CurrentPosIndex = index;
  // The handle lets the page wait until all cards are made.
  m_creation = StartTask(Create());
}

Task ParadeMusicList::Create() {
  if (m_ParadeMusics.empty()) co_return SetActive(false);
  // The prefab's width is the page width, so it is needed before any position is computed.
  m_BaseRect = m_ListItemPrefab->GetTransform().Size();
  for (const auto& music : m_ParadeMusics) {
    const Ref<ParadeMusicContent> card = Clone(m_ListItemPrefab, m_Contents->GetObject());
    card->SetActive(true);
    card->GetTransform().SetLocalScale(Vec3{1, 1, 1});
    card->Setup(music);
    m_ContentList.push_back(card);
    // One card per frame spreads the cost of cloning. Until the loop ends, Count() covers only the
    // cards made so far.
    co_await NextFrame{};
  }
  m_PositionIndexTable = PositionIndexTable(static_cast<int>(m_ContentList.size()));
  m_GlobalPos = -(static_cast<float>(m_CurrentPosIndex) * PageWidth());
  SetPosition();
  SetArrows();
  ContinueDrag();
  DispatchViewEvent(ParadeMusicListEvent::EVENT_PARADEMUSICLIST_CREATED);
}

float ParadeMusicList::PageWidth() const { return m_BaseRect.x; }

int ParadeMusicList::Count() const { return static_cast<int>(m_ContentList.size()); }

void ParadeMusicList::SetGlobalPos(float value) {
  m_GlobalPos = value;
  SetPosition();
}

// The parent takes the offset within a page and the cards take whole slots. With width 100, five
// cards and an offset of -250, the parent stands at -50 and the first slot is 5 - 2 = 3; card 2
// gets slot 0 and appears at -50, card 3 at 50.
void ParadeMusicList::SetPosition() {
  const float width = PageWidth();
  const int length = static_cast<int>(m_PositionIndexTable.size());
  // Guards the divisions below, and calls that come before Create has built the table.
  if (width <= 0 || length == 0) return;
  Transform& contents = *m_Contents;
  const Vec3 at = contents.LocalPosition();
  contents.SetLocalPosition(Vec3{std::fmod(m_GlobalPos, width), at.y, at.z});
  int slot = m_GlobalPos >= 0 ? static_cast<int>(m_GlobalPos / width)
                              : length - static_cast<int>(m_GlobalPos / -width) % length;
  // An offset between 0 and minus one page gives length itself, which has to wrap to 0.
  slot %= length;
  for (const auto& card : m_ContentList) {
    card->GetTransform().SetLocalPosition(Vec3{width * static_cast<float>(m_PositionIndexTable[slot]), 0, 0});
    slot = (slot + 1) % length;
  }
}

void ParadeMusicList::OnDragMove(float delta) {
  if (m_Sliding) return;
  float next = m_GlobalPos + delta;
  const float edge = -(PageWidth() * static_cast<float>(Count() - 1));
  if (m_IsBoundary && m_CurrentPosIndex == 0 && next > 0) {
    // The pull weakens past the first page: at half of OverBoundaryDistance a delta of 10 moves
    // the row by 5, and at the full distance it stops.
    next =
        std::min(m_GlobalPos + (1 - std::min(m_GlobalPos / OverBoundaryDistance, 1.0f)) * delta, OverBoundaryDistance);
  } else if (m_IsBoundary && m_CurrentPosIndex == Count() - 1 && delta < 0 && next < edge) {
    // The same resistance past the last page, measured from its edge; with five cards of width 100
    // the edge is -400.
    const float past = (std::abs(m_GlobalPos) - std::abs(edge)) / OverBoundaryDistance;
    next = std::max(m_GlobalPos + (1 - std::min(past, 1.0f)) * delta, edge - OverBoundaryDistance);
  }
  SetGlobalPos(next);
  // The distance from the current page in pages: at -230 on page 2 with width 100 it is 0.3.
  const float away = std::abs(m_GlobalPos + static_cast<float>(m_CurrentPosIndex) * PageWidth()) / PageWidth();
  DispatchViewEvent(MusicSelectEvent::MoveInfo, std::min(away, 1.0f));
}

void ParadeMusicList::OnDragEnd(float flick) {
  // A short flick turns no page; OnMoveEnd settles the row back.
  if (m_Sliding || std::abs(flick) <= FlickDistance) return;
  ResetInertia();
  // Measured from the page's resting place, not from where the finger let go, so the turn ends
  // exactly one page away.
  const float rest = -(static_cast<float>(m_CurrentPosIndex) * PageWidth());
  flick > 0 ? LeftSlide(rest) : RightSlide(rest);
}

void ParadeMusicList::OnMoveEnd() {
  if (m_Sliding) return;
  // m_Sliding stays unset while settling, so a new drag or an arrow can cut in.
  SlideTo(-(static_cast<float>(m_CurrentPosIndex) * PageWidth()), SnapSeconds);
}

void ParadeMusicList::LeftSlide(float from) {
  int index = m_CurrentPosIndex - 1;
  float target = from + PageWidth();
  bool sounds = true;
  // At the boundary the first page slides to where it started, silently, but UPDATEPAGE is still
  // raised with index 0.
  if (index < 0 && m_IsBoundary) {
    index = 0;
    target = from;
    sounds = false;
  } else if (index < 0) {
    // The wrap keeps the target one page to the right, so the motion looks continuous; the end of
    // the tween corrects the offset.
    index = Count() - 1;
  }
  m_CurrentPosIndex = index;
  if (sounds) PlaySe(SE::COM_SLIDE);
  m_Sliding = true;
  SlideTo(target, SlideSeconds);
  OnUpdateSlide(index);
}

void ParadeMusicList::RightSlide(float from) {
  int index = m_CurrentPosIndex + 1;
  float target = from - PageWidth();
  bool sounds = true;
  const int count = m_Contents->Owner().ChildCount();
  if (index >= count && m_IsBoundary) {
    index = count - 1;
    target = from;
    sounds = false;
  } else if (index >= count) {
    // Wraps to the first page while the row keeps moving left.
    index = 0;
  }
  m_CurrentPosIndex = index;
  if (sounds) PlaySe(SE::COM_SLIDE);
  m_Sliding = true;
  SlideTo(target, SlideSeconds);
  OnUpdateSlide(index);
}

// Works during a slide too, since SlideTo replaces the running tween. The index must belong to a
// card, because OnUpdateSlide reads both lists with at().
void ParadeMusicList::PageSlide(int index) {
  m_CurrentPosIndex = index;
  m_Sliding = true;
  SlideTo(-(static_cast<float>(index) * PageWidth()), SlideSeconds);
  OnUpdateSlide(index);
}

void ParadeMusicList::SlideTo(float target, float seconds) {
  // A turn that begins while the list still settles takes over from the settling.
  Tweens::KillAll(this);
  Tweens::To(
      this, [this] { return m_GlobalPos; }, [this](float value) { SetGlobalPos(value); }, target, seconds)
      .OnComplete(Bind(this, [this] {
        // Brings a wrapped offset back into range without a visible jump: with five pages of width
        // 100, a left turn from page 0 ends at 100 and becomes -400, which gives the same layout.
        SetGlobalPos(-(static_cast<float>(m_CurrentPosIndex) * PageWidth()));
        DispatchViewEvent(MusicSelectEvent::MoveInfo, 0.0f);
        DispatchViewEvent(MusicSelectParadeEvent::MoveEnd);
        m_Sliding = false;
      }));
}

void ParadeMusicList::OnRightArrow() {
  if (m_Sliding) return;
  // Starts from the current offset, which may still be settling: from -230 on page 2 the target is
  // -330, and the end snaps to -300.
  RightSlide(m_GlobalPos);
  DispatchViewEvent(MusicSelectParadeEvent::RightArrow);
}

void ParadeMusicList::OnLeftArrow() {
  if (m_Sliding) return;
  LeftSlide(m_GlobalPos);
  DispatchViewEvent(MusicSelectParadeEvent::LeftArrow);
}

void ParadeMusicList::OnUpdateSlide(int index) {
  if (m_UpdateSlideCallback) m_UpdateSlideCallback(index);
  SetArrows();
  DispatchViewEvent(
      ParadeMusicListEvent::EVENT_PARADEMUSICLIST_UPDATEPAGE,
      ParadeMusicListEvent::UpdatePageParam{.Index = index,
                                            .Content = m_ContentList.at(static_cast<size_t>(index)),
                                            .ParadeMusic = m_ParadeMusics.at(static_cast<size_t>(index))});
}

void ParadeMusicList::SetArrows() {
  // Without a boundary the pages wrap round, so neither arrow is ever switched off here.
  if (!m_IsBoundary || !m_Arrows) return;
  m_Arrows->SetEnableLeftArrow(true);
  m_Arrows->SetEnableRightArrow(true);
  if (m_CurrentPosIndex == 0) {
    m_Arrows->SetEnableLeftArrow(false);
  } else if (m_CurrentPosIndex == Count() - 1) {
    m_Arrows->SetEnableRightArrow(false);
  }
}

// Drops the handlers along with the mode; ContinueDrag sets them again.
void ParadeMusicList::DiscontinueDrag() { SetDragMode(Mode::NOT, {}, {}, {}, {}); }

void ParadeMusicList::ContinueDrag() {
  SetDragMode(
      Mode::ModeX, [this](float delta) { OnDragMove(delta); }, [this](float flick) { OnDragEnd(flick); },
      [this](float delta) { OnDragMove(delta); }, [this] { OnMoveEnd(); });
}

}  // namespace tunora
