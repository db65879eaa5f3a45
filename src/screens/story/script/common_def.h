#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/object.h"

namespace engine {
class GameObject;
}

namespace tunora {

/// The shared names of the stage, and the lookup of a stage object by name.
class CommonDef {
 public:
  static constexpr char vazararovSceneName[] = "VazararovMain";
  static constexpr char mainCameraName[] = "MainCamera";
  static constexpr char canvas2DSecondCamera[] = "Canvas2DSecondCamera";
  static constexpr char eventSystemName[] = "EventSystem";
  static constexpr char layerName[] = "Vazararov";
  static constexpr char sortingTargetPrefab[] = "prefab";
  static constexpr char spritePath[] = "vazararov/system/prefab/vazararov_sprite";
  static constexpr char spriteObiPath[] = "vazararov/system/prefab/vazararov_sprite_obi";
  static constexpr char maskPath[] = "vazararov/system/prefab/vazararov_mask";
  static constexpr char textPath[] = "vazararov/system/prefab/vazararov_text";
  static constexpr char spriteEmptyPath[] = "vazararov/system/prefab/vazararov_sprite_empty";
  static constexpr char loginBonusStoryTitlePath[] = "vazararov/system/prefab/login_bonus_story_title";
  static constexpr char loginBonusStoryRewardPath[] = "vazararov/system/prefab/login_bonus_story_reward";

  enum class eBASEID { BG = 0, FIRST = 1, SECOND = 2, MAX = 3 };
  enum class eSOUNDTYPE { ALL = 0, BGM = 1, SE = 2, VOICE = 3 };

  static constexpr const char* mainCanvasName[] = {"CanvasBG", "Canvas2D", "Canvas2DSecond"};
  static constexpr const char* baseObjectName[] = {"VazararovBaseObjectBG", "VazararovBaseObject",
                                                   "VazararovBaseObjectSecond"};

  static std::string GetCanvasName(eBASEID eId);
  static std::string GetBaseObjectName(eBASEID eId);
  static const char* SoundTypeName(eSOUNDTYPE type);

  /// The first object of that name in the running scene's stage, the root included, depth first in child order.
  static Ref<GameObject> GameObjectFind(std::string_view pObjectName, bool isShowError = true);
  static Ref<GameObject> _FindRecursive(std::string_view pName, GameObject* pTrans);

  /// The value of the first argument whose part before the first "=" is the name (quotes removed on request).
  static bool CheckArgumentsByName(const std::vector<std::string>& args, std::string_view argName,
                                   std::string& argValue, bool doFormatPath);
  /// Turns off the audio listeners of an object template's copy, so that the stage keeps one.
  static void CheckAudioListener(GameObject& pObjToCheck);

  static bool IsCommandTween(std::string_view commandNameToCheck);
};

/// The colour shared by the colour-taking commands.
class CommandCommon {
 public:
  enum class TargetType { Image = 0, Text = 1, TextOutline = 2, Camera = 3 };

  /// Eight hexadecimal digits red, green, blue, alpha; further characters are ignored. A shorter text is logged and
  /// changes nothing; one that is not hexadecimal throws ScriptArgumentError.
  static void SetColorAfterAll(GameObject& targetObject, std::string_view color, TargetType type);
};

}  // namespace tunora
