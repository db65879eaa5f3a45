#pragma once

#include "engine/graphics/canvas_group.h"
#include "records/profile/decoration_master_dto.h"
#include "scenes/icons/long_press.h"
#include "scenes/icons/ui_icon.h"

namespace tunora {

/// The text that some decorations carry, such as a place in a ranking.
class DecorationIconOverlay : public Component {
  COMPONENT(DecorationIconOverlay, Component);

 public:
  void Setup(const std::string& text) { m_OverLayText->SetText(text); }

 private:
  Ref<Text> m_OverLayText;
};

/// A profile's decoration. With `cache`, the picture waits for LoadCardTexture.
class DecorationIcon : public UIIcon {
  COMPONENT(DecorationIcon, UIIcon);

 public:
  /// With no binder, from the icon's own.
  void Setup(const Shared<DecorationMasterDTO>& master, DecorationMasterDTO::SizeType size, bool cache,
             const Shared<IAssetsBinder>& binder);
  const Shared<DecorationMasterDTO>& DecorationMaster() const { return m_DecorationMaster; }
  bool IsLoading() const { return m_IsLoading; }
  void LoadCardTexture();
  void DeleteCardTexture();
  void SetEnable(bool isEnabled);
  /// Shades the icon, as one that cannot be chosen.
  void SetMask(bool isShown);
  void SetOnLongPressed(Action<> callback);
  void OnPointerDown() { m_press.Begin(); }
  void OnPointerUp() { m_press.End(); }
  void onclick() override;

 protected:
  void OnUpdate() override;
  void OnDisable() override { m_press = {}; }

 private:
  void RefreshOverlay();

  Ref<RawImage> m_Icon;
  Ref<RawImage> m_Mask;
  Ref<GameObject> m_OverlayParent;
  Ref<CanvasGroup> m_OverlayFade;
  Shared<DecorationMasterDTO> m_DecorationMaster;
  DecorationMasterDTO::SizeType m_SizeType = DecorationMasterDTO::SizeType::SIZE_S;
  Shared<IAssetsBinder> m_Binder;
  bool m_IsLoading = false;
  Action<> m_onLongPressed;
  LongPress m_press;
};

}  // namespace tunora
