/*
 * Runs an endless strip of pages, moved by drag, arrows or a timer. One number, m_globalPos,
 * places everything: page i rests at minus i page widths. Step picks the next page and SlidePage
 * tweens to it, while m_isSliding keeps drags and the timer out until the slide ends. OnUpdate
 * does nothing until Setup has run.
 */
#include "screens/home/loading/loading_page.h"

#include "engine/animation/tweens.h"
#include "engine/core/time.h"
#include "engine/graphics/image.h"
#include "engine/input/input.h"
#include "foundation/utils/utils.h"
#include "scenes/overlays/loading_group.h"
#include "scenes/paging/arrows.h"
#include "scenes/paging/page_ring.h"

namespace tunora {
namespace {

/// In pixels of flick.
constexpr float SLIDE_THRESHOLD_VALUE = 30;
/// In seconds, the length of a slide.
constexpr float NORMALY_SLIDE_SPEED = 0.5f;
/// In seconds.
constexpr float OPENING_VOICE_DELAY = 0.2f;

}  // namespace

DESCRIBE(LoadingManager) {}

DESCRIBE(LoadingPage) {
  REQUIRED_FIELDS(m_pageContentPrefab, m_contentsParent, m_loadingGroup, m_arrowsPrefab);
  ACTIONS(RightSlide, LeftSlide, ReturnSlide, ResetTimer);
}

void LoadingPage::Setup(const std::vector<Shared<Sprite>>& charaTextures, Action<int> pageChangedCallback,
                        const Ref<GameObject>& arrowsParent) {
  if (m_arrows) m_arrows->Owner().Destroy();
  m_arrows = Clone(m_arrowsPrefab, arrowsParent);
  m_arrows->Setup(Bind(this, &LoadingPage::RightSlide), Bind(this, &LoadingPage::LeftSlide));
  m_isDragging = false;
  m_pageChangedCallback = std::move(pageChangedCallback);
  // Far shorter than the usual 15 seconds, so that UpdateAutoSlide soon calls for the first page's
  // voice.
  m_autoSlideTimer = OPENING_VOICE_DELAY;
  SetupList(charaTextures);
  m_isInitialized = m_isOpeningVoice = true;
}

void LoadingPage::SetupList(const std::vector<Shared<Sprite>>& charaTextures) {
  m_pageContents.clear();
  for (const Shared<Sprite>& picture : charaTextures) {
    const auto page = m_pageContents.emplace_back(Clone(m_pageContentPrefab, m_contentsParent));
    page->Find("Character/Image")->GetComponent<Image>()->SetSprite(picture);
    page->SetActive(true);
  }
  m_positionIndexTable = PageRing::OffsetTable(static_cast<int>(m_pageContents.size()));
  MoveTo(GetGlobalPos(m_pageIndex));

  // The strip may still be coasting when a slide begins; both checks keep it from pulling against
  // the tween.
  const auto coast = [this](float delta) {
    if (!m_isSliding) MoveTo(m_globalPos + delta);
  };
  const auto settle = [this] {
    if (!m_isSliding) ReturnSlide();
  };
  SetDragMode(Mode::ModeX, std::bind_front(&LoadingPage::OnDragMove, this),
              std::bind_front(&LoadingPage::OnDragEnd, this), coast, settle);
}

void LoadingPage::OnDestroy() {
  // The arrows hang under a parent handed in from outside, so they need not go with this page by
  // themselves.
  if (m_arrows) m_arrows->Owner().Destroy();
}

float LoadingPage::PageWidth() const { return m_pageContentPrefab->GetTransform().SizeDelta().x; }

void LoadingPage::MoveTo(float position) {
  m_globalPos = position;
  Transform& strip = m_contentsParent->GetTransform();
  strip.SetLocalPosition(Vec2(PageRing::StripX(position, PageWidth()), strip.LocalPosition().y));
  PageRing::Arrange(m_pageContents, m_positionIndexTable, position, PageWidth());
}

void LoadingPage::Step(int step) {
  if (m_isSliding) return;
  // Past either end the ring moves on by one page, and takes its true position when it has come to rest.
  const int count = static_cast<int>(m_pageContents.size());
  // Taken before the index wraps. With three pages 100 wide, a step right from page 2 slides from
  // -200 to -300 while the index becomes 0, and the slide's end puts the strip at 0. A step left
  // from 0 gives (0 - 1 + 3) % 3 = 2; adding count keeps the remainder from turning negative.
  const float target = GetGlobalPos(m_pageIndex + step);
  m_pageIndex = (m_pageIndex + step + count) % count;
  SlidePage(target);
  Utils::Call(m_pageChangedCallback, m_pageIndex);
}

void LoadingPage::SlidePage(float position) {
  // ReturnSlide comes through here too, so going back to the same page also plays the sound and
  // restarts the timer.
  m_isSliding = true;
  Tweens::Run(this, m_globalPos, position, NORMALY_SLIDE_SPEED, [this](float x) { MoveTo(x); })
      .OnStart(Bind(this, [this] { PlaySe(SE::COM_SLIDE); }))
      .OnComplete(Bind(this, [this] {
        MoveTo(GetGlobalPos(m_pageIndex));
        m_isSliding = false;
        ResetTimer();
      }));
}

void LoadingPage::OnDragMove(float delta) {
  if (m_isSliding) return;
  m_isDragging = true;
  MoveTo(m_globalPos + delta);
}

void LoadingPage::OnDragEnd(float flick) {
  // Cleared before the check for a slide, or the timer would stay stopped.
  m_isDragging = false;
  if (m_isSliding) return;
  // A flick of exactly 30 still returns; -31 goes on to the next page.
  if (std::abs(flick) <= SLIDE_THRESHOLD_VALUE) return ReturnSlide();
  ResetInertia();
  Step(flick < 0 ? 1 : -1);
}

void LoadingPage::OnUpdate() {
  if (!m_isInitialized) return;
  UpdateDragMove();
  UpdateAutoSlide();
  UpdateProgress();
}

void LoadingPage::UpdateAutoSlide() {
  if (Input::TouchCount() > 0) {
    if (Input::Touches().front().IsOver()) ResetTimer();
    return;
  }
  if (m_isSliding || m_isDragging) return;
  m_autoSlideTimer -= Time::Delta();
  if (m_autoSlideTimer > 0) return;
  // When the timer first runs out the flag is still set, so the page stays and only its voice is
  // called for. After that each expiry slides right, and the slide's end sets the timer again.
  if (!std::exchange(m_isOpeningVoice, false)) return RightSlide();
  ResetTimer();
  Utils::Call(m_pageChangedCallback, m_pageIndex);
}

void LoadingPage::UpdateProgress() {
  if (!m_downloadProgressFunc) return;
  if (const float progress = m_downloadProgressFunc(); progress >= 0) return m_loadingGroup->ShowProgress(progress);
  if (m_loadingGroup->IsProgressShown()) m_loadingGroup->HideProgress();
}

}  // namespace tunora
