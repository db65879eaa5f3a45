#pragma once

#include "engine/core/component.h"

namespace engine {
class Image;
class Slider;
class Text;
}  // namespace engine

namespace tunora {

/// One look of the loading view: the mascot, the running dots, the connecting mark and the download's progress.
class LoadingGroup : public Component {
  COMPONENT(LoadingGroup, Component);

 public:
  void Show(bool view);
  /// From 0 to 1. Only the first full download and a download of all data show it; others show the connecting mark.
  void ShowProgress(float rate);
  void HideProgress() { SetProgressShown(false); }
  bool IsProgressShown() const;
  void ShowConnecting();
  void HideConnecting();
  /// True for the mascot of a limited period.
  void SetFluffet(bool isPeriodLimited);

 private:
  void OnCreate() override { HideProgress(); }
  void OnEnable() override;
  void OnUpdate() override;
  void SetProgressShown(bool isShown);

  Ref<Text> m_noticeText;
  Ref<Text> m_loadingDotText;
  Ref<GameObject> m_defaltFluffet;
  Ref<GameObject> m_periodFluffet;
  Ref<Image> progressBGImage;
  Ref<Text> progress;
  Ref<Slider> slider;
  Ref<GameObject> connecting;
  int m_dotLoops = 0;
  float m_dotAddTimer = 0;
};

}  // namespace tunora
