/*
 * Draws one look of the loading view. The dots advance by themselves in OnUpdate while the owner
 * pushes the download rate in through ShowProgress. The progress text, slider and background are
 * switched together by SetProgressShown, so the state of the text alone answers for all three.
 */
#include "scenes/overlays/loading_group.h"

#include "engine/core/time.h"
#include "engine/format/format.h"
#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "engine/widgets/slider.h"
#include "scenes/root/root.h"

namespace tunora {
namespace {

constexpr int DOT_COUNT_MAX = 3;
constexpr float DOT_ANIMATION_DURATION = 0.5f;  // seconds between one dot and the next
constexpr char PROGRESS_COMBINE_HEADER[] = "CONTENTS DOWNLOAD   ";

}  // namespace

DESCRIBE(LoadingGroup) {
  REQUIRED_FIELDS(m_defaltFluffet, m_periodFluffet, progressBGImage, progress, slider);
  FIELDS(m_noticeText, m_loadingDotText, connecting);
}

void LoadingGroup::Show(bool view) {
  SetActive(view);
  // A group that is hidden drops its progress too, so the next show starts without an old
  // percentage.
  if (!view) HideProgress();
}

void LoadingGroup::ShowProgress(float rate) {
  if (Root::IsDisableDownloadCheck()) {
    ShowConnecting();
    HideProgress();
    return;
  }
  SetProgressShown(true);
  // The rate is a fraction and the text a percentage: 0.256 reads 25.60％, while the slider takes
  // 0.256 itself.
  progress->SetText(Format("{0}{1:f2}％", PROGRESS_COMBINE_HEADER, rate * 100));
  slider->SetValue(rate);
}

void LoadingGroup::SetProgressShown(bool isShown) {
  progress->SetActive(isShown);
  slider->SetActive(isShown);
  progressBGImage->SetEnabled(isShown);
  if (m_noticeText) m_noticeText->SetEnabled(isShown);
}

bool LoadingGroup::IsProgressShown() const { return progress->IsActiveSelf(); }

void LoadingGroup::ShowConnecting() {
  if (connecting) connecting->SetActive(true);
}

void LoadingGroup::HideConnecting() {
  if (connecting) connecting->SetActive(false);
}

void LoadingGroup::SetFluffet(bool isPeriodLimited) {
  m_periodFluffet->SetActive(isPeriodLimited);
  m_defaltFluffet->SetActive(!isPeriodLimited);
}

void LoadingGroup::OnEnable() {
  m_dotLoops = 0;
  if (m_loadingDotText) m_loadingDotText->SetText("");
}

void LoadingGroup::OnUpdate() {
  if (!m_loadingDotText) return;
  if (m_dotAddTimer > 0) m_dotAddTimer -= Time::Delta();
  if (m_dotAddTimer > 0) return;
  m_dotAddTimer = DOT_ANIMATION_DURATION;
  // Runs through 0, 1, 2, 3 and back to 0, so a full round of four steps takes about two seconds,
  // one of them with no dots.
  m_dotLoops = (m_dotLoops + 1) % (DOT_COUNT_MAX + 1);
  m_loadingDotText->SetText(std::string(m_dotLoops, '.'));
}

}  // namespace tunora
