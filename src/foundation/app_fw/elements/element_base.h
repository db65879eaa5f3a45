#pragma once

#include "engine/core/component.h"

namespace tunora::AppFw {

/// Something in a developer menu that stands for a record and can be marked.
class ElementBase : public Component {
  COMPONENT(ElementBase, Component);

 public:
  static constexpr char ElementSetupKey[] = "ElementSetup";

  virtual void Setup(int64_t recordId, const std::string& createParam);
  virtual void Select(bool isSelect, bool force = false);
  /// Unique among elements.
  virtual int GetElementId() const { return m_instanceId; }
  /// Tells the layouts and the page above of this element, as a selection tagged ElementSetupKey.
  virtual void CallElementSetupCallback();

  bool IsSelect = false;
  int64_t RecordId = 0;
  std::string CreateParam;
  /// The last selection came from a held press.
  bool IsHold = false;

 protected:
  virtual void OnSelect(bool /*isSelect*/) {}

 private:
  static inline int s_lastInstanceId = 0;
  int m_instanceId = ++s_lastInstanceId;
};

/// A row of a menu: a button "Select" with a "Text", and a highlight behind it.
class MenuItemEle : public ElementBase {
  COMPONENT(MenuItemEle, ElementBase);

 public:
  /// The object's name, when that is a number.
  int GetElementId() const override;
  void SetEnableButton(bool isEnable);
  void SetText(std::string str);

 private:
  void OnSelect(bool isSelect) override;
};

}  // namespace tunora::AppFw
