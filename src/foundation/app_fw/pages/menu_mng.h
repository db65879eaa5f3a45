#pragma once

#include "foundation/app_fw/mb_singleton.h"

namespace tunora::AppFw {

class PageBase;
class ViewPageBase;

/// Holds the one view page, and closes its active page on the back key.
class MenuMng : public MngBase<MenuMng> {
  COMPONENT(MenuMng, MngBase);

 public:
  static Ref<PageBase> GetActivePage();
  Ref<ViewPageBase> GetViewPage() const;
  /// The first one stays for as long as it exists.
  void SetViewPage(const Ref<GameObject>& go);

 private:
  void OnUpdate() override { CheckBackKey(); }
  void CheckBackKey();

  Ref<GameObject> m_viewPageGo;
};

}  // namespace tunora::AppFw
