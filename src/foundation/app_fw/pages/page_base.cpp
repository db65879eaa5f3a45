/*
 * Drives a page through its states. OnStart enters Request, RequestWait polls until the request
 * has ended, and the page then becomes active; opening a child makes it inactive, and closing
 * destroys it. SetState calls the hook for the new state and then CheckState, which also runs on
 * each update to keep position and visibility in step. Children open on the ViewPage stack, which
 * a page without one reaches through the page around it.
 */
#include "foundation/app_fw/pages/page_base.h"

#include "engine/platform/screen.h"
#include "foundation/app_fw/pages/view_page.h"

namespace tunora::AppFw {
namespace {

// In screen widths.
constexpr int COMING = 2;
constexpr int SHOWN = 0;
constexpr int WAITING = -2;

}  // namespace

DESCRIBE(PageBase) { FIELDS(autoMove); }

void PageBase::OnStart() {
  SetState(iState::Request);
  // The page is placed off screen here, and the next CheckState moves it to where its state
  // belongs.
  if (ViewPage) SetInitAutoMove(true);
}

void PageBase::SetState(iState state) {
  if (state == m_state) return;
  // OnOpen runs only on the way from Request to Active; a page that returns from Inactive gets
  // OnActive alone.
  if (m_state == iState::Request && state == iState::Active) OnOpen();
  m_state = state;
  OnChangeState(state);
  CheckState();
}

void PageBase::OnChangeState(iState state) {
  switch (state) {
    case iState::None: break;
    case iState::Request: StartTask(RequestWait()); break;
    case iState::Active: OnActive(); break;
    case iState::Inactive: OnInactive(); break;
    case iState::Close: OnClose(); break;
  }
}

Task PageBase::RequestWait() {
  OnRequest();
  co_await Until{[this] { return IsRequestEnd(); }};
  // A page in any state other than Request by now is closed, not activated.
  SetState(m_state == iState::Request ? iState::Active : iState::Close);
}

void PageBase::CheckState() {
  if (m_state == iState::None) return;
  if (autoMove && ViewPage) MoveTo(m_state == iState::Close ? COMING : m_state == iState::Inactive ? WAITING : SHOWN);
  if (m_state == iState::Close) return Owner().Destroy();
  SetActive(m_state != iState::Inactive);
}

void PageBase::SetInitAutoMove(bool enable) {
  autoMove = enable;
  MoveTo(enable ? COMING : SHOWN);
}

// With a width of 1280, COMING gives x = 2560 and WAITING gives x = -2560.
void PageBase::MoveTo(int screens) { GetTransform().SetLocalPosition(Vec3(screens * Screen::Width(), 0, 0)); }

// SetState returns early for a page already in Close, and CheckState can be overridden, so the
// object is destroyed here in any case.
void PageBase::Delete() {
  SetState(iState::Close);
  Owner().Destroy();
}

void PageBase::OnChildAction(const SelectAction::Param& sap) {
  SetActive(true);
  // An inactive ancestor still keeps the page hidden after SetActive, and then no task is started.
  if (Owner().IsActiveInHierarchy()) StartTask(OnChildActionTask(sap));
}

Ref<PageBase> PageBase::AddChildPage(Factory create, const std::string& path, const Ref<GameObject>& parent,
                                     const std::string& createParam) {
  Ref<PageBase> page = create(path, parent);
  if (!page) return nullptr;
  page->CreatePath = path;
  page->CreateParam = createParam;
  page->Owner().SetLayer(Layers::Index("UI"));
  return page;
}

Ref<PageBase> PageBase::OpenChildPageCore(Factory create, const std::string& path, const std::string& createParam) {
  if (ViewPage) return ViewPage->Push(create, path, createParam);
  const Ref<PageBase> outer = GetLayoutParentPageBase();
  return outer ? outer->OpenChildPageCore(create, path, createParam) : nullptr;
}

Ref<PageBase> PageBase::GetLayoutParentPageBase() const {
  const Ref<GameObject> parent = Owner().Parent();
  const Ref<PageBase> page = parent ? parent->GetComponentInParent<PageBase>() : nullptr;
  return page.As<ViewPageBase>() ? nullptr : page;
}

void PageBase::CloseTargetName(const SelectAction::Param& sap, const std::string& closeTargetName, bool isTargetClose) {
  // A name that is not found gives null, which Close takes to mean this page.
  Close(sap, ViewPage ? ViewPage->FindPage(closeTargetName) : nullptr, isTargetClose);
}

void PageBase::Close(const SelectAction::Param& sap, const Ref<PageBase>& closeTarget, bool isTargetClose) {
  if (ViewPage) {
    ViewPage->CloseTarget(closeTarget ? closeTarget : this, isTargetClose);
  } else {
    SetState(iState::Close);
  }
  if (CalledPb) CalledPb->OnChildAction(sap);
}

}  // namespace tunora::AppFw
