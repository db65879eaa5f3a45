/*
 * Shows a decoration as a picture with an overlay of words, and tells a click from a long press.
 * Setup stores the record, size and binder that the later loads read, starts the overlay, and then
 * loads the picture or leaves that to LoadCardTexture. DeleteCardTexture lets the picture go,
 * after which LoadCardTexture can bring it back. Presses arrive from the trigger, OnUpdate
 * advances them, and onclick asks the same m_press whether the click still counts.
 */
#include "scenes/icons/decoration_icon.h"

#include "engine/assets/prefab.h"
#include "engine/core/time.h"
#include "engine/widgets/button.h"
#include "foundation/utils/utils.h"
#include "scenes/widgets/ui_event_trigger.h"

namespace tunora {

namespace {
/// How much of the words shows through on a shaded icon, about as much as the shade leaves of its picture: an
/// opacity, from 0 (hidden) to 1 (all of them).
constexpr float SHADED_WORDS_ALPHA = 0.45f;
}  // namespace

DESCRIBE(DecorationIconOverlay) { REQUIRED_FIELDS(m_OverLayText); }
DESCRIBE(DecorationIcon) {
  REQUIRED_FIELDS(m_Icon, m_OverlayParent);
  FIELDS(m_Mask, m_OverlayFade);
}

void DecorationIcon::Setup(const Shared<DecorationMasterDTO>& master, DecorationMasterDTO::SizeType size, bool cache,
                           const Shared<IAssetsBinder>& binder) {
  // Cleared first, or a load still under way would make LoadCardTexture return early and the new
  // picture would not be asked for.
  m_IsLoading = false;
  m_DecorationMaster = master;
  m_SizeType = size;
  m_Binder = binder;
  m_Icon->GetTransform().SetSize({0, 0});
  RefreshOverlay();
  if (cache) {
    m_Icon->SetActive(true);
    m_OverlayParent->SetActive(true);
  } else {
    LoadCardTexture();
  }
  if (const auto trigger = GetComponent<UIEventTrigger>()) {
    trigger->SetDownCallback(Bind(this, &DecorationIcon::OnPointerDown));
    trigger->SetUpCallback(Bind(this, &DecorationIcon::OnPointerUp));
  }
}

void DecorationIcon::RefreshOverlay() {
  m_OverlayParent->SetActive(false);
  m_OverlayParent->DestroyChildren();
  LoadAssetAsync<Prefab>(m_DecorationMaster->OverlayPrefabPath(m_SizeType), [this](const Shared<Prefab>& prefab) {
    // When no prefab arrives, the icon simply gets no words.
    if (prefab) Instantiate<DecorationIconOverlay>(prefab, m_OverlayParent)->Setup(m_DecorationMaster->OverlayText());
  });
}

void DecorationIcon::LoadCardTexture() {
  if (m_IsLoading) return;
  m_IsLoading = true;
  const Action<> show = Bind(this, [this] {
    m_IsLoading = false;
    if (m_Mask) m_Mask->SetTexture(m_Icon->Texture());
    // RefreshOverlay hid the words, so that they appear only with the picture.
    m_OverlayParent->SetActive(true);
  });
  LoadPicture(m_Icon, m_DecorationMaster->TextureName(m_SizeType), Fit::NativeSize, show, m_Binder);
}

void DecorationIcon::DeleteCardTexture() {
  if (!m_Icon->IsActiveSelf()) return;
  m_IsLoading = false;
  // The mask was given the picture's own texture, so it has to let go of it too.
  if (m_Mask) m_Mask->SetTexture(nullptr);
  DropPicture(m_Icon);
  m_OverlayParent->SetActive(false);
}

void DecorationIcon::SetEnable(bool isEnabled) { GetButton()->SetInteractable(isEnabled); }

void DecorationIcon::SetMask(bool isShown) {
  if (m_Mask) m_Mask->SetActive(isShown);
  if (m_OverlayFade) m_OverlayFade->SetAlpha(isShown ? SHADED_WORDS_ALPHA : 1.f);
}

void DecorationIcon::SetOnLongPressed(Action<> callback) {
  GetButton()->SetEnabled(true);
  m_onLongPressed = std::move(callback);
}

void DecorationIcon::OnUpdate() {
  if (m_press.Update(Time::Delta(), m_onLongPressed != nullptr)) Utils::CallCopy(m_onLongPressed);
}

void DecorationIcon::onclick() {
  if (!m_press.IsClickDisabled()) CallOnClick();
}

}  // namespace tunora
