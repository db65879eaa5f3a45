#pragma once

#include "foundation/app_fw/elements/select_action.h"
#include "foundation/app_fw/go_util.h"

namespace tunora::AppFw {

class ViewPageBase;

class IPageBase {
 public:
  virtual ~IPageBase() = default;
  virtual void OnSelectAction(const SelectAction::Param& sap) = 0;
  virtual Task OnSelectActionTask(SelectAction::Param sap) = 0;
};

/// A page of the developer menus. It requests what it needs, becomes active, steps aside for its children, and closes.
class PageBase : public Component, public IPageBase {
  COMPONENT(PageBase, Component);

 public:
  enum class iState { None, Request, Active, Inactive, Close };

  virtual std::string PageText() const { return ""; }
  iState State() const { return m_state; }
  void SetState(iState state);
  /// While it is on, the page is also moved on and off the screen.
  void SetInitAutoMove(bool enable);
  void Delete();

  void OnSelectAction(const SelectAction::Param& sap) override { StartTask(OnSelectActionTask(sap)); }
  Task OnSelectActionTask(SelectAction::Param) override { co_return; }
  /// A page that this one opened has asked to be closed.
  virtual void OnChildAction(const SelectAction::Param& sap);
  virtual Task OnChildActionTask(SelectAction::Param) { co_return; }

  /// Without a path, a T on the default page template.
  template <class T>
  Ref<T> AddChildPage(const std::string& path, const Ref<GameObject>& parent, const std::string& createParam) {
    return AddChildPage(FactoryOf<T>(), path, parent, createParam).template As<T>();
  }
  /// On the stack that this page, or the page that it lies within, is on. None when there is no such stack.
  template <class T = PageBase>
  Ref<T> OpenChildPage(const std::string& path, const std::string& createParam = "") {
    return OpenChildPageCore(FactoryOf<T>(), path, createParam).template As<T>();
  }
  /// Closes the pages above the target, by default this page, and with `isTargetClose` the target too.
  void Close(const SelectAction::Param& sap, const Ref<PageBase>& closeTarget = nullptr, bool isTargetClose = true);
  void CloseTargetName(const SelectAction::Param& sap, const std::string& closeTargetName, bool isTargetClose);
  /// The nearest page above this one's object, short of a view page.
  Ref<PageBase> GetLayoutParentPageBase() const;

  Ref<ViewPageBase> ViewPage;
  std::string CreatePath;
  std::string CreateParam;
  /// The page that was active when this one was opened.
  Ref<PageBase> CalledPb;

 protected:
  using Factory = Ref<PageBase> (*)(const std::string& path, const Ref<GameObject>& parent);

  template <class T>
  static Factory FactoryOf() {
    return [](const std::string& path, const Ref<GameObject>& parent) -> Ref<PageBase> {
      if (!path.empty()) return GoUtil::CreateGo<T>(path, parent);
      const Ref<GameObject> object = GoUtil::CreateGo_FromPath("DebugMenu/Util/DefaultPagePF", parent);
      const std::string name = TypeName(typeid(T));
      object->SetName(name.substr(name.rfind(':') + 1));
      return object->AddComponent<T>();
    };
  }
  static Ref<PageBase> AddChildPage(Factory create, const std::string& path, const Ref<GameObject>& parent,
                                    const std::string& createParam);

  void OnStart() override;
  void OnUpdate() override { CheckState(); }

  virtual void OnChangeState(iState state);
  virtual Task RequestWait();
  virtual void OnRequest() {}
  virtual bool IsRequestEnd() { return true; }
  virtual void OnOpen() {}
  virtual void OnActive() {}
  virtual void OnInactive() {}
  virtual void OnClose() {}
  /// Shows, hides or destroys the object to match the state.
  virtual void CheckState();

 private:
  Ref<PageBase> OpenChildPageCore(Factory create, const std::string& path, const std::string& createParam);
  void MoveTo(int screens);

  bool autoMove = false;
  iState m_state = iState::None;
};

}  // namespace tunora::AppFw
