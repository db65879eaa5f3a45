/*
 * Gives icons their shared click and picture handling. A tap runs the stored callback, and the
 * button is enabled only while there is one. Pictures load asynchronously through a binder, and
 * their object is active only when a texture came. CopyObject clones layout objects for the icons.
 */
#include "scenes/icons/ui_icon.h"

#include "engine/widgets/button.h"
#include "foundation/utils/utils.h"

namespace tunora {

DESCRIBE(UIIcon) { ACTIONS(onclick, CallOnClick); }
DESCRIBE(CommonIcon) {}

void UIIcon::OnCreate() {
  // A callback set before creation is kept; otherwise the empty one disables the button.
  if (!m_onClick) SetOnClick({});
}

void UIIcon::SetOnClick(Action<> callback) {
  m_onClick = std::move(callback);
  if (const Ref<Button> button = GetButton()) button->SetEnabled(m_onClick != nullptr);
}

void UIIcon::CallOnClick() { Utils::CallCopy(m_onClick); }

Ref<Button> UIIcon::GetButton() {
  if (!m_button) m_button = GetComponent<Button>();
  return m_button;
}

void UIIcon::LoadPicture(const Ref<RawImage>& picture, const std::string& name, Fit fit, Action<> done,
                         const Shared<IAssetsBinder>& binder) {
  const Shared<IAssetsBinder> source = binder ? binder : AssetsBinder();
  source->LoadAssetAsync<Texture>(name, Bind(this, [picture, fit, done](const Shared<Texture>& texture) {
                                    // The picture can be destroyed before the load ends; `done` is
                                    // then not called. A null texture still reaches `done`, so
                                    // callers can clear their loading state.
                                    if (!picture) return;
                                    picture->SetTexture(texture);
                                    // With no texture it would be drawn as a white square.
                                    picture->SetActive(texture != nullptr);
                                    if (fit == Fit::NativeSize) picture->SetNativeSize();
                                    Utils::Call(done);
                                  }));
}

void UIIcon::DropPicture(const Ref<RawImage>& picture) {
  picture->SetTexture(nullptr);
  picture->SetActive(false);
}

std::string UIIcon::CountText(int quantity) { return quantity < 0 ? "" : "×" + std::to_string(quantity); }

Ref<GameObject> CopyObject(const Ref<GameObject>& source, const Ref<GameObject>& parent) {
  const Ref<GameObject> copy = source->Clone(parent);
  // Without a parent the clone keeps the source's position and scale.
  if (parent) {
    copy->GetTransform().SetAnchoredPosition({0, 0});
    copy->GetTransform().SetLocalScale(1);
  }
  copy->SetActive(true);
  return copy;
}

}  // namespace tunora
