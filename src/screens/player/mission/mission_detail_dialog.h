/*
 * Declares the dialogs for one mission or for several received by one request, with the small
 * views inside them. The owner calls Setup before it opens a dialog. The Ref fields are listed as
 * required in the DESCRIBE blocks, so the code uses them without null tests, and the icon builder
 * is passed to each call and not kept.
 */
#pragma once

#include "engine/text/text.h"
#include "engine/widgets/scroll_view.h"
#include "scenes/dialog/base_dialog.h"

namespace engine {
class Animator;
}

namespace tunora {

class MissionDTO;
class RewardDTO;
class UIIconBuilder;

/// Stamps the dialog's clear mark, with a sound when the stamp lands.
class MissionDetailDialogAnime : public BaseView {
  COMPONENT(MissionDetailDialogAnime, BaseView);

 public:
  void Setup(Shared<RewardDTO> reward) { m_rewardDTO = std::move(reward); }
  void PlayClearAnim();
  /// Raised by the clear clip.
  void OnLandingClearIcon();

 private:
  Ref<Animator> m_animator;
  // Only tested for being there when the stamp lands; its contents are not read.
  Shared<RewardDTO> m_rewardDTO;
};

/// One mission in full: looked at, or just received.
class MissionDetailDialog : public BaseDialog {
  COMPONENT(MissionDetailDialog, BaseDialog);

 public:
  // Decides between time limit and received text, and which of the two buttons may show.
  enum class Mode { Detail, Received };

  void Setup(UIIconBuilder& icons, const Shared<MissionDTO>& mission, Mode mode);
  void PlayClearAnim() { m_anime->PlayClearAnim(); }

 private:
  Ref<Text> m_missionText;
  Ref<Text> m_taskText;
  Ref<Text> m_rewardItemName;
  Ref<Text> m_timeLimitText;
  Ref<Text> m_receivedText;
  Ref<GameObject> m_itemIcon;
  Ref<GameObject> m_dailyLabel;
  Ref<GameObject> m_weeklyLabel;
  Ref<GameObject> m_normalLabel;
  Ref<GameObject> m_eventLabel;
  Ref<GameObject> m_awardLabel;
  Ref<GameObject> m_clearIcon;
  Ref<MissionDetailDialogAnime> m_anime;
  Ref<GameObject> m_challengeMusicButton;
  Ref<GameObject> m_jumpPresentBox;
};

/// One mission of those received together.
class MissionReceveItem : public BaseView {
  COMPONENT(MissionReceveItem, BaseView);

 public:
  void SetUP(UIIconBuilder& icons, const MissionDTO& mission);

 private:
  Ref<GameObject> m_itemIcon;
  Ref<Text> m_itemName;
  Ref<Text> m_taskText;
};

/// What receive-all has brought.
class MissionAllReceveDialog : public BaseDialog {
  COMPONENT(MissionAllReceveDialog, BaseDialog);

 public:
  // `cantReceve` shows m_noReceveText beside the list when some of the requested missions were not
  // granted.
  void Setup(UIIconBuilder& icons, const std::vector<Shared<MissionDTO>>& received, bool cantReceve);

 private:
  Ref<Text> m_receveCountText;
  Ref<GameObject> m_jumpPresentBox;
  Ref<ScrollView> m_scroll;
  // The template that Setup clones once for each received mission.
  Ref<MissionReceveItem> m_receveItem;
  Ref<GameObject> m_noReceveText;
};

}  // namespace tunora
