#pragma once

#include "records/profile/profile_dto.h"
#include "scenes/dialog/base_dialog.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace tunora {

class DecorationMasterDTO;
class UIIconBuilder;

namespace DecorationFrameEvent {
struct Param {
  /// None for an empty slot.
  Shared<DecorationDTO> Decoration;
  int Index = 0;
};
struct ShowParam {
  Shared<DecorationMasterDTO> DecorationMaster;
  int Index = 0;
};
/// A slot of the player's own profile was tapped.
inline constexpr ViewEvent<Shared<Param>> EVENT_DECORATIONFRAME_CLICK{"EVENT_DECORATIONFRAME_CLICK"};
/// A decoration of another player's profile was tapped.
inline constexpr ViewEvent<Shared<ShowParam>> EVENT_DECORATIONFRAME_SHOW{"EVENT_DECORATIONFRAME_SHOW"};
}  // namespace DecorationFrameEvent

/// The five decoration slots of a profile.
class DecorationFrame : public BaseView {
  COMPONENT(DecorationFrame, BaseView);

 public:
  /// Another player's: the decorations in slots 0, 1, ... in order.
  void Setup(const std::vector<Shared<DecorationMasterDTO>>& masters, const Ref<UIIconBuilder>& iconBuilder);
  /// The player's own, where an empty slot can be tapped too.
  void Setup(const ProfileDTO::Slots& decorations, const Ref<UIIconBuilder>& iconBuilder);
  void OnEmpty(int slot);

 private:
  void Clear();

  std::vector<Ref<Button>> m_EmptyButtons;
  std::vector<Ref<GameObject>> m_IconParents;
  Ref<GameObject> m_MessageImage;
  /// The player's own frame, whose empty slots can be chosen.
  bool m_isOwn = false;
};

/// One decoration's picture, name and how it is won.
class DecorationDetailDialog : public BaseDialog {
  COMPONENT(DecorationDetailDialog, BaseDialog);

 public:
  void Setup(const Shared<DecorationMasterDTO>& master, const Ref<UIIconBuilder>& iconBuilder);

 private:
  void OnStart() override;

  std::string m_TitleWord;
  std::string m_CloseButtonWord;
  Ref<Text> m_TitleText;
  Ref<Text> m_CloseButtonText;
  Ref<Text> m_NameText;
  Ref<Text> m_DescriptionText;
  Ref<GameObject> m_IconParenmt;
};

}  // namespace tunora
