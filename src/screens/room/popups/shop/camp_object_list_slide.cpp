/*
 * Slides a panel between two heights with a tween and keeps its masks in step with it. Opening
 * switches the panel and both masks on before the tween starts; closing leaves them on until the
 * tween has ended, so the panel still counts as open on its way down. Both directions share one
 * tween handle.
 */
#include "screens/room/popups/shop/camp_object_list_slide.h"

#include "engine/animation/tweens.h"
#include "engine/graphics/image.h"

namespace tunora {
namespace {

constexpr float OPEN_Y = -360;    // pixels of the 1280 x 720 canvas
constexpr float CLOSED_Y = -760;  // pixels of the 1280 x 720 canvas
constexpr float SLIDE_SECONDS = 0.2f;

}  // namespace

DESCRIBE(CampObjectListSlide) { REQUIRED_FIELDS(m_MainFrame, m_CloseMask, m_TapMask); }

bool CampObjectListSlide::IsOpen() const { return m_MainFrame->IsActiveSelf(); }

void CampObjectListSlide::Open(Action<> finish) {
  m_MainFrame->SetActive(true);
  m_CloseMask->SetActive(true);
  m_TapMask->SetRaycastTarget(true);
  m_Tween = Tweens::MoveY(m_MainFrame->GetTransform(), OPEN_Y, SLIDE_SECONDS)
                .OnComplete(Bind(this, [this, finish = std::move(finish)] {
                  // Cleared before the caller's step, which may start the next slide: clearing
                  // afterwards would wipe that slide's handle.
                  m_Tween = {};
                  if (finish) finish();
                }));
}

void CampObjectListSlide::Close(Action<> finish) {
  m_Tween = Tweens::MoveY(m_MainFrame->GetTransform(), CLOSED_Y, SLIDE_SECONDS)
                .OnComplete(Bind(this, [this, finish = std::move(finish)] {
                  m_Tween = {};
                  m_MainFrame->SetActive(false);
                  m_CloseMask->SetActive(false);
                  m_TapMask->SetRaycastTarget(false);
                  if (finish) finish();
                }));
}

}  // namespace tunora
