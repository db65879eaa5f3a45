/*
 * Joins a coloured cross and the message into one line for the game's error log; the other two
 * levels have empty bodies.
 */
#include "screens/story/script/core_debug.h"

#include <string>

#include "foundation/logging/debug.h"

namespace tunora {

void CoreDebug::Log(std::string_view, std::string_view) {}

void CoreDebug::LogWarning(std::string_view, std::string_view) {}

void CoreDebug::LogError(std::string_view msg, std::string_view msgColor) {
  std::string text = "<color=";
  text += msgColor;
  text += ">(\u2716) </color>";
  text += msg;
  Debug::LogError(text);
}

}  // namespace tunora
