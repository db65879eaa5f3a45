#pragma once

#include "foundation/app_fw/pages/page_base.h"

namespace tunora::AppFw {

/// Keeps the open pages on a stack, whose top is the active page.
class ViewPageBase : public PageBase {
  COMPONENT(ViewPageBase, PageBase);

 public:
  /// None, with the stack unchanged, when the page cannot be made.
  template <class T = PageBase>
  Ref<T> OpenChildPageVPB(const std::string& path, const std::string& createParam = "") {
    return Push(FactoryOf<T>(), path, createParam).template As<T>();
  }
  /// As the only page.
  template <class T = PageBase>
  Ref<T> OpenPage(const std::string& path, const std::string& createParam = "") {
    CloseAll();
    return OpenChildPageVPB<T>(path, createParam);
  }

  int StackCount() const { return static_cast<int>(stack.size()); }
  Ref<PageBase> GetActivePage() const { return stack.empty() ? nullptr : stack.back(); }
  /// The one that was opened first.
  Ref<PageBase> GetTopPage() const { return stack.empty() ? nullptr : stack.front(); }
  Ref<PageBase> FindPage(std::string_view name) const;

  /// False when there was none.
  bool CloseActivePage();
  void CloseAll();
  /// Closes the pages above the target, and with `targetClose` that too. A target that is not there closes all.
  void CloseTarget(const Ref<PageBase>& target, bool targetClose);
  void CloseTargetName(std::string_view target, bool targetClose);

  /// Opened whenever the stack is empty.
  std::string DefaultPage;

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  friend class PageBase;

  Ref<PageBase> Push(Factory create, const std::string& path, const std::string& createParam);
  void Pop();
  void ActivateTop() const;

  std::vector<Ref<PageBase>> stack;
};

/// A view page whose own control named "Back" closes the active page.
class ViewPage : public ViewPageBase {
  COMPONENT(ViewPage, ViewPageBase);

 public:
  Task OnSelectActionTask(SelectAction::Param sap) override;
};

}  // namespace tunora::AppFw
