/*
 * Declares the component whose methods take a text command's arguments as a list of strings. The
 * parameters are fields of the component and not locals of a method, so a value written by one
 * call is still there for the next until something assigns it again. Program is only declared
 * here, so a source that uses its members must include its definition.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace tunora {

class Program;

/// The text boxes of a scripted scene: "text", "textConfig", "textSet", "textClear", "textOff", "textBacklog",
/// "textNarration" and "textEndArrow".
class CommandText : public engine::Component {
  COMPONENT(CommandText, engine::Component);

 public:
  enum class VerticalAlignment { UPPER = 0, MIDDLE = 1, LOWER = 2 };
  enum class HorizontalAlignment { LEFT = 0, CENTER = 1, RIGHT = 2 };

  void Text(const std::vector<std::string>& arguments);
  void TextConfig(const std::vector<std::string>& arguments);
  // The one command here that is also handed the running program.
  void TextSet(const std::vector<std::string>& arguments, Program& program);
  void TextClear(const std::vector<std::string>& arguments);
  void TextOff(const std::vector<std::string>& arguments);
  void TextBacklog(const std::vector<std::string>& arguments);
  void TextNarrationSet(const std::vector<std::string>& arguments);
  void TextEndArrowSet(const std::vector<std::string>& arguments);

  /// The text that "master" names.
  static std::string MasterText(const std::string& master, const std::string& current);

 protected:
  void OnStart() override;

 private:
  // The initialisers below take effect once, when the component is built; they do not come back by
  // themselves between two commands.
  void ResetParam();
  void Parse(const std::vector<std::string>& arguments, bool isText);

  std::string objectName;
  std::string font = "Arial";
  std::string fontFull = "Arial";
  std::string style = "Normal";
  int size = 40;
  float lineSpacing = 1;
  float outLine = 0;
  float x = 0, y = 0, w = 0, h = 0, rz = 0;
  float sx = 1, sy = 1;
  std::string color = "ffffffff";
  std::string outlineColor = "000000ff";
  std::string textName;
  std::string text;
  VerticalAlignment verticalAlignment = VerticalAlignment::UPPER;
  HorizontalAlignment horizontalAlignment = HorizontalAlignment::LEFT;
  bool typeWriter = false;
  bool isNarration = false;
  std::string soundPath;
  std::string csvPath;
  std::string masterPath;
  std::string csvName;
  std::string csvMessage;
};

}  // namespace tunora
