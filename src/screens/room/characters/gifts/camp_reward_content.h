#pragma once

#include <string>

#include "scenes/view/base_view.h"

namespace engine {
class Text;
}  // namespace engine

namespace tunora {

class RewardDTO;
class UIIconBuilder;

/// One reward of a rank-up: its kind and its name, with its icon.
class CampRewardContent : public BaseView {
  COMPONENT(CampRewardContent, BaseView);

 public:
  void Initialize(Ref<UIIconBuilder> icons) { m_icons = std::move(icons); }
  /// False for a kind that the list does not show; the row then stays empty.
  bool SetData(const Shared<RewardDTO>& reward);

 private:
  Ref<Text> m_CategoryName;
  Ref<Text> m_ItemName;
  Ref<GameObject> m_IconNode;
  Ref<UIIconBuilder> m_icons;
};

}  // namespace tunora
