/*
 * Runs a scripted scene from its text to its end and links it to the host through static
 * callbacks. StartVazararov leaves the script in statics, instantiates the stage, and a short
 * delay after OnStart the run state is created. From then on the late update steps the machine,
 * and the state's Pause, Lock, Wait and Input flags, set by commands, skips and the host, decide
 * whether a tap counts. At the end or on an error the state is dropped, sound and fade are stopped
 * and the stage is destroyed.
 */
#include "screens/story/stage/vazararov_manager.h"

#include "screens/story/script/command_parameter.h"

#include "engine/assets/prefab.h"
#include "engine/assets/text_asset.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/device/file_io.h"
#include "engine/graphics/image.h"
#include "engine/graphics/sprite.h"
#include "engine/text/font.h"
#include "foundation/localization/localization_manager.h"
#include "presentation/audio/game_audio_manager.h"
#include "proxies/login_bonus/login_bonus_proxy.h"
#include "proxies/story/story_proxy.h"
#include "records/login_bonus/login_bonus_dto.h"
#include "screens/story/script/command_arguments.h"
#include "screens/story/script/command_parameter.h"
#include "screens/story/script/common_def.h"
#include "screens/story/script/core_debug.h"
#include "screens/story/script/script_vm.h"
#include "screens/story/stage/tween_manager.h"
#include "screens/story/stage/vazararov_fade_manager.h"
#include "server/load/assets_binder.h"

