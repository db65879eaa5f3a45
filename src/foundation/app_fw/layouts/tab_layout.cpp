/*
 * Pairs tab objects with content objects and shows the content of one pair at a time. The AddTab
 * variants all end in the one that takes two objects, which moves them under Tabs and Contents,
 * names the tab and stores the pair in m_pairTable. A selection arrives through
 * OnSelectActionTask, is traced to a tab and goes to ChangeTab, which hides the old content and
 * shows the new. Content with an ActiveCreate builds its object when shown and deletes it when
 * hidden.
 */
#include "foundation/app_fw/layouts/tab_layout.h"

#include "engine/format/parse.h"
#include "engine/widgets/layout_group.h"
#include "foundation/app_fw/elements/element_base.h"
#include "foundation/app_fw/pages/page_base.h"

namespace tunora::AppFw {
namespace {

constexpr std::string_view TAB_PREFIX = "Tab";
/// Between the tabs, in pixels of the 1280 x 720 canvas: less than none, so that they overlap.
constexpr float OVERLAPPING_SPACING = -18;
/// Long enough for the row of tabs to have been laid out, in seconds.
constexpr float CHECKMARK_DELAY = 0.1f;

std::string TabName(size_t id) { return fmt::format("{}{}", TAB_PREFIX, id); }

Ref<GameObject> CreateTextButton(const std::string& text) {
  const Ref<GameObject> button = GoUtil::CreateGo_FromPath("AppFw/Menu/Util/TextButtonPF");
  GoUtil::SetChildText(button, "Text", text);
  return button;
}

// Null content is ignored, which lets ChangeTab call this before any tab has been selected. The
// object is switched on before ActiveCreate is told, so its child is created under an object
// already set active.
void SetTabActive(const Ref<GameObject>& content, bool active) {
  if (!content) return;
  content->SetActive(active);
  if (const auto creator = content->GetComponent<ActiveCreate>()) creator->OnTabActive(active);
}

}  // namespace

DESCRIBE(TabButton) {}

void TabButton::SetTitle(std::string title) { GoUtil::SetChildText(GetObject(), "Text", std::move(title)); }

void TabButton::OnStart() { StartTask(FitCheckmark()); }

// The size is copied once, so a tab that is resized later keeps the old checkmark size.
Task TabButton::FitCheckmark() {
  co_await Seconds{CHECKMARK_DELAY};
  if (const auto mark = GoUtil::GetChildGo(GetObject(), "Checkmark", true))
    mark->GetTransform().SetSize(GetTransform().Size());
}

DESCRIBE(ActiveCreate) {}

void ActiveCreate::Setup(std::string path, std::string createParam) {
  m_path = std::move(path);
  m_createParam = std::move(createParam);
}

// Hiding deletes the created object along with its state. A repeated call with true keeps the
// object that is already there.
void ActiveCreate::OnTabActive(bool active) {
  if (!active) return GoUtil::SafeDeleteGo(m_createdGo);
  if (m_path.empty() || m_createdGo) return;
  m_createdGo = GoUtil::CreateGo_FromPath(m_path, GetObject());
  if (!m_createdGo) return;
  // The created object may carry a page, an element, both or neither; whichever is found gets the
  // same parameter.
  if (const auto page = m_createdGo->GetComponent<PageBase>()) page->CreateParam = m_createParam;
  if (const auto element = m_createdGo->GetComponent<ElementBase>()) element->Setup(0, m_createParam);
}

DESCRIBE(TabLayout) { REQUIRED_FIELDS(Tabs, Contents); }

Ref<TabLayout> TabLayout::CreateInstance(const Ref<GameObject>& parent) {
  return GoUtil::CreateGo<TabLayout>("AppFw/Menu/Layout/TabLayoutPF", parent);
}

// A null argument or a tab that is already registered changes nothing: the tab is handed back, and
// the content is neither moved nor hidden.
Ref<GameObject> TabLayout::AddTab(const Ref<GameObject>& tab, const Ref<GameObject>& content) {
  if (!tab || !content || ContentOf(tab)) return tab;
  tab->SetParent(Tabs);
  content->SetParent(Contents);
  SetTabActive(content, false);
  m_pairTable.emplace_back(tab, content);
  // The size is read after the insertion, so numbering starts at 1 and the third pair gives
  // "Tab3". GetContent and GetTabId both depend on this name.
  tab->SetName(TabName(m_pairTable.size()));
  if (const auto button = tab->GetComponent<TabButton>()) {
    button->SetGroup(Tabs->GetComponent<ToggleGroup>());
    if (m_pairTable.size() == 1) button->SetIsOn(true);
  }
  if (!m_selectTab) ChangeTab(tab);
  return tab;
}

Ref<GameObject> TabLayout::AddTab(const std::string& tabPath, const std::string& contentPath) {
  return AddTab(GoUtil::CreateGo_FromPath(tabPath), GoUtil::CreateGo_FromPath(contentPath));
}

Ref<GameObject> TabLayout::AddTextBunttonTab(const std::string& str, const Ref<GameObject>& content) {
  return AddTab(CreateTextButton(str), content);
}

Ref<GameObject> TabLayout::AddActiveCreateTab(const Ref<GameObject>& tab, const std::string& path,
                                              const std::string& createParam) {
  const auto content = GoUtil::CreateGo<ActiveCreate>("AppFw/Menu/Layout/ActiveCreatePF");
  // Setup has to come before AddTab, because a first tab is selected inside AddTab and its content
  // is then created from the path at once.
  content->Setup(path, createParam);
  return AddTab(tab, content->GetObject());
}

Ref<GameObject> TabLayout::AddActiveCreateTab(const std::string& str, const std::string& path,
                                              const std::string& createParam) {
  return AddActiveCreateTab(CreateTextButton(str), path, createParam);
}

// An unknown or null tab leaves the selection as it is. The old content must be hidden before
// m_selectTab changes, since GetActiveTab finds it through that field.
void TabLayout::ChangeTab(const Ref<GameObject>& tab) {
  if (!ContentOf(tab)) return;
  SetTabActive(GetActiveTab(), false);
  m_selectTab = tab;
  SetTabActive(GetActiveTab(), true);
}

Task TabLayout::OnSelectActionTask(SelectAction::Param sap) {
  const bool isElementATab = sap.Element && ContentOf(sap.Element->GetObject());
  // An element that is itself a tab takes precedence; otherwise the search climbs from the
  // selected object, so a label inside Tab2 leads to Tab2. A selection outside the tabs gives
  // null, which ChangeTab ignores.
  ChangeTab(isElementATab ? sap.Element->GetObject() : FindTabObject(sap.Select));
  co_return;
}

Ref<GameObject> TabLayout::ContentOf(const Ref<GameObject>& tab) const {
  const auto pair = std::ranges::find(m_pairTable, tab, &Pair::first);
  return tab && pair != m_pairTable.end() ? pair->second : nullptr;
}

Ref<GameObject> TabLayout::GetContent(int tabId) const {
  return ContentOf(GoUtil::GetChildGo(Tabs, TabName(tabId), true));
}

// Call this only while a tab is selected and still has its given name: "Tab12" loses its first
// three characters and gives 12.
int TabLayout::GetTabId() const { return ParseInt(m_selectTab->Name().substr(TAB_PREFIX.size())).value(); }

void TabLayout::ChangeTabId(int prevTabId, int nextTabId) {
  if (const Ref<GameObject> content = GetContent(prevTabId)) content->SetName(TabName(nextTabId));
}

Ref<GameObject> TabLayout::FindTabObject(Ref<GameObject> target) const {
  while (target && !ContentOf(target)) target = target->Parent();
  return target;
}

// Tabs must carry a HorizontalLayout. With the negative spacing, two tabs of 100 pixels take up
// 182 before padding.
void TabLayout::SetTabButtonAlignment(TextAnchor anchor, const Padding& offset) {
  const auto row = Tabs->GetComponent<HorizontalLayout>();
  row->SetChildAlignment(anchor);
  row->SetPadding(offset);
  row->SetSpacing(OVERLAPPING_SPACING);
}

}  // namespace tunora::AppFw
