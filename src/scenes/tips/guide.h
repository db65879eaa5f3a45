#pragma once

#include "scenes/view/base_page.h"

namespace tunora {

class Tip;

/// Explains one feature in a few pictures, and then destroys itself. The screen must have the kind's pack open.
class Guide : public BasePage {
  COMPONENT(Guide, BasePage);

 public:
  enum class GuideTips { Boost = 1, ChibiCharaCostumeShop, ItemBoost, Live2DCostumeShop };

  static constexpr char PrefabPath[] = "out_game/guide/guide_tips.prefab";
  static constexpr char ContentsPath[] = "contents/guide";

  /// Bind the callbacks.
  static void Create(const Shared<IAssetsBinder>& binder, const Ref<GameObject>& parent, Action<Ref<Guide>> callback);
  static std::string TexAssetBundleName(GuideTips kind);
  void ShowTips(const Shared<IAssetsBinder>& binder, GuideTips kind, Action<> closedCallback = {});

 private:
  Ref<Tip> m_Tip;
};

}  // namespace tunora
