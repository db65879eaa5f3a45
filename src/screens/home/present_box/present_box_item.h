#pragma once

#include "engine/text/text.h"
#include "engine/widgets/scroll_view.h"
#include "scenes/dialog/base_dialog.h"
#include "scenes/view/view_event.h"

namespace tunora {

class PresentBoxDTO;
class PresentBoxOpenAllDTO;
class PresentReceivedBoxDTO;
class RewardDTO;
class UIIconBuilder;

/// A row of the present box, or of its history.
class PresentBoxItem : public BaseView {
  COMPONENT(PresentBoxItem, BaseView);

 public:
  /// Comes with the Shared<PresentBoxDTO> that the player wants.
  static constexpr ViewEvent<Shared<PresentBoxDTO>> EventOpen{"Open"};

  void SetData(UIIconBuilder& icons, const Shared<PresentBoxDTO>& present);
  void SetData(UIIconBuilder& icons, const PresentReceivedBoxDTO& present);

 private:
  void ShowReward(UIIconBuilder& icons, const Shared<RewardDTO>& reward, int quantity, const std::string& message);
  void OnOpen();

  Ref<GameObject> m_Icon;
  Ref<Text> m_ItemName;
  Ref<Text> m_Description;
  /// When it was sent, or in the history when it was received.
  Ref<Text> m_GetDay;
  Ref<Text> m_GetTime;
  Ref<Text> m_LimitDay;
  Ref<Text> m_LimitTime;
  Shared<PresentBoxDTO> m_PresentBoxDTO;
};

class PresentRewardIcon : public BaseView {
  COMPONENT(PresentRewardIcon, BaseView);

 public:
  void SetUp(const Shared<RewardDTO>& reward, UIIconBuilder& icons);

 private:
  Ref<GameObject> m_Icon;
  Ref<Text> m_Text;
};

/// Lists what receiving a whole page has brought. It destroys itself when it is closed.
class PresentAllReceveDialog : public BaseDialog {
  COMPONENT(PresentAllReceveDialog, BaseDialog);

 public:
  void SetUp(UIIconBuilder& icons, const PresentBoxOpenAllDTO& result);

 private:
  Ref<Text> m_receveCountText;
  Ref<ScrollView> m_scroll;
  Ref<Text> m_cantReceveText;
  Ref<PresentRewardIcon> m_rewardIconPrefab;
};

}  // namespace tunora
