#pragma once

#include "engine/core/component.h"

namespace engine {
class Text;
}

namespace tunora {

/// Shows what a character says, a page at a time: kit/subtitle. Activate it before SetData.
class VoiceSubtitlePanel : public Component {
  COMPONENT(VoiceSubtitlePanel, Component);

 public:
  void SetData(const std::string& name, const std::string& message);
  void GoToNextPage();

  /// The limit is in wide characters, each as wide as two narrow ones. Every line ends in a line break.
  static std::vector<std::string> SplitIntoPages(const std::string& message, int lineCharacterLimit, int lineCount);

 private:
  Task TurnPages();
  void ShowPage(size_t page);

  Ref<Text> m_CharaName;
  Ref<Text> m_CharaMessage;
  int m_LineNum = 2;
  int m_LineCharacterLimit = 20;
  float m_PageDisplayDuration = 6;
  bool m_Italic = false;
  bool m_AutoDisappear = true;

  std::vector<std::string> m_Pages;
  size_t m_CurrentPage = 0;
  TaskHandle m_display;
};

}  // namespace tunora
