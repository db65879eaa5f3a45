/*
 * Turns the two sound commands into calls on the stage manager, which does the playing and
 * stopping. Both handlers reset the fields, read their arguments and make one request. SoundPlay
 * reads key and value pairs, while SoundStop reads bare words.
 */
#include "screens/story/stage/commands/sound_command.h"

#include "screens/story/script/command_arguments.h"
#include "screens/story/script/program.h"
#include "screens/story/script/script_vm.h"
#include "screens/story/script/text_formatter.h"

namespace tunora {

DESCRIBE(CommandSound) {}

void CommandSound::OnStart() {
  ScriptVM& vm = ScriptVM::GetInstance();
  vm.AddCommand("soundPlay", [this](const std::vector<std::string>& arguments, Program&) { SoundPlay(arguments); });
  vm.AddCommand("soundStop", [this](const std::vector<std::string>& arguments, Program&) { SoundStop(arguments); });
}

void CommandSound::ResetParam() {
  soundType = eSOUNDTYPE::ALL;
  soundPath.clear();
  isLoop = false;
  isSoundFromCsv = false;
}

void CommandSound::SoundPlay(const std::vector<std::string>& arguments) {
  ResetParam();
  for (const auto& [key, value] : CommandArguments::Pairs(arguments)) {
    // One request carries one sound: if a command names both "bgm" and "se", the later pair
    // replaces type and path together.
    if (key == "bgm" || key == "se" || key == "voice") {
      soundType = key == "bgm" ? eSOUNDTYPE::BGM : key == "se" ? eSOUNDTYPE::SE : eSOUNDTYPE::VOICE;
      soundPath = TextFormatter::FormatPath(value);
    } else if (key == "loop") {
      isLoop = CommandArguments::Bool(key, value);
    } else if (key == "useCsv") {
      isSoundFromCsv = CommandArguments::Bool(key, value);
    }
  }
  // Without a manager the request is dropped silently.
  if (VazararovManager* manager = VazararovManager::I())
    manager->InternalAudioPlay(soundPath, soundType, isLoop, isSoundFromCsv);
}

void CommandSound::SoundStop(const std::vector<std::string>& arguments) {
  ResetParam();
  for (const std::string& argument : arguments) {
    // Words are compared whole and the last match wins, so "bgm" followed by "se" stops SE. With
    // no known word the type stays ALL from ResetParam.
    if (argument == "bgm") soundType = eSOUNDTYPE::BGM;
    if (argument == "se") soundType = eSOUNDTYPE::SE;
    if (argument == "voice") soundType = eSOUNDTYPE::VOICE;
    if (argument == "all") soundType = eSOUNDTYPE::ALL;
  }
  if (VazararovManager* manager = VazararovManager::I()) manager->InternalAudioStop(soundType);
}

}  // namespace tunora
