/*
 * Gives the script commands shared ways to name, find and recolour stage objects. A command turns
 * a base identifier into an object name, then searches for that name from the running scene's root
 * downwards. The search yields null when there is no scene or no match, so callers must test the
 * result. Argument lookup and colouring follow the same pattern: they report failure by a return
 * value or a log entry where they can, and only a colour with bad digits throws.
 */
#include "screens/story/script/common_def.h"

#include "engine/core/game_object.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "screens/story/script/command_arguments.h"
#include "screens/story/script/core_debug.h"
#include "screens/story/script/program_data.h"
#include "screens/story/script/script_host.h"
#include "screens/story/script/text_formatter.h"

namespace tunora {

std::string CommonDef::GetCanvasName(eBASEID eId) {
  const int index = static_cast<int>(eId);
  // The range test keeps MAX, which is 3, and values cast from outside the enumeration from
  // reading past the three names. SECOND has index 2 and gives "Canvas2DSecond"; MAX gives an
  // empty string.
  return index >= 0 && index < 3 ? mainCanvasName[index] : "";
}

std::string CommonDef::GetBaseObjectName(eBASEID eId) {
  const int index = static_cast<int>(eId);
  return index >= 0 && index < 3 ? baseObjectName[index] : "";
}

const char* CommonDef::SoundTypeName(eSOUNDTYPE type) {
  switch (type) {
    case eSOUNDTYPE::ALL: return "ALL";
    case eSOUNDTYPE::BGM: return "BGM";
    case eSOUNDTYPE::SE: return "SE";
    case eSOUNDTYPE::VOICE: return "VOICE";
  }
  // Reached only by a value that matches none of the enumerators.
  return "ALL";
}

Ref<GameObject> CommonDef::_FindRecursive(std::string_view pName, GameObject* pTrans) {
  if (!pTrans) return nullptr;
  if (pTrans->Name() == pName) return Ref<GameObject>(pTrans);
  for (int i = 0; i < pTrans->ChildCount(); ++i) {
    // A child's whole subtree is searched before its next sibling. If two objects share a name, a
    // deep one under the first child therefore wins over the second child itself.
    if (Ref<GameObject> found = _FindRecursive(pName, &pTrans->Child(i))) return found;
  }
  return nullptr;
}

Ref<GameObject> CommonDef::GameObjectFind(std::string_view pObjectName, bool isShowError) {
  ScriptHost* host = ScriptHost::Running();
  const Ref<GameObject> root = host ? host->GetRootPrefab() : nullptr;
  // No running scene and a scene without a root end here alike. This error is logged even when
  // isShowError is false, which silences only the "Not found" message.
  if (!root) {
    CoreDebug::LogError("[GameObjectFind] VazararovManager::rootPrefab is NULL!", "red");
    return nullptr;
  }
  Ref<GameObject> found = _FindRecursive(pObjectName, root.Get());
  if (!found && isShowError) CoreDebug::LogError("[GameObjectFind] Not found : " + std::string(pObjectName), "red");
  return found;
}

bool CommonDef::CheckArgumentsByName(const std::vector<std::string>& args, std::string_view argName,
                                     std::string& argValue, bool doFormatPath) {
  // Cleared first, so a failed lookup leaves an empty value and not one from an earlier call. The
  // return value tells "name=" (true, empty) from an absent name (false, empty).
  argValue.clear();
  for (const std::string& argument : args) {
    const size_t first = argument.find('=');
    // The whole part before "=" must equal the name in the same letter case, so "num" does not
    // match "number=3".
    if (first == std::string::npos || std::string_view(argument).substr(0, first) != argName) continue;
    const size_t second = argument.find('=', first + 1);
    // A second "=" ends the value: "a=b=c" yields "b", whereas CommandArguments::Pairs would drop
    // that argument altogether.
    argValue = argument.substr(first + 1, second == std::string::npos ? second : second - first - 1);
    if (doFormatPath) argValue = TextFormatter::FormatPath(argValue);
    return true;
  }
  return false;
}

void CommonDef::CheckAudioListener(GameObject&) {
  // The engine hears every source through its one mixer: an object template cannot bring a listener of its own, so
  // a copy of one never needs one turned off.
}

bool CommonDef::IsCommandTween(std::string_view commandNameToCheck) {
  // The namespace qualifier is needed: without it the name would resolve to this method, which
  // would call itself without end.
  return tunora::IsCommandTween(commandNameToCheck);
}

void CommandCommon::SetColorAfterAll(GameObject& targetObject, std::string_view color, TargetType type) {
  // Checked before Colour is called, because Colour throws for a short text and this method only
  // logs it.
  if (color.size() < 8) {
    CoreDebug::LogError("[SetColorAfterAll] " + targetObject.Name() + ", color length < 8!!", "red");
    return;
  }
  const Color colour = CommandArguments::Colour("color", color);
  switch (type) {
    case TargetType::Text:
      if (const Ref<Text> text = targetObject.GetComponent<Text>()) text->SetTint(colour);
      break;
    case TargetType::TextOutline:
      if (const Ref<Text> text = targetObject.GetComponent<Text>()) text->SetOutlineColor(colour);
      break;
    case TargetType::Camera:
      if (const Ref<Camera> camera = targetObject.GetComponent<Camera>()) camera->SetBackgroundColor(colour);
      break;
    // Serves Image and any value without a case of its own. As in the other cases, an object that
    // lacks the component stays unchanged.
    default:
      if (const Ref<Image> image = targetObject.GetComponent<Image>()) image->SetTint(colour);
      break;
  }
}

}  // namespace tunora
