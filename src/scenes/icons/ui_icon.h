#pragma once

#include "engine/graphics/image.h"
#include "engine/graphics/raw_image.h"
#include "engine/text/text.h"
#include "scenes/view/base_view.h"

namespace engine {
class Button;
}

namespace tunora {

/// The base of every icon. An icon takes taps only while it has a click callback.
class UIIcon : public BaseView {
  COMPONENT(UIIcon, BaseView);

 public:
  /// Bind the callback.
  void SetOnClick(Action<> callback);
  void CallOnClick();
  /// The handler of the icon's button.
  virtual void onclick() { CallOnClick(); }

 protected:
  enum class Fit { Frame, NativeSize };

  void OnCreate() override;
  Ref<Button> GetButton();
  /// Loads a texture and shows it in `picture`. With no binder, from the icon's own.
  void LoadPicture(const Ref<RawImage>& picture, const std::string& name, Fit fit, Action<> done = {},
                   const Shared<IAssetsBinder>& binder = nullptr);
  static void DropPicture(const Ref<RawImage>& picture);
  /// "×3"; nothing for a negative quantity.
  static std::string CountText(int quantity);

 private:
  Action<> m_onClick;
  Ref<Button> m_button;
};

/// An icon that is nothing but its layout.
class CommonIcon : public UIIcon {
  COMPONENT(CommonIcon, UIIcon);
};

/// Clones `source` to the origin of `parent`, active and unscaled.
Ref<GameObject> CopyObject(const Ref<GameObject>& source, const Ref<GameObject>& parent);

}  // namespace tunora
