#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

// The motion tables of the motion tester, and the titles that it gives motions and expressions.

namespace tunora {

/// One row of a motion table: a motion with an expression, physics, mouth opening, offset and scale.
struct MotionExpItemData {
  int id = 0;
  std::string motion;
  std::string motionType;
  std::string exp;
  float scale = 1;
  bool physics = false;
  Vec2 pos{0, 0};
  /// From 1, the row whose motion plays first.
  int playAfterMotionId = 0;
  float mouthOpen = 0;
  /// Empty for a composed title.
  std::string title;
  bool zeroFade = false;

  /// "19_" + type + "_" + motion: a motion group of the model.
  std::string FullMotionName() const { return "19_" + motionType + "_" + motion; }
};

/// One node of the menu tree: the schools, a school's characters, or a character's uniforms (`nameList` labels the
/// entries of `modelList`) with the character's motion table.
struct NamedListData {
  std::string name;
  std::vector<NamedListData> listList;
  std::vector<std::string> nameList;
  std::vector<std::string> modelList;
  std::optional<std::vector<MotionExpItemData>> motionExpList;
};

/// The rows of a table file after its header, up to the first line that does not read: twelve comma-separated columns
/// id, motion, motionType, exp, scale, physics, x, y, playAfterMotionId, mouthOpen, title, zeroFade.
std::vector<MotionExpItemData> ParseMotionExpTable(std::string_view text);

/// The gesture of a full motion name's third part ("2005" is "腕を組む"), or the whole name.
std::string MotionTitle(const std::string& fullMotionName);
/// The code's title, or the code.
std::string ExpressionTitle(const std::string& code);
/// "0001" to "0005" are "A" to "E"; any other type is itself.
std::string MotionTypeTitle(const std::string& motionType);
/// id + ")" + the row's title, or the motion's and the expression's titles joined by "+".
std::string RowLabel(const MotionExpItemData& row);
/// The same without an expression, for the list of motions alone.
std::string SplitRowLabel(const MotionExpItemData& row);
/// The 67 codes that the list of expressions offers, in its order.
const std::vector<std::string>& ExpressionCodes();

}  // namespace tunora
