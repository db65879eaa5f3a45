#pragma once

#include "engine/widgets/layout_group.h"
#include "engine/widgets/toggle.h"
#include "foundation/app_fw/layouts/layout_base.h"

namespace tunora::AppFw {

/// A tab with a chosen look, "Checkmark", and a "Text".
class TabButton : public Toggle {
  COMPONENT(TabButton, Toggle);

 public:
  void SetTitle(std::string title);

 private:
  void OnStart() override;
  Task FitCheckmark();
};

/// A tab's content that exists only while the tab is selected.
class ActiveCreate : public Component {
  COMPONENT(ActiveCreate, Component);

 public:
  void Setup(std::string path, std::string createParam);
  void OnTabActive(bool active);
  Ref<GameObject> GetCreatedGo() const { return m_createdGo; }

 private:
  Ref<GameObject> m_createdGo;
  std::string m_path;
  std::string m_createParam;
};

/// A row of tabs, named Tab1, Tab2..., over the content of the selected one. The first that is added is selected.
class TabLayout : public LayoutBase {
  COMPONENT(TabLayout, LayoutBase);

 public:
  static Ref<TabLayout> CreateInstance(const Ref<GameObject>& parent);

  // These return the tab.
  Ref<GameObject> AddTab(const Ref<GameObject>& tab, const Ref<GameObject>& content);
  Ref<GameObject> AddTab(const std::string& tabPath, const std::string& contentPath);
  Ref<GameObject> AddTextBunttonTab(const std::string& str, const Ref<GameObject>& content);
  Ref<GameObject> AddActiveCreateTab(const Ref<GameObject>& tab, const std::string& path,
                                     const std::string& createParam);
  Ref<GameObject> AddActiveCreateTab(const std::string& str, const std::string& path, const std::string& createParam);

  /// Choosing the selected tab again makes its content anew.
  void ChangeTab(const Ref<GameObject>& tab);
  Task OnSelectActionTask(SelectAction::Param sap) override;

  /// The selected tab's content.
  Ref<GameObject> GetActiveTab() const { return ContentOf(m_selectTab); }
  Ref<GameObject> GetContent(int tabId) const;
  int GetTabId() const;
  /// Renames the tab's content; the tab keeps its id.
  void ChangeTabId(int prevTabId, int nextTabId);
  /// The tab that the object is, or lies within.
  Ref<GameObject> FindTabObject(Ref<GameObject> target) const;
  /// The tabs then overlap a little.
  void SetTabButtonAlignment(TextAnchor anchor, const Padding& offset);

 private:
  using Pair = std::pair<Ref<GameObject>, Ref<GameObject>>;

  Ref<GameObject> ContentOf(const Ref<GameObject>& tab) const;

  Ref<GameObject> Tabs;
  Ref<GameObject> Contents;
  Ref<GameObject> m_selectTab;
  /// Tab and content.
  std::vector<Pair> m_pairTable;
};

}  // namespace tunora::AppFw
