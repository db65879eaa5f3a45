#pragma once

#include "engine/core/component.h"

namespace engine {
class Text;
}

namespace tunora {

/// Passes on the event at the end of the logo's entrance.
class TitleAnimation : public Component {
  COMPONENT(TitleAnimation, Component);

 public:
  void SetOnAnimationCallback(Action<> callback) { m_onEndCallback = std::move(callback); }
  void OnAnimationEvent();

 private:
  Action<> m_onEndCallback;
};

/// The top of a title animation's layout: the animation, and the small print that lies over it.
class TitleUIManager : public Component {
  COMPONENT(TitleUIManager, Component);

 public:
  void Setup(const std::string& id, const std::string& version);
  void SetIDText(const std::string& id);
  void SetAppVersionText(const std::string& version);
  void ShowLicence(std::string_view number);
  void SkipTitleAnimation();

 private:
  void OnCreate() override;
  void OnStart() override;

  Ref<GameObject> m_TitleAnimation;
  Ref<GameObject> m_UIOjbect;
  Ref<Text> m_idText;
  Ref<Text> m_appVersionText;
  Ref<Text> m_licenceText;
};

}  // namespace tunora
