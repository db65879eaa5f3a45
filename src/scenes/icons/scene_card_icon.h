/*
 * Declares the square card icon that can be tapped, held down, grayed and marked. One of the
 * SetData overloads comes first, since it stores the name that LoadCardTexture loads by. Pointer
 * events reach m_press, whose state is advanced in OnUpdate and read in onclick.
 */
#pragma once

#include "scenes/icons/card_marks.h"
#include "scenes/icons/long_press.h"

namespace tunora {

/// A card's face in the frame of its rarity and feel type. With `cache`, the picture waits for LoadCardTexture.
class SceneCardIcon : public UIIcon {
  COMPONENT(SceneCardIcon, UIIcon);

 public:
  // The side of the square icon: 100 or 110.
  enum class Mode { CARD100, CARD110 };

  void SetData(const Shared<IAssetsBinder>& binder, const Shared<tunora::CardDTO>& card, bool cache,
               bool shouldCheckNew, const Ref<GameObject>& base, const Ref<GameObject>& frame,
               std::vector<Shared<Sprite>> spSprites, Mode mode);
  void SetData(const Shared<IAssetsBinder>& binder, bool isAwake, const Shared<CardMasterDTO>& master,
               const Ref<GameObject>& base, const Ref<GameObject>& frame, int limitBreak, bool cache, Mode mode);

  /// An icon has either an owned card or a master.
  const Shared<tunora::CardDTO>& CardDTO() const { return m_CardData; }
  const Shared<CardMasterDTO>& CardMaster() const { return m_CardMaster; }
  bool IsAwake() const { return m_IsAwake; }
  bool IsLoading() const { return m_isLoading; }
  // Set by SetData even when the picture itself has not been loaded yet.
  const std::string& CardTextureName() const { return m_CardTexName; }

  void LoadCardTexture(const Shared<IAssetsBinder>& binder);
  void DeleteCardTexture();
  /// Shows the picture that the owned card has now.
  void UpdateIcon(const Shared<IAssetsBinder>& binder);

  void SetEnable(bool isEnabled);
  void SetGray(bool isGray);
  void SetRaycast(bool isTarget);
  void ShowNew(bool isShown) { m_NewObj->SetActive(isShown); }
  void ShowOrder(bool isShown) { m_Order->SetActive(isShown); }
  void SetOrderSprite(Shared<Sprite> sprite) { m_Order->SetSprite(std::move(sprite)); }
  void SetText(const std::string& text);
  // Needs an owned card with a bonus at `serverTime`; otherwise the call changes nothing.
  void ShowSp(SceneCardIconSp::Mode mode, const Shared<Sprite>& specialEventSprite, int64_t serverTime);

  // Replaces the earlier callback; an empty one turns long presses off.
  void SetOnLongPressed(Action<> callback);
  void OnBeginPressCheck() { m_press.Begin(); }
  void OnEndPressCheck() { m_press.End(); }
  void OnPointerUp() { m_press.End(); }
  void onclick() override;

 protected:
  void OnUpdate() override;
  void OnDisable() override;

 private:
  void Fill(const Shared<IAssetsBinder>& binder, const Ref<GameObject>& base, const Ref<GameObject>& frame, bool cache,
            int limitBreak, Mode mode);

  Ref<GameObject> m_NewObj;
  Ref<Image> m_Order;
  // Optional in a layout, so SetText and SetGray check it first.
  Ref<Text> m_Text;
  Ref<GameObject> m_BaseObject;
  Ref<GameObject> m_RareObject;
  Ref<RawImage> m_CardTex;
  Ref<SceneCardIconSp> m_sp;
  Ref<SceneCardLimitBreak> m_limitBreak;
  // Set in a layout, this stops both long presses and taps.
  bool m_isCancelLongPress = false;

  // Only the overload for owned cards sets this. UpdateIcon and ShowSp do nothing without it.
  Shared<tunora::CardDTO> m_CardData;
  Shared<CardMasterDTO> m_CardMaster;
  bool m_IsAwake = false;
  std::string m_CardTexName;
  bool m_isLoading = false;
  // The images on the copies of base and frame, kept so that SetGray can color them; none when no
  // source was given.
  Ref<Image> m_BaseTex;
  Ref<Image> m_FrameTex;
  // Ordered by bonus type, with type 1 at index 0.
  std::vector<Shared<Sprite>> m_spSprites;
  Action<> m_onLongPressed;
  LongPress m_press;
  /// Until the next tap counts.
  float m_clickIntervalSec = 0;
};

}  // namespace tunora
