/*
 * Turns a text script into blocks of steps and plays the block that belongs to a voice and
 * costume. An input line begins a new block, a wait line begins a new spawn in it with a delay,
 * and the other known commands add steps to the current spawn. Sound lines also file the block
 * under their target and cue, which PlayAction looks up later. Parse has to finish before anything
 * plays, and the steps act on the view that is passed in at play time.
 */
#include "presentation/model/live2d_action_player.h"

#include "engine/format/parse.h"
#include "engine/format/strings.h"
#include "foundation/logging/debug.h"
#include "presentation/model/l_app_model.h"
#include "presentation/model/l_app_model_proxy.h"
#include "presentation/model/live2d_view.h"

namespace tunora {
namespace {

constexpr float LIP_SYNC_SCALE = 5;
constexpr int DEFAULT_BLINK_MILLISECONDS = 1000;

std::string GetKey(const std::string& token) { return token.substr(0, token.find('=')); }

// A token without an equals sign is its own value, since npos + 1 is 0, so "wait 0.5" and "wait
// time=0.5" mean the same. Of a=b=c the value is c, while GetKey gives a.
std::string GetValue(const std::string& token) { return token.substr(token.rfind('=') + 1); }

template <class T>
T RequireNumber(std::optional<T> number, const std::string& text) {
  if (!number) throw std::invalid_argument("\"" + text + "\" is not a number");
  return *number;
}

/// The name=value tokens of a line.
struct Arguments {
  std::optional<std::string> Find(const std::string& name) const {
    const auto found = std::ranges::find(tokens, name, GetKey);
    return found == tokens.end() ? std::nullopt : std::optional(GetValue(*found));
  }
  std::string Text(const std::string& name) const { return Find(name).value_or(""); }
  // The default counts only for a missing name. Any text but true, in upper or lower case, is
  // false, so breathing=1 turns the breath off.
  bool Bool(const std::string& name, bool absent = false) const {
    return Find(name) ? ToLower(Text(name)) == "true" : absent;
  }
  float Float(const std::string& name, float absent = 0) const {
    return Find(name) ? RequireNumber(ParseFloat(Text(name)), Text(name)) : absent;
  }
  int Int(const std::string& name, int absent) const {
    return Find(name) ? RequireNumber(ParseInt(Text(name)), Text(name)) : absent;
  }

