/*
 * Shows a titled series of pictures in a pop-up and reports when it has closed. Open builds the
 * pages and sets the buttons for the first one. From then on a click asks the sliding page to move
 * or the pop-up to close, and UpdatePage follows when the sliding page reports a new page. Closing
 * takes two steps: Close starts it, and OnClosed hides the rest and calls back.
 */
#include "scenes/tips/tip.h"

#include "engine/graphics/image.h"
#include "engine/graphics/sprite.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "foundation/localization/localization_manager.h"
#include "foundation/logging/debug.h"
#include "foundation/utils/utils.h"
#include "scenes/dialog/pop_up.h"
#include "scenes/paging/sliding_page.h"

namespace tunora {

DESCRIBE(TipContents) { REQUIRED_FIELDS(m_Title, m_PageValue, m_Tip); }

void TipContents::SetUp(const std::string& title, int page, int pageCount, const Shared<Sprite>& picture) {
  m_Title->SetText(title);
  m_PageValue->SetText(fmt::format("{}/{}", page, pageCount));
  if (picture) m_Tip->SetSprite(picture);
}

DESCRIBE(Tip) {
  REQUIRED_FIELDS(m_PopUp, m_NextButton, m_BackButton, m_TipPrefabs, m_SlidingPage, m_arrowsParent);
  ACTIONS(OnClickNext, OnClickBack);
}

std::vector<std::string> Tip::FindPages(const IAssetsBinder& binder, const std::string& root,
                                        const std::string& series) {
  std::vector<std::string> paths;
  while (true) {
    // The number is one more than the paths found so far, so a gap ends the series: with 0001,
    // 0002 and 0004 present, two paths come back.
    std::string path = fmt::format("{0}/{1}/{1}_{2:04}.png", root, series, paths.size() + 1);
    if (!binder.HasAsset(path)) return paths;
    paths.push_back(std::move(path));
  }
}

void Tip::Open(const std::string& title, const std::vector<std::string>& tipPaths, Action<> closedCallback) {
  if (tipPaths.empty()) {
    Debug::LogError("A tip has no pictures: " + title);
    return Utils::Call(closedCallback);
  }
  m_ClosedCallback = std::move(closedCallback);
  SetActive(true);
  LayOutPages(title, tipPaths);
  UpdatePage(0);

  m_SlidingPage->HideArrows();
  m_SlidingPage->NotPageIndexHide();
  m_PopUp->onOpen(Bind(this, [this] {
    m_SlidingPage->ShowArrows();
    m_SlidingPage->PageIndexShow();
  }));
}

Answer<> Tip::RequestOpen(const std::string& title, const std::vector<std::string>& tipPaths) {
  Answer<> closed;
  // Without pictures the setter runs inside Open, so the answer is already given on return.
  Open(title, tipPaths, Bind(this, closed.Setter()));
  return closed;
}

void Tip::LayOutPages(const std::string& title, const std::vector<std::string>& tipPaths) {
  const auto onChangePage = Bind(this, [this](int page) {
    PlaySe(SE::COM_SLIDE);
    UpdatePage(page);
  });
  m_SlidingPage->SetLayoutPatternA(SlidingPage::Pages(tipPaths.size(), m_TipPrefabs), false, 0, onChangePage,
                                   m_arrowsParent);
  const int count = m_SlidingPage->PageLength();
  for (int page = 0; page < count; ++page) {
    const auto contents = m_SlidingPage->PageElements()[page]->GetComponent<TipContents>();
    contents->SetUp(title, page + 1, count, AssetsBinder()->LoadAsset<Sprite>(tipPaths[page]));
  }
}

Ref<GameObject> Tip::NextButton() const { return m_NextButton->GetComponentInParent<Button>()->GetObject(); }

// Pages count from 0: of three, page 2 is the last (2 + 1 == 3) and turns the next button into the
// close button. A single page is first and last at once, so it has no back button.
void Tip::UpdatePage(int page) {
  const bool isLast = page + 1 == m_SlidingPage->PageLength();
  m_NextButton->SetText(LocalizationManager::GetText(isLast ? "common/close" : "common/next"));
  // OnClosed switches the button off, so a tip that is opened again needs it back on.
  NextButton()->SetActive(true);
  NextButton()->SetTag(isLast ? "BackKey" : "Untagged");
  m_BackButton->SetActive(page > 0);
}

void Tip::OnClickNext() {
  PlaySe(SE::COM_OK_S);
  m_SlidingPage->IsEnd() ? Close() : m_SlidingPage->RightSlide();
}

void Tip::OnClickBack() {
  PlaySe(SE::COM_OK_S);
  m_SlidingPage->LeftSlide();
}

void Tip::Close() {
  m_SlidingPage->NotPageIndexHide();
  m_PopUp->onClose(Bind(this, &Tip::OnClosed));
}

// The callback comes last, since it may open the next tip.
void Tip::OnClosed() {
  NextButton()->SetActive(false);
  m_BackButton->SetActive(false);
  m_SlidingPage->HideArrows();
  SetActive(false);
  // The member is emptied before the call, so a callback that opens this tip again can store its
  // own without losing it.
  Utils::Call(std::exchange(m_ClosedCallback, {}));
}

}  // namespace tunora
