#pragma once

#include <string_view>

namespace tunora {

/// The log of scripted scenes. Errors reach the game's error log with a coloured marker in front; traces and warnings
/// are composed by their callers all the same but write nothing.
class CoreDebug {
 public:
  /// Set at every scene start from the start call's debug flag.
  static inline bool isDebugMode = true;

  static void Log(std::string_view msg, std::string_view msgColor = "white");
  static void LogWarning(std::string_view msg, std::string_view msgColor = "yellow");
  static void LogError(std::string_view msg, std::string_view msgColor = "red");
};

}  // namespace tunora
