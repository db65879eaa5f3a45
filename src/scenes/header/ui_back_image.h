#pragma once

#include "scenes/view/base_view.h"

namespace engine {
class Animator;
class Prefab;
}  // namespace engine

namespace tunora {

/// The picture behind one group of menus.
class UIBackImageAnim : public Component {
  COMPONENT(UIBackImageAnim, Component);

 public:
  void FadeIn();
  void FadeOut(Action<> callback);
  void PlayEnd();
  Ref<Animator> GetAnimator() const { return m_Animator; }

 private:
  Ref<Animator> m_Animator;
  Action<> m_PlayEndCallBack;
};

/// The backdrop that all menu scenes share, with up to four pictures over it that outlast scene changes.
///   BgImage()->CreateCardMenu(AssetsBinder()->LoadAsset<Prefab>(UIBackImage::CardMenuBgPrefabName));
///   BgImage()->CardMenuBgIn();
class UIBackImage : public BaseView {
  COMPONENT(UIBackImage, BaseView);

 public:
  // All are in the pack that every menu scene has open.
  static constexpr char CardMenuBgPrefabName[] = "out_game/common/back/card_menu_bg.prefab";
  static constexpr char StoryMenuBgPrefabName[] = "out_game/common/back/story_menu_bg.prefab";
  static constexpr char CharaMenuBgPrefabName[] = "out_game/common/back/chara_menu_bg.prefab";
  static constexpr char ShopMenuBgPrefabName[] = "out_game/common/back/shop_menu_bg.prefab";

  // A picture that is there already stays.
  void CreateCardMenu(const Shared<Prefab>& prefab) { Create(m_CardMenuBg, prefab); }
  void CreateStoryMenu(const Shared<Prefab>& prefab) { Create(m_StoryMenuBg, prefab); }
  void CreateCharaMenu(const Shared<Prefab>& prefab) { Create(m_CharaMenuBg, prefab); }
  void CreateShopMenu(const Shared<Prefab>& prefab) { Create(m_ShopMenuBg, prefab); }

  // Fading a picture that is not there does nothing. One that has faded out is destroyed.
  void CardMenuBgIn() { FadeIn(m_CardMenuBg); }
  void StoryBgIn() { FadeIn(m_StoryMenuBg); }
  void CharaListBgIn() { FadeIn(m_CharaMenuBg); }
  void ShopBgIn() { FadeIn(m_ShopMenuBg); }
  void CardMenuBgOut() { FadeOut(m_CardMenuBg); }
  void StoryBgOut() { FadeOut(m_StoryMenuBg); }
  void CharaListBgOut() { FadeOut(m_CharaMenuBg); }
  void ShopBgOut() { FadeOut(m_ShopMenuBg); }
  void AllClear();

 private:
  using Slot = Ref<UIBackImageAnim>;

  void Create(Slot& slot, const Shared<Prefab>& prefab);
  static void FadeIn(const Slot& slot);
  static void FadeOut(const Slot& slot);

  Ref<GameObject> m_ParentObj;
  Slot m_CardMenuBg;
  Slot m_StoryMenuBg;
  Slot m_CharaMenuBg;
  Slot m_ShopMenuBg;
};

}  // namespace tunora
