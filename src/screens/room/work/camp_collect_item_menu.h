#pragma once

#include "records/room/camp_receipt_dto.h"
#include "scenes/view/base_view.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace tunora {

class CampCollectItemMenu;
class ItemMasterDTO;
class UIIconBuilder;

/// One item of the list: its icon and count, which slide in from the right and fade in on the way.
class CampCollectionItemContent : public BaseView {
  COMPONENT(CampCollectionItemContent, BaseView);

 public:
  void Setup(int index, const Shared<ItemMasterDTO>& item, int num, const Ref<UIIconBuilder>& builder);
  void SlideIn(Action<> half, Action<> end);

 protected:
  void OnUpdate() override;

 private:
  void SetAlpha(float alpha);

  Ref<Text> m_NumText;
  Ref<CanvasGroup> m_ItemIcon;
  bool m_SlideIn = false;
  float m_SlideRate = 0;
  Vec3 m_StartPosition{};
  Vec3 m_EndPosition{};
  Action<> m_SlideHalfAction;
  Action<> m_SlideEndAction;
};

/// The panel that slides in with what the player has just collected, one row after another, and leaves by itself
/// after five seconds or at a tap.
class CampCollectItemMenu : public BaseView {
  COMPONENT(CampCollectItemMenu, BaseView);

 public:
  static constexpr float AUTO_CLOSE_SECONDS = 5;

  /// The builder of the items' icons.
  void Initialize(Ref<UIIconBuilder> icons) { m_icons = std::move(icons); }
  const Ref<UIIconBuilder>& IconBuilder() const { return m_icons; }

  /// `eventCallback` runs when the panel closes.
  void Setup(const std::vector<CampObjectReceiveItemDTO>& items, Action<> eventCallback);
  void Open(Action<> openCallback, Action<> closeCallback);
  void Close();
  void SkipCloseWait() { m_AutoCloseTime = 0; }

 protected:
  void OnUpdate() override;

 private:
  void ContentSlideIn(size_t index, Action<> finished);

  Ref<UIIconBuilder> m_icons;
  Ref<GameObject> m_ContentFrame;
  Ref<GameObject> m_ContentParent;
  Ref<CampCollectionItemContent> m_BaseContent;
  Ref<Text> m_Description;
  std::vector<Ref<CampCollectionItemContent>> m_Contents;
  float m_AutoCloseTime = 0;
  bool m_IsMenuOpen = false;
  Action<> m_EventCallback;
  Action<> m_ClosedCallback;
};

}  // namespace tunora
