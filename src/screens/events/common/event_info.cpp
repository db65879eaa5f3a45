/*
 * Shows an event's pictures as the pages of a sliding pop-up. SetData clones and fills one page
 * per picture and hands the set to the pager, which Open then shows. As the player moves through
 * the pages, the pager calls back to switch between the closing control and the others. Close
 * waits for the pager, then puts it back on its first page for the next opening.
 */
#include "screens/events/common/event_info.h"

#include "engine/format/format.h"
#include "engine/graphics/raw_image.h"
#include "engine/graphics/texture.h"
#include "engine/text/text.h"
#include "foundation/utils/utils.h"
#include "scenes/paging/sliding_page.h"

namespace tunora {

DESCRIBE(EventInfoNode) { REQUIRED_FIELDS(m_InfoTexture, m_InfoNumber); }

void EventInfoNode::SetData(const std::string& texname, int no, int max) {
  SetData(AssetsBinder()->LoadAsset<Texture>(texname), no, max);
}

void EventInfoNode::SetData(Shared<Texture> tex, int no, int max) {
  m_InfoTexture->SetTexture(std::move(tex));
  m_InfoNumber->SetText(Format("{0}/{1}", no, max));
}

DESCRIBE(EventInfo) {
  REQUIRED_FIELDS(m_InfoPrefab, m_SlidingPage);
  FIELDS(m_SildeButton);
  ACTIONS(onOpen, OnCloseButton, OnClose, OnBack, OnNext);
}

void EventInfo::SetData(const std::vector<std::string>& texnames, Action<> callback) {
  const int count = static_cast<int>(texnames.size());
  // The captures by reference hold because BuildPages calls `fill` before it returns. Numbers
  // start at 1, so the first of 3 pictures reads "1/3".
  BuildPages(count, [&](EventInfoNode& page, int index) { page.SetData(texnames[index], index + 1, count); });
  Utils::Call(callback);
}

void EventInfo::BuildPages(int count, const Action<EventInfoNode&, int>& fill) {
  // Zero pages count as the last page too, so the closing control is set before the early return.
  ShowControls(count <= 1);
  if (count == 0) return;
  SlidingPagePopup::Pages pages;
  for (int index = 0; index < count; ++index) {
    const Ref<EventInfoNode> page = Clone(m_InfoPrefab, GetObject());
    page->SetActive(true);
    fill(*page, index);
    pages.push_back(page->GetObject());
  }
  // With 3 pages, indexes 0 and 1 give false and 2 gives true. `count` is captured by value
  // because the pager can call this after BuildPages has returned.
  m_SlidingPage->SetLayoutPatternA(pages, false, 0,
                                   Bind(this, [this, count](int index) { ShowControls(index + 1 == count); }));
  for (const Ref<GameObject>& page : pages) page->DestroyImmediate();  // the pager has made copies
}

void EventInfo::ShowControls(bool isLastPage) {
  for (const Ref<GameObject>& control : m_SildeButton) {
    control->SetActive((control == m_SildeButton.back()) == isLastPage);
  }
}

void EventInfo::Open(Action<> onOpened) {
  SetActive(true);
  m_SlidingPage->NotPageIndexHide();
  m_SlidingPage->HideArrows();
  m_SlidingPage->PopUpOpen(Bind(this, [this, onOpened] {
    m_SlidingPage->PageIndexShow();
    Utils::Call(onOpened);
  }));
}

Task EventInfo::Close() {
  m_SlidingPage->NotPageIndexHide();
  m_SlidingPage->HideArrows();
  co_await m_SlidingPage->AwaitPopUpClose();
  m_SlidingPage->ResetPage();
  // The pager is on its first page again, so the controls must follow; with one page or none, that
  // is also the last.
  ShowControls(m_SlidingPage->PageLength() <= 1);
  SetActive(false);
}

void EventInfo::onClose(bool isPlaySe) {
  if (isPlaySe) PlaySe(SE::COM_OK);
  StartTask(Close());
}

// Runs only the stored callback; the closing itself is done by onClose, spelled with a small o.
void EventInfo::OnClose() { Utils::CallCopy(m_CloseCallback); }

void EventInfo::OnNext() {
  PlaySe(SE::COM_OK_S);
  m_SlidingPage->RightSlide();
}

DESCRIBE(EventInfo2) {}

void EventInfo2::SetData(const std::vector<Shared<Texture>>& textures) {
  const int count = static_cast<int>(textures.size());
  BuildPages(count, [&](EventInfoNode& page, int index) { page.SetData(textures[index], index + 1, count); });
}

}  // namespace tunora