  // Refers to the tokens of the line being parsed, which are gone when the steps run. A step must
  // therefore capture the values it needs, not the Arguments. This also makes a malformed number
  // fail in Parse and not during play.
  const std::vector<std::string>& tokens;
};

/// The commands that only act on the model. Any other word gives none.
Action<Live2dView&> ParseModelCommand(const std::string& command, const Arguments& args) {
  if (command == "live2dEyeBlink") {
    const auto time = [&](const char* name) { return args.Int(name, DEFAULT_BLINK_MILLISECONDS); };
    const std::array times{time("blinkInterval"), time("closingMotion"), time("closedMotion"), time("openingMotion")};
    return [times](Live2dView& view) { view.Model()->SetBlink(times[0], times[1], times[2], times[3]); };
  }
  if (command == "live2dLipSync") {
    return [sync = args.Bool("sync"), scale = args.Float("lipSyncScale", LIP_SYNC_SCALE)](Live2dView& view) {
      view.Model()->SetLipSync(sync);
      view.Model()->SetLipSyncScale(scale);
    };
  }
  if (command == "live2dLipMove") {
    return [duration = args.Float("duration"), speed = args.Float("speed", 1)](Live2dView& view) {
      view.ModelProxy()->SetLipMoveDuration(duration);
      view.ModelProxy()->SetLipMoveSpeed(speed);
    };
  }
  if (command == "live2dMotion") {
    return [motion = args.Text("motion"), isInstant = args.Bool("isForceZeroFade")](Live2dView& view) {
      view.Model()->SetForceZeroFade(isInstant);
      view.PlayMotion(motion);
    };
  }
  if (command == "live2dExp") {
    return [expression = args.Text("exp"), isInstant = args.Bool("isForceZeroFade")](Live2dView& view) {
      view.Model()->SetForceZeroFade(isInstant);
      view.PlayExpression(expression);
    };
  }
  if (command == "live2dParam") {
    const std::string name = args.Text("paramName");
    // A missing or unknown type adds.
    const auto type = ToLower(args.Text("paramType")) == "set" ? ExtraParamType::SET : ExtraParamType::ADD;
    const float value = args.Float("paramValue");
    const float duration = args.Float("duration");
    return [=](Live2dView& view) { view.Model()->SetExtraParam(name, value, duration, type); };
  }
  if (command == "live2dBreath") {
    return [isOn = args.Bool("breathing", true)](Live2dView& view) { view.Model()->SetBreathing(isOn); };
  }
  if (command == "live2dPhysicsEnabled") {
    return [isOn = args.Bool("physics", true)](Live2dView& view) { view.Model()->SetPhysicsEnabled(isOn); };
  }
  if (command == "live2dEyesPosition") {
    return [at = Vec2(args.Float("x"), args.Float("y"))](Live2dView& view) { view.Model()->SetEyesPosition(at); };
  }
  if (command == "live2dReset") return [](Live2dView& view) { view.Model()->ReInitModel(); };
  return {};
}

// Builds the sheet name from the two folders above the cue: voice/10/02/hello gives c10_02. A path
// of fewer than three pieces throws, which ends Parse.
std::string GetCueSheetName(const std::vector<std::string>& path) {
  if (path.size() < 3) throw std::invalid_argument("The path of the sound \"" + path.back() + "\" is too short");
  return "c" + path[path.size() - 3] + "_" + path[path.size() - 2];
}

}  // namespace

void Live2dActionPlayer::Parse(const std::string& text) {
  // Stays false when a line throws, so that PlayAction refuses a script that was read only in
  // part.
  m_isParsed = false;
  m_sequences.clear();
  m_currentSpawns = std::make_shared<std::vector<Spawn>>();
  for (const std::string& line : SplitLines(text)) ParseLine(line);
  m_isParsed = true;
}

void Live2dActionPlayer::ParseLine(const std::string& line) {
  Tokens tokens = SplitAny(line, ", \t");
  for (std::string& token : tokens) token = Trim(token);
  std::erase(tokens, "");
  if (tokens.empty()) return;
  const std::string command = tokens.front();
  tokens.erase(tokens.begin());

  if (command == "input") {
    // The old block lives on in m_sequences if it was filed there; otherwise it is dropped here.
    m_currentSpawns = std::make_shared<std::vector<Spawn>>();
  } else if (command == "wait") {
    const std::string delay = tokens.empty() ? "" : GetValue(tokens.front());
    // The steps that follow go into this new spawn and run after its delay. A wait without a
    // number throws.
    m_currentSpawns->push_back({.m_delay = RequireNumber(ParseFloat(delay), delay)});
  } else if (command == "live2dSound") {
    ParseSound(tokens);
  } else if (Step step = ParseModelCommand(command, {tokens})) {
    GetCurrentSpawn().m_callFuncs.push_back(std::move(step));
  }
}

void Live2dActionPlayer::ParseSound(const Tokens& tokens) {
  const Arguments args{tokens};
  if (args.Text("file").empty()) return;
  const std::vector<std::string> path = Split(ReplaceAll(args.Text("file"), "\"", ""), '/');
  const std::string sheet = GetCueSheetName(path);
  const std::string& cue = path.back();
  // Several sounds in one block share it, so each of their names plays all of its steps, including
  // those written above the sound line. It is filed before GetCurrentSpawn is called, which would
  // otherwise file a first block under the default names too.
  m_sequences.emplace_back(KeyString{args.Text("target"), cue}, m_currentSpawns);
  GetCurrentSpawn().m_callFuncs.emplace_back(Bind(this, [this, sheet, cue](Live2dView& view) {
    view.ModelProxy()->SetVoiceCueSheetName(sheet);
    if (m_onPlayVoice) m_voice = m_onPlayVoice(sheet, cue);
  }));
}

Live2dActionPlayer::Spawn& Live2dActionPlayer::GetCurrentSpawn() {
  if (m_currentSpawns->empty()) {
    m_currentSpawns->emplace_back();
    // A script whose first step is not a sound gets its opening block filed under the default
    // names, where PlayDefaultAction finds it.
    if (m_sequences.empty()) m_sequences.emplace_back(KeyString{DefaultTargetName, DefaultPoseName}, m_currentSpawns);
  }
  return m_currentSpawns->back();
}

bool Live2dActionPlayer::CanPlayAction(const std::string& voiceName) const {
  if (m_isParsed && !voiceName.empty()) return true;
  Debug::LogError(m_isParsed ? "Failed to PlayAction : voiceName is empty!" : "Failed to PlayAction : Not yet parse!");
  return false;
}

// A block for the costume itself wins over one for the default target, wherever they stand in the
// script. Among equal keys the first one counts.
Live2dActionPlayer::Block Live2dActionPlayer::GetVoiceContains(const std::string& costumeName,
                                                               const std::string& voiceName) const {
  for (const std::string& target : {costumeName, std::string(DefaultTargetName)}) {
    for (const auto& [key, block] : m_sequences) {
      if (key.m_VoiceName == voiceName && key.m_TartgetName == target) return block;
    }
  }
  return nullptr;
}

// The names are taken by value because the task outlives the call while it waits. The block is
// held by a shared pointer, so a Parse in the meantime does not free it. The old voice is let go
// first, or a play without a sound would wait for it at the end.
Task Live2dActionPlayer::PlayAction(Ref<Live2dView> view, std::string costumeName, std::string voiceName) {
  m_voice.reset();
  if (!CanPlayAction(voiceName)) co_return;
  const Block block = GetVoiceContains(costumeName, voiceName);
  if (!block) co_return;
  for (const Spawn& spawn : *block) {
    if (!view) break;
    // Every spawn turns lip sync on again at the standard scale before its delay, so what a
    // live2dLipSync step sets lasts only until the next spawn begins.
    view->Model()->SetLipSync(true);
    view->Model()->SetLipSyncScale(LIP_SYNC_SCALE);
    if (spawn.m_delay > 0) co_await Seconds{spawn.m_delay};
    for (const Step& step : spawn.m_callFuncs) {
      // The view can go away during a delay or through an earlier step, so it is tested before
      // each one.
      if (view) step(*view);
    }
  }
  // The task ends with the voice that a sound step started, or at once if there is none.
  if (m_voice) co_await *m_voice;
}

Task Live2dActionPlayer::PlayDefaultAction(Ref<Live2dView> view) {
  return PlayAction(std::move(view), DefaultTargetName, DefaultPoseName);
}

}  // namespace tunora
