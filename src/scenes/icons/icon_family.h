#pragma once

#include "scenes/icons/ui_icon.h"

namespace tunora {

class UIIconBuilder;

/// Copies an icon's template into `parent`. An icon outside any scene takes its pictures from the current one, through
/// `maker`.
template <class T>
Ref<T> CopyIcon(const Ref<GameObject>& source, const Ref<GameObject>& parent, BaseView& maker) {
  const Ref<T> icon = CopyObject(source, parent)->GetComponent<T>();
  if (!icon->AssetsBinder()) icon->SetRootView(&maker);
  return icon;
}

/// A family of icons, such as the cards' or the characters': a part of the shared icon builder's layout that holds the
/// templates of its icons and makes them, each centred in `parent`, which owns it. A family sits beside the icons that
/// it makes, knows no other family, and is reached through the builder with GetIconFamily; the builder's own methods
/// make the icons of any reward, and keep the names that its callers know. The caller preloads the picture's pack.
class IconFamily : public BaseView {
  COMPONENT(IconFamily, BaseView);

 public:
  using Parent = const Ref<GameObject>&;
  using Binder = const Shared<IAssetsBinder>&;
  using OnLoaded = Action<Ref<UIIcon>>;

 protected:
  template <class T>
  Ref<T> Create(const Ref<GameObject>& source, Parent parent) {
    return CopyIcon<T>(source, parent, *this);
  }
  /// Calls `onLoaded` with the icon, if it is set.
  static Action<> ReportLoaded(const Ref<UIIcon>& icon, OnLoaded onLoaded);
};

/// The families in the builder's layout.
const std::vector<Ref<IconFamily>>& IconFamilies(const Ref<UIIconBuilder>& builder);
/// Throws for a family that the builder's layout leaves out.
[[noreturn]] void ThrowNoIconFamily(const std::string& family);

/// The builder's family of that type: `GetIconFamily<CardIconBuilder>(IconBuilder())->CreateCardM(...)`.
template <std::derived_from<IconFamily> T>
Ref<T> GetIconFamily(const Ref<UIIconBuilder>& builder) {
  for (const Ref<IconFamily>& family : IconFamilies(builder)) {
    if (const Ref<T> found = family.As<T>()) return found;
  }
  ThrowNoIconFamily(T::StaticComponentType().Name());
}

}  // namespace tunora
