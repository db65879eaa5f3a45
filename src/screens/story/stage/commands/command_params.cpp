/*
 * Turns the raw arguments of a stage command into typed values and gives commands access to the
 * running scene. CommandPairs splits the list, and a value is converted only when a command asks
 * for it, so a malformed value under a key that the command ignores does no harm. ResourceBasePath
 * and StageRoot ask for the running host at each call, while CommandLock keeps the one that it
 * found.
 */
#include "screens/story/stage/commands/command_params.h"

#include "engine/core/asset.h"
#include "engine/format/strings.h"
#include "screens/story/script/command_arguments.h"
#include "screens/story/script/common_def.h"

namespace tunora {

std::string CommandPair::Name() const { return CommandArguments::Path(value); }
float CommandPair::Float() const { return CommandArguments::Float(key, value); }
int CommandPair::Int() const { return CommandArguments::Int(key, value); }
bool CommandPair::Bool() const { return CommandArguments::Bool(key, value); }

std::vector<CommandPair> CommandPairs(const std::vector<std::string>& arguments) {
  std::vector<CommandPair> pairs;
  for (auto& [key, value] : CommandArguments::Pairs(arguments)) pairs.push_back({std::move(key), std::move(value)});
  return pairs;
}

bool Placement::Read(const CommandPair& pair) {
  // The key picks a member, and a single assignment below fills it: "sx" with the value "0.5" sets
  // sx to 0.5.
  float Placement::* const field = pair.key == "x"      ? &Placement::x
                                   : pair.key == "y"    ? &Placement::y
                                   : pair.key == "z"    ? &Placement::z
                                   : pair.key == "w"    ? &Placement::w
                                   : pair.key == "h"    ? &Placement::h
                                   : pair.key == "flip" ? &Placement::flip
                                   : pair.key == "sx"   ? &Placement::sx
                                   : pair.key == "sy"   ? &Placement::sy
                                   : pair.key == "rz"   ? &Placement::rz
                                                        : nullptr;
  // The key is tested before the value is converted, so an unknown key with a text value gives
  // false and does not throw.
  if (!field) return false;
  this->*field = pair.Float();
  return true;
}

std::optional<bool> VisibilityWord(const std::vector<std::string>& arguments) {
  std::optional<bool> visible;
  for (const std::string& argument : arguments) {
    // Pairs are passed over, and the last bare word counts: "target=a", "true", "FALSE" gives
    // false.
    if (argument.find('=') != std::string::npos) continue;
    const std::string word = ToUpper(argument);
    if (word == "TRUE" || word == "FALSE") visible = word == "TRUE";
  }
  return visible;
}

CommandLock::CommandLock() : m_host(ScriptHost::Running()) {
  if (m_host) m_host->SetLockState(true);
}

// The saved pointer is only compared until it proves to be the running host, so the host of an
// ended scene is not followed.
CommandLock::~CommandLock() {
  // The scene may have ended during the command.
  if (m_host && m_host == ScriptHost::Running()) m_host->SetLockState(false);
}

std::string ResourceBasePath() {
  const ScriptHost* host = ScriptHost::Running();
  return host ? host->GetResourceBasePath() : "";
}

Ref<GameObject> StageRoot() {
  const ScriptHost* host = ScriptHost::Running();
  return host ? host->GetRootPrefab() : nullptr;
}

Ref<GameObject> FirstBaseObject() {
  return CommonDef::GameObjectFind(CommonDef::GetBaseObjectName(CommonDef::eBASEID::FIRST), true);
}

}  // namespace tunora
