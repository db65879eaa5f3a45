/*
 * Lays banners out as a ring and moves them by timer, drag and flick. One number, m_globalPos,
 * holds the position, and UpdateContents derives the whole layout from it. Drags add to it
 * directly; slides tween it and then bring it back among the positions of the real indices. While
 * m_sliding is set, drag distances are only counted, and the end of each slide restarts the auto
 * scroll timer.
 */
#include "screens/home/home/home_banner_control.h"

#include "engine/animation/tweens.h"
#include "engine/core/time.h"
#include "records/home/home_dto.h"
#include "screens/home/home/home_banner.h"

namespace tunora {
namespace {

constexpr float AUTO_SCROLL_SECONDS = 5;
constexpr float SLIDE_SECONDS = 0.5f;
constexpr float SNAP_BACK_SECONDS = 0.2f;
/// In pixels.
constexpr float FLICK_THRESHOLD = 30;
/// The centre of the current banner, from the strip's left edge.
constexpr float FIRST_SLOT_X = 158;  // pixels of the 1280 x 720 canvas

// The % operator keeps the sign of its left side, hence the added count: Wrap(-1, 3) goes from -1
// to 2. The count must be above zero.
int Wrap(int index, int count) { return (index % count + count) % count; }

}  // namespace

DESCRIBE(HomeBannerControl) {
  REQUIRED_FIELDS(m_Content, m_Banner, m_PageDotContent, m_PageDot, m_PageDotON);
  FIELDS(m_BannerSizePos);
}

void HomeBannerControl::SetData(const HomeDTO& home) {
  for (const Shared<BannerDTO>& banner : home.BannerList()) {
    m_contentList.push_back(Clone(m_Banner, m_Content));
    m_contentList.back()->SetActive(true);
    m_contentList.back()->SetData(banner);
    m_DotList.push_back(Clone(m_PageDot, m_PageDotContent));
    m_DotList.back()->SetActive(home.BannerList().size() > 1);
  }
  SetGlobalPos(0);
  // With fewer than two banners m_isAutoScrollEnabled stays false, so OnUpdate never starts a
  // slide.
  if (Count() < 2) return;
  MarkCurrentDot();
  SetDragMode(
      Mode::ModeX, [this](float distance) { DragMove(distance); }, [this](float flick) { DragEnd(flick); },
      [this](float) { ResetInertia(); }, [this] { MoveEnd(); });
  ResetAutoScroll();
}

void HomeBannerControl::ResetAutoScroll() {
  pastTime = 0;
  m_isAutoScrollEnabled = true;
}

void HomeBannerControl::OnUpdate() {
  UpdateDragMove();
  if (!m_isAutoScrollEnabled || m_sliding) return;
  pastTime += Time::RealDelta();
  if (pastTime > AUTO_SCROLL_SECONDS) LeftSlide(0);
}

void HomeBannerControl::SetGlobalPos(float position) {
  m_globalPos = position;
  UpdateContents();
}

void HomeBannerControl::UpdateContents() {
  // The strip moves by less than one slot; whole slots are made up by moving the banners round the ring.
  Transform& strip = m_Content->GetTransform();
  strip.SetAnchoredPosition({std::fmod(m_globalPos, m_BannerSizePos), strip.AnchoredPosition().y});
  // Truncates toward zero as fmod does, so strip and turns agree for either sign. With a width of
  // 300 and three banners, -450 puts the strip at -150 with -1 turn, so banner 1 takes slot 0 and
  // banner 2 slot 1.
  const int turns = static_cast<int>(m_globalPos / m_BannerSizePos);
  for (int index = 0; index < Count(); ++index) {
    int slot = Wrap(index + turns, Count());
    // A positive position moves the strip right and opens a gap at its left, which the banner of
    // the last slot fills.
    if (m_globalPos > 0 && slot == Count() - 1) slot = -1;
    const float x = m_BannerSizePos * static_cast<float>(slot) + FIRST_SLOT_X;
    m_contentList[index]->GetTransform().SetLocalPosition(Vec2(x, 0));
  }
}

void HomeBannerControl::MarkCurrentDot() {
  m_PageDotON->SetParent(m_DotList.at(m_currentOrderID));
  m_PageDotON->SetActive(true);
}

void HomeBannerControl::Turn(int direction, float flick) {
  // With a width of 300, a flick of 330 turns one banner and 331 turns two. The timer passes 0 and
  // so turns one.
  int steps = 1;
  while (std::abs(flick) > static_cast<float>(steps) * m_BannerSizePos + FLICK_THRESHOLD) ++steps;
  // Left unwrapped so that the slide keeps its direction: from the last of three banners it runs
  // on to position 3, and SlideOrder then jumps to banner 0, which looks the same.
  const int target = m_currentOrderID + direction * steps;
  m_currentOrderID = Wrap(target, Count());
  MarkCurrentDot();
  SlideOrder(GetGlobalPos(target), SLIDE_SECONDS);
}

void HomeBannerControl::SlideOrder(float target, float duration) {
  ClearLockCorrection();
  m_sliding = true;
  Tweens::Run(this, m_globalPos, target, duration, [this](float position) {
    SetGlobalPos(position);
  }).OnComplete(Bind(this, [this] {
    SetGlobalPos(GetGlobalPos(m_currentOrderID));
    m_sliding = false;
    ResetAutoScroll();
  }));
}

void HomeBannerControl::DragMove(float distance) {
  if (m_sliding) {
    m_lockCorrectionValue += distance;
    return;
  }
  DisableAutoScroll();
  SetGlobalPos(m_globalPos + distance);
}

void HomeBannerControl::DragEnd(float flick) {
  // Of a drag of 100 with 40 made during a slide, 60 counts. The exchange clears the value even
  // when the next line returns, so nothing carries over to the next drag.
  flick -= std::exchange(m_lockCorrectionValue, 0);
  if (m_sliding) return;
  ResetInertia();
  if (std::abs(flick) <= FLICK_THRESHOLD) return MoveEnd();
  flick > 0 ? RightSlide(flick) : LeftSlide(flick);
}

void HomeBannerControl::MoveEnd() {
  if (!m_sliding) SlideOrder(GetGlobalPos(m_currentOrderID), SNAP_BACK_SECONDS);
}

}  // namespace tunora
