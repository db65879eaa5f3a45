/*
 * Runs an endless row of banners that moves on by a timer and can be dragged. Timer, drag and
 * coast all end in MoveBy, which shifts every view and then lets UpdateCenterIndex carry one from
 * end to end when the centre changes. They share m_IsSliding: a drag that meets a running slide is
 * ignored, and the end of a slide starts the timer again if a drag stopped it.
 */
#include "screens/song_select/list/music_banner_controller.h"

#include "engine/animation/tween.h"
#include "records/home/banner_dto.h"

namespace tunora {
namespace {

constexpr float SECONDS_PER_BANNER = 5;
constexpr float SLIDE_SECONDS = 0.5f;
constexpr float SLOWEST_FLICK = 10;  // pixels of a drag's last step
/// With fewer views, the one that changes sides would be seen doing so.
constexpr int FEWEST_VIEWS = 4;

}  // namespace

DESCRIBE(MusicSelectBanner) {}

std::string MusicSelectBanner::TextureFileName() const { return Banner()->MusicFileName(); }

DESCRIBE(MusicBannerController) {
  REQUIRED_FIELDS(m_Banner, m_Content);
  FIELDS(m_BannerSizePos);
}

void MusicBannerController::SetData(const std::vector<Shared<BannerDTO>>& banners) {
  const int count = static_cast<int>(banners.size());
  // Place 1 is x 0, where a single banner stays, with neither drag nor timer.
  if (count == 1) return CreateBanner(1, banners.front());

  if (count < FEWEST_VIEWS) {
    // Doubles a short list: two banners become views showing 1, 0, 1, 0, so the centre view, at
    // index 1, starts with banner 0.
    for (int index = 0; index < 2 * count; ++index) CreateBanner(index, banners[(index + count - 1) % count]);
  } else {
    for (int index = 0; index < count; ++index) CreateBanner(index, banners[index]);
  }
  m_CenterIndex = 1;
  const auto coast = [this](float step) {
    m_IsSliding = true;
    MoveBy(step);
  };
  SetDragMode(
      Mode::ModeX, [this](float step) { DragMove(step); }, [this](float) { DragEnd(); }, coast, [this] { MoveEnd(); });
  m_Observer = StartTask(AutoSlide());
}

void MusicBannerController::CreateBanner(int index, Shared<BannerDTO> banner) {
  const Ref<MusicSelectBanner> view = Clone(m_Banner, m_Content);
  view->SetActive(true);
  view->GetTransform().SetAnchoredPosition({static_cast<float>(index - 1) * m_BannerSizePos, 0});
  view->SetData(std::move(banner));
  m_Banners.emplace_back(&view->GetTransform());
}

Task MusicBannerController::AutoSlide() {
  while (true) {
    co_await Seconds{SECONDS_PER_BANNER};
    // The next banner lies one width to the right of the centre one, so this distance brings it to
    // x 0.
    SlideBy(m_BannerSizePos + BannerAt(0).AnchoredPosition().x);
    while (m_IsSliding) co_await NextFrame{};
  }
}

void MusicBannerController::DragMove(float step) {
  // Stays set until DragEnd, so an ignored drag does not take hold when the slide ends under it.
  m_IsSlidingDrag = m_IsSlidingDrag || m_IsSliding;
  if (m_IsSlidingDrag) return;
  m_Observer.Stop();
  m_DragValue = step;
  MoveBy(step);
}

void MusicBannerController::DragEnd() {
  const bool wasIgnored = std::exchange(m_IsSlidingDrag, false);
  // A last step of 12 is left to coast, while after one of 4 the banner is centred at once.
  if (!wasIgnored && std::abs(m_DragValue) >= SLOWEST_FLICK) return;
  ResetInertia();
  if (!m_IsSliding) MoveEnd();
}

void MusicBannerController::MoveEnd() { SlideBy(BannerAt(0).AnchoredPosition().x); }

void MusicBannerController::SlideBy(float distance) {
  Tweens::KillAll(this);
  m_IsSliding = true;
  m_UpdateValue = 0;
  // Turns progress into steps of the opposite sign: values of 0, 30 and 80 move the views by -30
  // and -50, so a positive distance goes left.
  const auto advance = [this](float value) { MoveBy(std::exchange(m_UpdateValue, value) - value); };
  Tweens::Run(this, 0, distance, SLIDE_SECONDS, advance).OnComplete(Bind(this, [this] {
    m_IsSliding = false;
    // After an automatic slide the timer task is still running, waiting for m_IsSliding to fall,
    // and must not be doubled.
    if (!m_Observer.IsRunning()) m_Observer = StartTask(AutoSlide());
  }));
}

void MusicBannerController::MoveBy(float step) {
  for (const auto& banner : m_Banners) banner->SetAnchoredPosition(banner->AnchoredPosition() + Vec2(step, 0));
  UpdateCenterIndex();
}

Transform& MusicBannerController::BannerAt(int step) const {
  const int count = static_cast<int>(m_Banners.size());
  return *m_Banners[(m_CenterIndex + step + count) % count];
}

void MusicBannerController::UpdateCenterIndex() {
  const int count = static_cast<int>(m_Banners.size());
  const Vec2 spacing{m_BannerSizePos, 0};
  const float x = BannerAt(0).AnchoredPosition().x;
  // Past half a width the right neighbour becomes the centre and the leftmost view goes behind the
  // rightmost. With four views and the centre going from 1 to 2, view 0 is placed after view 3.
  if (x < -m_BannerSizePos / 2) {
    m_CenterIndex = (m_CenterIndex + 1) % count;
    BannerAt(-2).SetAnchoredPosition(BannerAt(-3).AnchoredPosition() + spacing);
  } else if (x > m_BannerSizePos / 2) {
    m_CenterIndex = (m_CenterIndex + count - 1) % count;
    BannerAt(-1).SetAnchoredPosition(BannerAt(0).AnchoredPosition() - spacing);
  }
}

}  // namespace tunora
