#pragma once

#include "foundation/app_fw/elements/hanger_element.h"
#include "foundation/app_fw/go_util.h"
#include "foundation/app_fw/layouts/layout_base.h"

namespace engine {
class GridLayout;
class ScrollView;
}  // namespace engine

namespace tunora::AppFw {

/// A scrolling column of rows. Call ResetPosition after adding or removing some.
class TableLayout : public LayoutBase {
  COMPONENT(TableLayout, LayoutBase);

 public:
  /// The buttons' object names and their captions.
  using Captions = std::vector<std::pair<std::string, std::string>>;

  static Ref<TableLayout> CreateInstance(const Ref<GameObject>& parent);
  /// Each distinct text as its own caption.
  static Captions StringListToDic(const std::vector<std::string>& keys);
  static void DebugAddTextButtons(const Captions& dic, const Ref<GameObject>& gridNode);
  /// Named "<baseName>_00" and so on.
  static void DebugAddTextButtons(const std::string& baseName, int num, const Ref<GameObject>& gridNode);
  /// A new table of text buttons.
  static Ref<TableLayout> DebugListView(const Captions& dic, const Ref<GameObject>& parent);

  void Setup() override;
  /// Fits the content to the rows, and with `rebuild` scrolls to the top.
  void ResetPosition(bool rebuild = true);

  Ref<GameObject> AddElement(const std::string& path) { return GoUtil::CreateGo_FromPath(path, Content); }
  /// Without a path, a T on the default element template.
  template <class T = ElementBase>
  Ref<T> AddElementSetup(const std::string& path, int64_t id, const std::string& createParam) {
    const Ref<T> element = path.empty() ? AddElement("AppFw/Menu/Util/DefaultElementPF")->AddComponent<T>()
                                        : GoUtil::CreateGo<T>(path, Content);
    if (element) element->Setup(id, createParam);
    return element;
  }
  Ref<HangerElement> AddHangerElement(const HangerElement::iParam& param);
  /// One a frame.
  Task AddHangerElement(std::vector<HangerElement::iParam> list, float checkSize);
  Ref<MenuItemEle> AddMenuItem(const std::string& name, const std::string& text);

  void DelContent(std::string_view name) { GoUtil::SafeDeleteGo(GoUtil::GetChildGo(Content, name, true)); }
  void ClearAll() { Content->DestroyChildren(); }

  Ref<GameObject> Content;
  Ref<engine::ScrollView> ScrollView;
  Ref<engine::GridLayout> GridLayout;
};

}  // namespace tunora::AppFw