namespace tunora {

VazararovManager* VazararovManager::s_I = nullptr;
std::string VazararovManager::startLabel = "start";
std::string VazararovManager::resBasePath;
Action<> VazararovManager::cbOnVazararovEnd;
Action<> VazararovManager::cbOnVazararovError;
Action<> VazararovManager::cbOnBeforeStart;
VazararovManager::AudioPlay VazararovManager::cbAudioPlay;
VazararovManager::AudioStop VazararovManager::cbAudioStop;
Action<> VazararovManager::cbAudioOnTap;
// Static, because the script is handed over before there is an instance to hold it.
std::string VazararovManager::cacheScriptData;
float VazararovManager::param_SkipAllInterval = 0;
bool VazararovManager::param_AutoTap = false;
float VazararovManager::param_AutoTapTime = 2.0f;
std::vector<Backlog> VazararovManager::backlogList;

namespace {

// The command components, in the order in which they are added to the first base object. Each registers its
// commands with the machine when it starts.
constexpr std::array COMMAND_COMPONENTS{
    "CommandMask",   "CommandSprite",       "CommandParent",     "CommandOrder", "CommandText",      "CommandBgColor",
    "CommandFade",   "CommandMove",         "CommandRotate",     "CommandScale", "CommandShake",     "CommandPunch",
    "CommandColor",  "CommandAllOff",       "CommandPrefab",     "CommandJump",  "CommandSelection", "CommandSound",
    "CommandLive2D", "CommandCameraEffect", "CommandLoginBonus", "TweenManager"};

// Creates the components by registered name, so their types need not be included here. A name that
// is unknown or abstract is logged and passed over, and the others are still added.
void AddStageCommands(engine::GameObject& base) {
  for (const char* name : COMMAND_COMPONENTS) {
    if (const engine::ComponentType* type = engine::ComponentType::Find(name); type && !type->IsAbstract()) {
      base.AddComponent(type->Create());
    } else {
      // A script that uses its commands then logs "COMMAND not found".
      CoreDebug::LogWarning(std::string("[VazararovManager] command component missing: ") + name);
    }
  }
}

// Goes by type name through the children of the stage; either of the two selector kinds counts.
bool IsSelectorShown(const engine::GameObject& root) {
  for (const Ref<engine::Component>& component : root.GetComponentsInChildren<engine::Component>()) {
    const std::string& name = component->GetComponentType().Name();
    if (name == "VazararovSelectorDefault" || name == "VazararovSelector") return true;
  }
  return false;
}

}  // namespace

DESCRIBE(VazararovManager) { REQUIRED_FIELDS(rootPrefab, m_fullVoiceImage, m_secondCamera, m_backgroundBase); }

VazararovManager::VazararovManager() = default;
VazararovManager::~VazararovManager() = default;

VazararovManager* VazararovManager::StartVazararov(const Shared<engine::Prefab>& prefab, StoryProxy* storyProxy,
                                                   std::string_view scriptTa, const std::string& resourceBasePath,
                                                   const std::string& paramLabel, float skipAllInter,
                                                   const Ref<engine::GameObject>& parent) {
  if (!prefab) {
    engine::Log::Error("prefab is null");
    return nullptr;
  }
  // These must be set before the prefab is instantiated: OnStart reads the script from here, and
  // the delayed second step reads the label and the resource path.
  cacheScriptData = std::string(scriptTa);
  resBasePath = resourceBasePath;
  startLabel = paramLabel;
  param_SkipAllInterval = skipAllInter;
  const Ref<VazararovManager> manager = engine::Instantiate<VazararovManager>(prefab, parent);
  if (!manager) return nullptr;
  manager->m_storyProxy = storyProxy;
  // The auto tap setting is static and would otherwise carry over from the previous scene.
  TurnAutoSkip(false);
  return manager.Get();
}

void VazararovManager::SetParams(IAssetsBinder* binder, std::string scenarioCode, std::string title, int storyType) {
  // Once a binder is set, ResourcesLoad takes assets from it alone.
  m_assetsBinder = binder;
  m_scenarioCode = std::move(scenarioCode);
  m_title = std::move(title);
  m_storyType = storyType;
}

void VazararovManager::OnCreate() {
  s_I = this;
  BecomeRunning();
  // The machine is a shared instance that outlives this manager, so OnDestroy has to clean it up
  // for the next scene.
  scriptVM = &ScriptVM::GetInstance();
}

void VazararovManager::OnStart() {
  if (cacheScriptData.empty()) {
    CoreDebug::LogError("[VazararovManager] script data is not loaded yet!!", "red");
    return FailRun("");
  }
  if (!rootPrefab) {
    CoreDebug::LogError("[VazararovManager] rootPrefab is NULL!!\tnPlease attach Root GameObject tp VazararovManager!!",
                        "red");
    return FailRun("");
  }
  if (const Ref<engine::GameObject> base =
          CommonDef::GameObjectFind(CommonDef::GetBaseObjectName(CommonDef::eBASEID::FIRST), true))
    AddStageCommands(*base);
  m_live2dGlobalScale = 1;
  scriptVM->Load(cacheScriptData);
  RegisterOwnCommands();
  if (m_secondCamera) {
    m_secondCamera->SetActive(false);
    m_secondCamera->SetActive(true);
  }
  // Inactive objects are searched too, so a panel that is switched off is still found. Without a
  // panel no click is ever seen, and an input is passed by auto tap or a skip.
  m_vazararovInput = rootPrefab->GetComponentInChildren<ITapPanel>(engine::Search::IncludeInactive);
  StartTask(SecondStepAtStart());
  CoreDebug::Log("[VazararovManager] START");
}

engine::Task VazararovManager::SecondStepAtStart() {
  // The command components have started by then, and registered their names.
  co_await engine::Seconds{0.02};
  // Until here vmState is null, so the late update, Pause, Resume and the skips do nothing.
  vmState = scriptVM->CreateState(startLabel);
  m_hasStarted = true;
  // The host is called before the script's first step. Values it leaves through VariableInit are
  // still picked up by RegisterParameters below.
  if (cbOnBeforeStart) cbOnBeforeStart();
  if (m_storyProxy && m_storyProxy->LoginBonusProxy) {
    VariableSetValue("login_bonus_story", VarValue(IsLoginBonusRewardShown() ? 1 : 0), true);
  }
  RegisterParameters();
}

void VazararovManager::RegisterParameters() {
  VariableSetValue("RESOURCE_BASE_PATH", VarValue(resBasePath), true);
  // A pending value is applied once its variable exists. The rest stay in the list for
  // TakeVariableInit to hand out later. Erasing returns the next entry, which keeps the loop
  // valid.
  for (auto it = varNamesToInit.begin(); it != varNamesToInit.end();) {
    if (VariableExist(it->first)) {
      VariableSetValue(it->first, it->second, false);
      it = varNamesToInit.erase(it);
    } else {
      ++it;
    }
  }
}

void VazararovManager::RegisterOwnCommands() {
  scriptVM->AddCommand("start", [this](const std::vector<std::string>&, Program&) {
    if (vmState) vmState->Wait = false;
    CoreDebug::Log("[VazararovManager] vazararov start.");
  });
  scriptVM->AddCommand("wait", [this](const std::vector<std::string>& arguments, Program& program) {
    // A wait already under way is left as it is, so a repeated command neither restarts nor
    // lengthens it.
    if (!vmState || vmState->Wait) return;
    vmState->Wait = true;
    // Without a duration no counter is started, and the wait lasts until something else clears the
    // flag, such as CancelWaitState or a single skip.
    if (arguments.empty() || arguments[0].empty()) {
      CoreDebug::LogWarning("[VazararovManager] wait for INFINITE Time");
      return;
    }
    // A negative duration counts as 0. While skipping, the wait is dropped at once; otherwise
    // Drive counts it down.
    const float seconds = std::max(0.f, CommandArguments::Float("seconds", arguments[0]));
    if (program.isSkip) {
      vmState->Wait = false;
    } else {
      TriggerWaitCounter(seconds);
    }
  });
  scriptVM->AddCommand("input", [this](const std::vector<std::string>&, Program&) {
    if (!vmState) return;
    vmState->Input = true;
    // Makes AutoTap treat this as a new input and start a full countdown, even if another input
    // was open in the frame before.
    bInputPrev = false;
    if (bSkipAll) {
      // Drive lets this interval pass before it closes the input, so a skipped scene still halts
      // briefly at each one.
      fSkipAllCounter = param_SkipAllInterval;
      CoreDebug::Log("[VazararovManager] Skip All Interval");
    }
  });
  scriptVM->AddCommand("skipInput", [this](const std::vector<std::string>&, Program& program) {
    // Has an effect only when reached during a skip: Drive then asks for a real tap, and auto tap
    // does not count. A normal run passes over it.
    if (vmState && program.isSkip) vmState->SkipInput = true;
  });
  scriptVM->AddCommand("live2dGlobalScale", [this](const std::vector<std::string>& arguments, Program&) {
    if (!arguments.empty()) m_live2dGlobalScale = CommandArguments::Float("scale", arguments[0]);
  });
  CommandParameter::Register();
}

// One frame of the run: settle the skip mode, step the machine, advance the auto tap and wait
// counters, leave on an error or the end, and last let a tap close an input. The caller must make
// sure that vmState is set; it can be null on return.
void VazararovManager::Drive() {
  bool skipMode = bSkipSingle;
  if (bSkipAll) {
    if (vmState->Pause) {
      skipMode = true;
    } else if (fSkipAllCounter > 0) {
      // These frames return before Exec, so neither the machine nor the wait counter moves. An
      // interval of 0.5 seconds takes about 30 frames at 60 frames a second.
      fSkipAllCounter -= engine::Time::Delta();
      return;
    } else {
      vmState->Input = false;
      skipMode = true;
    }
  }
  vmState->Exec(skipMode);

  AutoTap();
  if (bWaitTrigger) {
    // The wait ends one frame after the counter has run out. With frames of 0.016 seconds, 0.03
    // becomes 0.014, then -0.002, and the third frame clears the flag.
    if (fWaitCounter > 0) {
      fWaitCounter -= engine::Time::Delta();
    } else {
      fWaitCounter = 0;
      bWaitTrigger = false;
      vmState->Wait = false;
    }
  }

  // A failed start on an empty program also reads as the end: the error goes first, so it is never taken for one.
  if (vmState->Error()) {
    return FailRun("[VazararovManager] Runtime error.\n" + vmState->ErrorDetail());
  }
  if (vmState->End()) {
    // Dropped before the host is told, so a Pause or skip called from its end callback finds no
    // run to act on.
    vmState.reset();
    return EndSequence();
  }
  if (vmState->Lock || vmState->Wait || vmState->Pause) return;
  const bool clicked = m_vazararovInput && m_vazararovInput->IsClicked();
  if (vmState->SkipInput) {
    // A single skip ends at the next input, so it carries the script over one stretch and not
    // further.
    bSkipSingle = false;
    if (clicked) {
      vmState->SkipInput = false;
      CoreDebug::Log("[VazararovManager] input TAPPEDD!!");
    }
  } else if (vmState->Input) {
    bSkipSingle = false;
    if (clicked || bAutoTapPressed) {
      // The flag stands for a tap already spent on completing a text. It is cleared here and the
      // input stays open, so one more tap is needed to go on.
      if (scriptVM->IsSkippingFrame()) {
        scriptVM->SetSkippingFrame(false);
      } else {
        vmState->Input = false;
        bInputPrev = false;
        CoreDebug::Log("[VazararovManager] input TAPPEDD!!");
        InternalAudioPlayTap();
      }
    }
  }
}

// Presses in the player's place after a delay. The first frame of an input just sets the counter;
// later frames lower it while no text is typing and no voice plays. With 2 seconds set, the press
// comes 2 seconds of quiet after that. The press stays set until the next input or until auto tap
// is off.
void VazararovManager::AutoTap() {
  if (bSkipAll || !param_AutoTap) {
    bAutoTapPressed = false;
  } else if (vmState->Input && !vmState->Pause && !vmState->Wait) {
    if (!bInputPrev) {
      bAutoTapPressed = false;
      fAutoTapCounter = param_AutoTapTime;
    } else {
      const Ref<GameAudioManager> audio = GameAudioManager::InstanceIfAny();
      const bool isVoicePlaying = audio && audio->IsPlayingVoiceZizodozev();
      if (!TweenManager::IsTextTweening() && !isVoicePlaying) {
        fAutoTapCounter -= engine::Time::Delta();
        if (fAutoTapCounter <= 0) {
          fAutoTapCounter = 0;
          bAutoTapPressed = true;
        }
      }
    }
  }
  // Remembered last, since the test above needs the value from the frame before.
  bInputPrev = vmState->Input;
}

void VazararovManager::OnLateUpdate() {
  // After the tap panel's press and the text display's update, so that a tap that only completed a text is known;
  // then the end of the frame: the lock of a creating command holds for the rest of its frame and the whole next.
  if (vmState) Drive();
  if (vmState) WaitLock();
}

void VazararovManager::WaitLock() {
  if (vmState) {
    // With the counter at 1, the first call lowers it to 0 and keeps the lock, and the second call
    // clears it. A lock whose counter is already 0 ends with this call.
    if (vmState->Lock && sLockCounter > 0) {
      --sLockCounter;
      return;
    }
    vmState->Lock = false;
  }
  sLockCounter = std::max(0, sLockCounter - 1);
}

// Locking acts at once. Releasing just sets the frame counter, and WaitLock takes the lock off
// when that has run out.
void VazararovManager::SetLockState(bool bON) {
  if (bON) {
    if (vmState) vmState->Lock = true;
  } else {
    sLockCounter = c_LOCKWAITFRAME;
  }
}

void VazararovManager::CancelWaitState() {
  // Clears the flag alone; a counter that is running goes on, unlike in StopWaitCounter.
  if (vmState) vmState->Wait = false;
}

void VazararovManager::TriggerWaitCounter(float fDuration) {
  // Durations add up: 1 second triggered with 0.5 still to go makes 1.5.
  fWaitCounter += fDuration;
  bWaitTrigger = true;
}

void VazararovManager::StopWaitCounter() {
  fWaitCounter = 0;
  bWaitTrigger = false;
  if (vmState) vmState->Wait = false;
}

void VazararovManager::InternalPause(bool bON) {
  // Unlike Resume, this lifts a pause even while a selector is on screen.
  if (vmState) vmState->Pause = bON;
}

void VazararovManager::EndSequence() {
  CoreDebug::Log("[VazararovManager] vazararov end.");
  // The host hears of the end while the stage still stands. The sound stop also has to come before
  // the stage is destroyed, because it goes through a callback that OnDestroy clears.
  if (cbOnVazararovEnd) cbOnVazararovEnd();
  InternalAudioStop(eSOUNDTYPE::ALL);
  VazararovFadeManager::EndAndDestroy();
  if (rootPrefab) rootPrefab->Destroy();
}

void VazararovManager::FailRun(const std::string& message) {
  // A run that stopped on an error, or never started, ends as the end does, but tells the host through its error
  // callback: the host must not take it for a story read to its end.
  if (!message.empty()) CoreDebug::LogError(message, "red");
  vmState.reset();
  // Copied first, because destroying the stage can lead to OnDestroy, which empties the static
  // callback. The copy is called last, when the run has been taken down.
  const Action<> onError = cbOnVazararovError;
  InternalAudioStop(eSOUNDTYPE::ALL);
  VazararovFadeManager::EndAndDestroy();
  if (rootPrefab) rootPrefab->Destroy();
  if (onError) onError();
}

void VazararovManager::OnDestroy() {
  // A newer manager may have taken the place already, and its pointer must stay.
  if (s_I == this) s_I = nullptr;
  StopRunning();
  scriptVM->CleanUp();
  vmState.reset();
  varNamesToInit.clear();
  backlogList.clear();
  // Static callbacks would otherwise reach the old host during the next scene. A host therefore
  // has to set them again for each scene.
  cbOnVazararovEnd = nullptr;
  cbOnVazararovError = nullptr;
  cbOnBeforeStart = nullptr;
  cbAudioPlay = nullptr;
  cbAudioStop = nullptr;
  cbAudioOnTap = nullptr;
  m_live2dGlobalScale = 1;
}

void VazararovManager::Pause() {
  if (!s_I || !s_I->vmState) return;
  s_I->vmState->Pause = true;
  CoreDebug::Log("[VazararovManager] Vazararov is PAUSED!");
}

void VazararovManager::Resume() {
  if (!s_I || !s_I->vmState) return;
  // While a choice is on screen the run stays paused, so the script cannot move on before it is
  // made.
  if (s_I->rootPrefab && IsSelectorShown(*s_I->rootPrefab)) {
    CoreDebug::LogWarning("[VazararovManager] SELECTOR is still on screen!!");
    return;
  }
  s_I->vmState->Pause = false;
  CoreDebug::Log("[VazararovManager] Vazararov is RESUMED!");
}

bool VazararovManager::IsPaused() { return s_I && s_I->vmState && s_I->vmState->Pause; }

// Brings running animations to their end, closes the open input and drops any wait. The flag makes
// the following steps run in skip mode until Drive meets the next input. A paused run refuses.
void VazararovManager::DoSkipSingle() {
  if (!s_I || !s_I->vmState) return;
  VMState& state = *s_I->vmState;
  if (state.Pause) {
    CoreDebug::LogWarning("[VazararovManager] Vazararov is PAUSED! Can not Skip!!");
    return;
  }
  s_I->bSkipSingle = true;
  if (TweenManager::IsTweening()) TweenManager::SkipsAllTweenMonitors();
  state.Input = false;
  s_I->StopWaitCounter();
}

void VazararovManager::DoSkipAll(bool bON) {
  if (!s_I || !s_I->vmState) return;
  // A pause blocks turning the skip off as well as on, but just the attempt to turn it on is
  // logged.
  if (s_I->vmState->Pause) {
    if (bON) CoreDebug::LogWarning("[VazararovManager] Vazararov is PAUSED! Can not Skip!!");
    return;
  }
  s_I->bSkipAll = bON;
  if (bON) {
    DoSkipSingle();
    // Tested again, because finishing a fade runs its callback, which could have ended the run.
    if (s_I->vmState) s_I->vmState->Input = false;
  }
}

bool VazararovManager::IsSkipAll() { return s_I && s_I->bSkipAll; }

void VazararovManager::TurnAutoSkip(bool shouldAutoSkip) { param_AutoTap = shouldAutoSkip; }

const std::map<std::string, VarClass>* VazararovManager::VariableGetAll() {
  if (!s_I || !s_I->scriptVM) return nullptr;
  // Points into the machine's own table and not to a copy, so it shows later changes and must not
  // be kept beyond the scene.
  return &s_I->scriptVM->GetEnvironment().Symbols();
}

std::optional<VarValue> VazararovManager::TakeVariableInit(const std::string& pFieldName) {
  const auto found = varNamesToInit.find(pFieldName);
  if (found == varNamesToInit.end()) return std::nullopt;
  // Handed out once: the entry is removed, so neither a second call nor RegisterParameters finds
  // it again.
  VarValue value = std::move(found->second);
  varNamesToInit.erase(found);
  return value;
}

void VazararovManager::VariableInit(const std::string& pFieldName, VarValue value) {
  // Without a manager the value is dropped, so this has to follow StartVazararov. A later value
  // for the same name replaces the earlier one.
  if (s_I) s_I->varNamesToInit[pFieldName] = std::move(value);
}

LoginBonusProxy* VazararovManager::GetLoginBonus() const {
  return m_storyProxy && m_storyProxy->LoginBonusProxy ? m_storyProxy->LoginBonusProxy.Get() : nullptr;
}

bool VazararovManager::IsLoginBonusRewardShown() const {
  const LoginBonusProxy* proxy = GetLoginBonus();
  return proxy && proxy->IsShowingReward();
}

// Without a login bonus reward the sounds stop and the script exits at once. With one, the reward
// view is put on the stage and the exit waits for a tap on it.
void VazararovManager::EndVazararov() {
  if (!IsLoginBonusRewardShown()) {
    if (const Ref<GameAudioManager> audio = GameAudioManager::InstanceIfAny()) audio->StopSounds();
    if (vmState) vmState->Exit();
    return;
  }
  const Shared<engine::Prefab> prefab = VazararovResourcesLoad<engine::Prefab>(loginBonusStoryRewardPath);
  const Ref<engine::GameObject> second =
      CommonDef::GameObjectFind(CommonDef::GetBaseObjectName(CommonDef::eBASEID::SECOND), true);
  if (!prefab || !second) return;
  const Ref<engine::GameObject> reward = engine::Instantiate(prefab, second->Parent());
  // The view takes the stage's layer and goes last among its siblings, so that it lies over them.
  reward->SetLayerRecursively(engine::Layers::Index(CommonDef::layerName));
  reward->SetAsLastSibling();
  const Ref<ILoginBonusRewardView> view = reward->GetComponent<ILoginBonusRewardView>();
  if (!view) return;
  // Captures nothing and looks the manager up when tapped, so a tap that comes after the manager
  // is gone does not touch it.
  view->SetOnTapCallback([] {
    if (const Ref<GameAudioManager> audio = GameAudioManager::InstanceIfAny()) audio->StopSounds();
    if (s_I && s_I->vmState) s_I->vmState->Exit();
  });
}

std::optional<Bytes> VazararovManager::LoadScript(const std::filesystem::path& filePath) {
  // A bare name stays beside the working folder rather than going to the root.
  const std::filesystem::path scriptPath = filePath.parent_path() / (filePath.stem().string() + ".txt");
  try {
    Bytes script = engine::ReadFileBytes(scriptPath);
    CoreDebug::Log("[VazararovManager] script loaded succesfully! " + scriptPath.string());
    return script;
  } catch (const std::system_error&) {
    // A system error while reading is logged and becomes an empty result, so callers test the
    // result and need not catch it.
    CoreDebug::LogError("[VazararovManager] script path not found!! " + scriptPath.string());
    return std::nullopt;
  }
}

void VazararovManager::InternalAudioPlay(const std::string& soundPath, eSOUNDTYPE eType, bool isLoop,
                                         bool isSoundFromCsv) {
  // Sound is left to the host. With no callback set, the request is logged and nothing plays.
  if (cbAudioPlay) return cbAudioPlay(soundPath, eType, isLoop, isSoundFromCsv);
  CoreDebug::LogWarning(fmt::format(
      "[VazararovManager] AUDIO play: {}({}, {})\nuse VazararovManager::AudioSetCallbackPlay() to delegate sound!!",
      soundPath, CommonDef::SoundTypeName(eType), isSoundFromCsv ? "CSV" : "Non-CSV"));
}

void VazararovManager::InternalAudioStop(eSOUNDTYPE eType) {
  if (cbAudioStop) return cbAudioStop(eType);
  CoreDebug::LogWarning(fmt::format(
      "[VazararovManager] AUDIO stop: ({})\nuse VazararovManager::AudioSetCallbackStop() to delegate sound!!",
      CommonDef::SoundTypeName(eType)));
}

void VazararovManager::InternalAudioPlayTap() {
  if (cbAudioOnTap) cbAudioOnTap();
}

Shared<engine::Asset> VazararovManager::VazararovResourcesLoad(const std::string& path, const std::string& extension,
                                                               StoryAssetType type) {
  // Paths are taken from the story folder here, while StoryResourcesLoad uses them without a
  // prefix.
  return ResourcesLoad("in_game/story/" + MakeupExtension(path, extension, type), type);
}

Shared<engine::Asset> VazararovManager::StoryResourcesLoad(const std::string& path, const std::string& extension,
                                                           StoryAssetType type) {
  return ResourcesLoad(MakeupExtension(path, extension, type), type);
}

Shared<engine::Asset> VazararovManager::ResourcesLoad(const std::string& path, StoryAssetType type) {
  // A type other than the four named here is loaded as a texture.
  const std::type_info& cppType = type == StoryAssetType::Prefab   ? typeid(engine::Prefab)
                                  : type == StoryAssetType::Text   ? typeid(engine::TextAsset)
                                  : type == StoryAssetType::Font   ? typeid(engine::Font)
                                  : type == StoryAssetType::Sprite ? typeid(engine::Sprite)
                                                                   : typeid(engine::Texture);
  if (m_assetsBinder) {
    // With a binder, an asset that is not unpacked gives null; there is no second try in the
    // built-in resources.
    if (!m_assetsBinder->HasUnpackedAsset(path)) return nullptr;
    if (type == StoryAssetType::Prefab) return m_assetsBinder->LoadAsset<engine::Prefab>(path);
    if (type == StoryAssetType::Text) return m_assetsBinder->LoadAsset<engine::TextAsset>(path);
    if (type == StoryAssetType::Font) return m_assetsBinder->LoadAsset<engine::Font>(path);
    if (type == StoryAssetType::Sprite) return m_assetsBinder->LoadAsset<engine::Sprite>(path);
    return m_assetsBinder->LoadAsset<engine::Texture>(path);
  }
  // Without a binder the localization manager turns the path into the one to load.
  return engine::Resources::Load(LocalizationManager::ResourcePath(path), cppType);
}

std::string VazararovManager::GetLoginBonusDurationString() const {
  const LoginBonusProxy* proxy = GetLoginBonus();
  if (!proxy || !proxy->IsShowingReward()) return "";
  const auto& story = proxy->LoginBonusList()->LoginBonusStory();
  const DateTime start = story->StartAt();
  const DateTime end = story->EndAt();
  // Months and days are not padded, hours and minutes are: from 4 March to 18 March, 09:05, the
  // values are "3/4", "3/18", "09" and "05".
  return LocalizationManager::GetText("vazararov_login_bonus/period_text",
                                      fmt::format("{}/{}", start.Month(), start.Day()),
                                      fmt::format("{}/{}", end.Month(), end.Day()), fmt::format("{:02}", end.Hour()),
                                      fmt::format("{:02}", end.Minute()));
}

std::string VazararovManager::GetLoginBonusRewardText() const {
  const LoginBonusProxy* proxy = GetLoginBonus();
  return proxy && proxy->IsShowingReward() ? proxy->LoginBonusList()->LoginBonusStory()->Message() : "";
}

Shared<RewardDTO> VazararovManager::GetLoginBonusRewardDTO() const {
  const LoginBonusProxy* proxy = GetLoginBonus();
  return proxy && proxy->IsShowingReward() ? proxy->LoginBonusList()->LoginBonusStory()->Reward() : nullptr;
}

std::string VazararovManager::GetLoginBonusTitleAssetBundleName() const {
  const LoginBonusProxy* proxy = GetLoginBonus();
  return proxy && proxy->IsShowingReward() ? proxy->TitleAssetBundleName() : "";
}

std::string VazararovManager::GetLoginBonusTitleAssetName() const {
  const LoginBonusProxy* proxy = GetLoginBonus();
  return proxy && proxy->IsShowingReward() ? proxy->TitleAssetName() : "";
}

void VazararovManager::OnCameraEnabled(const std::string& cameraName, bool isCameraEnabled) {
  if (!m_storyProxy || !m_storyProxy->IsFullVoice() || cameraName != CommonDef::canvas2DSecondCamera) return;
  if (m_title.empty() || m_storyProxy->StoryState() == StoryProxy::StoryStates::After) return;
  // The image shows just while the second camera is off. The tests above limit this to full voice
  // stories that have a title and are not in the After state.
  m_fullVoiceImage->SetEnabled(!isCameraEnabled);
}

// Reports misplaced stage objects in the log and moves nothing. An object passes if it is near any
// one of its listed places.
void VazararovManager::PositionCheck() {
  struct Expected {
    std::string_view name;
    std::vector<engine::Vec2> places;
  };
  const auto check = [](const engine::GameObject& object, const std::vector<engine::Vec2>& places) {
    const engine::Vec2 at(object.GetTransform().LocalPosition());
    // The limit is a straight distance: a name box at (-223, -182) is 3 and 4 off the first place,
    // exactly 5, and passes; at (-222, -182) it is about 5.7 off and is logged.
    const bool near = std::ranges::any_of(places, [at](engine::Vec2 place) { return glm::distance(at, place) <= 5; });
    if (!near) engine::Log::Error("座標はズレすぎ:{} ({}, {})", object.Name(), at.x, at.y);
  };
  if (!rootPrefab) return;
  const std::vector<Expected> boxes{{"name_base_ui1", {{-226, -186}, {-226, 79}}},
                                    {"message_base_ui1", {{0, -265}, {0, 0}}}};
  // By name: the table names the boxes to check, wherever the stage's layout puts them.
  for (const Expected& box : boxes) {
    if (const Ref<engine::GameObject> object = rootPrefab->FindDeep(box.name)) check(*object, box.places);
  }
  const std::vector<engine::Vec2> backgrounds{{0, 0},    {0, -29}, {0, 100}, {0, -65}, {0, -110},
                                              {0, -160}, {0, 95},  {0, -80}, {0, -165}};
  if (m_backgroundBase) {
    for (const Ref<engine::GameObject>& child : m_backgroundBase->Children()) {
      // A match on part of the name, so "bg_18_night" is checked too.
      if (child->Name().find("bg_18") != std::string::npos) check(*child, backgrounds);
    }
  }
}

}  // namespace tunora
