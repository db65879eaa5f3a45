/*
 * Links the script machine to the scene that runs it through one static pointer, which
 * `BecomeRunning` sets and `StopRunning` clears. The static lookups start from that pointer and
 * give nothing while it is null. Variables are then read from the environment of the `ScriptVM`
 * singleton, while external records live in the host itself, so they can be registered before the
 * host is the running one but are found through `GetExternalData` only once it is.
 */
#include "screens/story/script/script_host.h"

#include "engine/core/asset.h"
#include "engine/core/game_object.h"
#include "screens/story/script/core_debug.h"
#include "screens/story/script/script_vm.h"

namespace tunora {

// Ends the running role even when the derived scene did not, since `s_running` would otherwise
// point to a destroyed host.
ScriptHost::~ScriptHost() { StopRunning(); }

void ScriptHost::StopRunning() {
  // A host that a newer one has replaced must not clear the newer one's pointer.
  if (s_running == this) s_running = nullptr;
}

const VarClass* ScriptHost::VariableGet(const std::string& pFieldName, bool allowGetReservedVar) {
  if (!s_running) return nullptr;
  Environment& environment = ScriptVM::GetInstance().GetEnvironment();
  const VarClass* variable = environment.GetVarClass(pFieldName);
  if (!variable) {
    CoreDebug::LogError("[EXTERNAL] Variable not found!! FieldName: " + pFieldName, "red");
    return nullptr;
  }
  if (variable->isReserved && !allowGetReservedVar) {
    CoreDebug::LogError("[EXTERNAL] Accessing Reserved var is FORBIDDEN! FieldName: " + pFieldName, "red");
    return nullptr;
  }
  return variable;
}

void ScriptHost::VariableSetValue(const std::string& pFieldName, const VarValue& value, bool allowGetReservedVar) {
  if (!s_running) return;
  VarClass* variable = ScriptVM::GetInstance().GetEnvironment().GetVarClass(pFieldName);
  if (!variable) {
    CoreDebug::LogError("[EXTERNAL] Variable not found!! FieldName: " + pFieldName, "red");
    return;
  }
  if (variable->isReserved && !allowGetReservedVar) {
    CoreDebug::LogError("[EXTERNAL] Accessing Reserved var is FORBIDDEN! FieldName: " + pFieldName, "red");
    return;
  }
  // Kinds must agree exactly, without conversion: the integer 3 is refused for a FLOAT variable,
  // whose old value stays.
  if (!VarClass::MatchType(*variable, value)) {
    CoreDebug::LogError("[EXTERNAL] Variable Type Mismatch!! Var(" + pFieldName + ")\n" +
                            VarValueText(variable->varValue) + " :: " + VarValueText(value),
                        "red");
    return;
  }
  variable->varValue = value;
  CoreDebug::Log(
      "[EXTERNAL] Variable (" + pFieldName + ") is overwriten externally!! New Value= " + VarValueText(value), "cyan");
}

bool ScriptHost::VariableExist(const std::string& pFieldName) {
  // Logs nothing and counts reserved names too, so a name can be tested without raising the errors
  // of `VariableGet`.
  return s_running && ScriptVM::GetInstance().GetEnvironment().GetVarClass(pFieldName) != nullptr;
}

void ScriptHost::RegisterExternalData(const Shared<ExternalData>& pData) {
  if (!pData) return;
  m_externalData[pData->tagname] = pData;
  CoreDebug::Log("[VazararovManager] Registered ExternalData : " + pData->tagname + " (" +
                     ExternalData::TypeName(pData->dataType) + ")",
                 "white");
}

Shared<ExternalData> ScriptHost::GetExternalData(const std::string& tagname) {
  if (!s_running) return nullptr;
  const auto found = s_running->m_externalData.find(tagname);
  if (found == s_running->m_externalData.end()) {
    CoreDebug::LogWarning("[VazararovManager] ExternalData not found: " + tagname, "yellow");
    return nullptr;
  }
  return found->second;
}

void ScriptHost::LoadExternalCsv(std::string_view csvText, std::string_view path) {
  std::string_view name = path;
  // Only the last slash and the last dot count: "speech/intro.v2.csv" becomes "intro.v2.csv" and
  // then "intro.v2".
  if (const size_t slash = name.rfind('/'); slash != std::string_view::npos) name = name.substr(slash + 1);
  if (const size_t dot = name.rfind('.'); dot != std::string_view::npos) name = name.substr(0, dot);
  try {
    // Parsing comes before registering, so a table that fails to parse leaves an earlier record of
    // the same name in place.
    RegisterExternalData(ExternalData::CreateCSV(std::string(name), csvPack::Load(csvText)));
  } catch (const CsvPackError& error) {
    CoreDebug::LogError("[VazararovManager] speech table " + std::string(path) + " not loaded: " + error.what(), "red");
  }
}

std::string MakeupExtension(std::string path, std::string_view ext, StoryAssetType type) {
  if (!ext.empty()) path += ext;
  const size_t slash = path.rfind('/');
  const size_t dot = path.rfind('.');
  // A dot marks an extension only after the last slash: "ch.1/room" as a Sprite becomes
  // "ch.1/room.png", while "ch.1/room.jpg" stays.
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) return path;
  switch (type) {
    case StoryAssetType::Prefab: return path + ".prefab";
    case StoryAssetType::Text: return path + ".txt";
    case StoryAssetType::Texture:
    case StoryAssetType::Texture2D:
    case StoryAssetType::Sprite: return path + ".png";
    case StoryAssetType::AudioClip: return path + ".wav";
    case StoryAssetType::Font: return path + ".ttf";
    default: return path;
  }
}

}  // namespace tunora
