// The model stage of the character's page: loading, placing and playing the character's model.
#include "engine/assets/text_asset.h"
#include "foundation/utils/orvex_utils.h"
#include "presentation/audio/game_audio_manager.h"
#include "presentation/audio/sound_names.h"
#include "presentation/model/live2d_page.h"
#include "presentation/model/live2d_view.h"
#include "presentation/model/ui_live2d_player.h"
#include "proxies/character/character_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/character/character_detail_dto.h"
#include "records/character/character_dto.h"
#include "records/character/character_master_dto.h"
#include "records/costume/costume_master_dto.h"
#include "scenes/widgets/voice_subtitle_panel.h"
#include "screens/characters/detail/character_detail_manager.h"
#include "server/load/assets_binder.h"

namespace tunora {
namespace {

/// In seconds.
constexpr float FIRST_LINE_DELAY = 0.4f;

// Gives the column for the current screen shape. DispCharacter uses it in every table that varies
// by shape, so those tables need their entries in the order of the aspect values.
int AspectIndex() { return static_cast<int>(OrvexUtils::GetAspect()); }

}  // namespace

// The motion pack is the same for every character, while the model and script packs are the
// character's own. ShowLive2dModels reads the script and the model from these packs, so all three
// are requested together.
PackPaths CharacterDetailManager::CreateLive2dAssetBundleNames(const CharacterDTO& character) {
  return {CharacterDTO::Live2dMotionFile, character.Live2dModelFile(),
          character.CharacterMaster()->CharaScriptAssetBundeName()};
}

PackPaths CharacterDetailManager::CreateVoiceCpkNames(const CharacterDTO& character) {
  return {Voice::GetCpkName(character.CharacterMaster()->VoiceCode())};
}

// Turns the master's one-based size into a zero-based table index: 1 gives 0 and 6 gives 5, while
// 0 or 7 gives no index. The tables read with it in DispCharacter need six entries.
std::optional<int> CharacterDetailManager::SizeIndex(const CharacterDTO& character) {
  const int size = static_cast<int>(character.CharacterMaster()->Live2DSize());
  constexpr int SIZES = 6;
  if (size < 1 || size > SIZES) return std::nullopt;
  return size - 1;
}

void CharacterDetailManager::InScene() { StartTask(Live2DLoad()); }

// Loads first and shows second, because ShowLive2dModels takes its assets from the binder that the
// load fills. The model is only placed here; callers follow with AppearWithDefaultAction to bring
// it in.
Task CharacterDetailManager::UpdateLive2dModel(Shared<CharacterDTO> character) {
  co_await LoadLive2dModel(*this, m_live2dActionPlayer, Live2dKey, CreateLive2dAssetBundleNames(*character),
                           CreateVoiceCpkNames(*character));
  ShowLive2dModels(character);
}

void CharacterDetailManager::ShowLive2dModels(const Shared<CharacterDTO>& character) {
  const auto script =
      GetAssetsBinder(Live2dKey)->LoadAsset<TextAsset>(character->CharacterMaster()->CharaScriptAssetName());
  // A missing script asset is parsed as empty text, so the player does not keep the lines of the
  // character shown before.
  m_live2dActionPlayer->ParseScript(script ? script->Text() : "");
  DispCharacter(character);
}

void CharacterDetailManager::DispCharacter(const Shared<CharacterDTO>& character) {
  if (!character) return;
  const int aspect = AspectIndex();
  // A model of no known size stands as the smallest does.
  const int size = SizeIndex(*character).value_or(0);
  // The height is the sum of a part for the model's size and a part for the screen shape; x and
  // scale depend on the shape alone.
  const Vec3 position{m_CharaOnePosX.at(aspect), m_CharaYPos.at(size) + m_CharaPosY.at(aspect), MODEL_DEPTH};
  const Ref<GameObject> model =
      Live2dView::Create(GetAssetsBinder(Live2dKey), character->Live2dModelJson(), character->CharacterMaster()->Code(),
                         "UI", m_Live2D, position, m_CharaScale.at(aspect));
  // The touch area is moved and resized along with the model, so that taps still land on it after
  // a change to one of another size.
  m_Live2DButton->SetLocalPosition(Vec3(m_Live2DButtonOnePosX.at(aspect), m_Live2DButtonPosY.at(size), 0));
  m_Live2DButton->SetSizeDelta(m_Live2DButtonSize.at(size));
  m_live2dActionPlayer->SetLive2dView(model, true);
}

void CharacterDetailManager::PlayScript(const std::string& costumeCode, const std::string& voiceCode,
                                        Action<> callback) {
  // The callback still runs on this path, since onLive2DTouch and the appearance tasks clear
  // isPushReloadButton only there; without it later taps would be ignored.
  if (!m_live2dActionPlayer || !m_live2dActionPlayer->View() || m_live2dActionPlayer->IsFade() || voiceCode.empty()) {
    // Nothing plays, and nothing must wait for it.
    if (callback) callback();
    return;
  }
  StopVoice();
  // Stopped before the handle is overwritten, as the old script could not be reached through it
  // afterwards.
  m_CharaScript.Stop();
  m_CharaScript = StartTask(m_live2dActionPlayer->PlayScript(costumeCode, voiceCode, std::move(callback)));
}

void CharacterDetailManager::PlayScript(Action<> callback) {
  // The code is fetched once and used for both the sound and the words, so the subtitle belongs to
  // the line that plays. With an empty code the call below just runs the callback, and the
  // subtitle panel is left as it is.
  const std::string voice = m_CharacterDetailDTO->GetPlayVoiceCode();
  PlayScript(m_master->Live2dBaseName(), voice, std::move(callback));
  if (voice.empty()) return;
  m_SubtitlePanel->SetActive(true);
  m_SubtitlePanel->SetData("", m_CharacterDetailDTO->GetPlayVoiceWords(voice));
}

void CharacterDetailManager::onLive2DTouch() {
  if (isPushReloadButton) return;
  // Set before the call, because PlayScript may run the callback at once; set afterwards, the flag
  // would stay true and block every later tap.
  isPushReloadButton = true;
  PlayScript(Bind(this, [this] { isPushReloadButton = false; }));
  PushCharaTappingEvent(m_master);
}

Task CharacterDetailManager::Live2DLoad() {
  LoadingViewHold loading = HoldLoadingView();
  co_await UpdateLive2dModel(GetProxy<CharacterProxy>().SelectCharacter());
  SoundPlayer()->AttachVoiceOutputAnalyzer();
  // Marks the first appearance as running, which the slide's callback in FirstAppearance checks
  // before it turns header touches off.
  m_StartCheck = true;
  // The appearance begins on the next frame, under a show of its own.
  co_await NextFrame{};
  // The hold is moved along, so the loading view stays up without a gap until FirstAppearance
  // releases it.
  co_await FirstAppearance(std::move(loading));
}

Task CharacterDetailManager::FirstAppearance(LoadingViewHold loading) {
  m_RightSlide->SetActive(true);
  m_RightSlide->onRightIn(Bind(this, [this] {
    // If this callback comes after the appearance has ended, m_StartCheck is already false and the
    // header stays touchable.
    if (m_StartCheck) Header()->OnTouchOff();
  }));
  co_await AppearWithDefaultAction();
  m_StartCheck = false;
  Header()->OnTouchOn();
  // Blocks taps during the short delay, so that none starts a script just before the first line
  // does.
  isPushReloadButton = true;
  co_await Seconds{FIRST_LINE_DELAY};
  loading.Release();
  PlayScript(Bind(this, [this] { isPushReloadButton = false; }));
}

// Shared by the first load, the costume change and Live2DLoadtoMotion. The default script is
// started before the model is asked to appear. Without a body the task simply ends, and the caller
// carries on.
Task CharacterDetailManager::AppearWithDefaultAction() {
  m_live2dActionPlayer->WillAppear();
  co_await m_live2dActionPlayer->Wait(UILive2DPlayer::DELAY_TIME);
  co_await m_live2dActionPlayer->PlayDefaultScript();
  if (!m_live2dActionPlayer->Body()) co_return;
  // One that does not end leaves the task waiting.
  if (!co_await m_live2dActionPlayer->RequestAppear()) co_await UntilLedAway{};
}

// With no model to fade out, onEnd runs at once, so whoever waits for it still goes on.
void CharacterDetailManager::VanishModel(Action<> onEnd) {
  if (!m_live2dActionPlayer || !m_live2dActionPlayer->Body()) {
    if (onEnd) onEnd();
    return;
  }
  m_live2dActionPlayer->Vanish(std::move(onEnd));
}

// The awaitable counterpart of VanishModel, used by CostumeLoad to hold back the new model until
// the old one has gone.
Task CharacterDetailManager::Vanish() {
  if (!m_live2dActionPlayer || !m_live2dActionPlayer->Body()) co_return;
  if (!co_await m_live2dActionPlayer->RequestVanish()) co_await UntilLedAway{};
}

void CharacterDetailManager::OnChangeCostume(const Shared<CostumeMasterDTO>& costume) {
  if (m_live2dActionPlayer->CheckFade()) return;
  // Ends a load or appearance still under way, so that it cannot go on working with the old
  // costume next to the new load.
  StopAllTasks();
  StartTask(CostumeLoad(costume));
}

Task CharacterDetailManager::CostumeLoad(Shared<CostumeMasterDTO> costume) {
  LoadingViewHold loading = HoldLoadingView();
  CharacterProxy& proxy = GetProxy<CharacterProxy>();
  const auto changed = co_await proxy.RequestChangeCharacterCostume(proxy.SelectCharacter()->Id(), costume->Code(),
                                                                    GetProxy<UserProxy>().LoginInfo());
  // Without an answer the proxy, m_master and the shown model all keep the old costume, and the
  // loading hold ends with the task.
  if (!changed) co_return;
  // The selection must be replaced before UpdateLive2dModel, which is given the proxy's selected
  // character, and m_master before PlayScript, which takes the costume's base name from it.
  proxy.SetSelectCharacter(*changed);
  m_master = (*changed)->CostumeMaster();
  co_await Vanish();
  co_await UpdateLive2dModel(proxy.SelectCharacter());
  co_await AppearWithDefaultAction();
  isPushReloadButton = true;
  co_await Seconds{FIRST_LINE_DELAY};
  PlayScript(Bind(this, [this] { isPushReloadButton = false; }));
}

// Reloads the selected character and brings it in without speaking a line. The callback runs while
// the loading view is still held, and only once the appearance has finished.
Task CharacterDetailManager::Live2DLoadtoMotion(Action<> callback) {
  const LoadingViewHold loading = HoldLoadingView();
  co_await UpdateLive2dModel(GetProxy<CharacterProxy>().SelectCharacter());
  co_await AppearWithDefaultAction();
  if (callback) callback();
}

}  // namespace tunora
