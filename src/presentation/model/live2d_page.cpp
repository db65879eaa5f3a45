/*
 * Brings one character onto a page, lets it speak, and takes it away again. Entering runs as a
 * single task: the packs are loaded, the model is created and parked out of sight, its default
 * script plays, it fades in, and a first line may follow. A later touch starts a line through the
 * same PlayScript. One flag locks touches out from entry until a line has run to its end, and
 * starting a line stops the page's other tasks, so the order of steps matters throughout.
 */
#include "presentation/model/live2d_page.h"

#include "engine/assets/text_asset.h"
#include "engine/core/random.h"
#include "engine/platform/screen.h"
#include "presentation/audio/game_audio_manager.h"
#include "presentation/audio/sound_names.h"
#include "presentation/model/live2d_view.h"
#include "presentation/model/ui_live2d_player.h"
#include "proxies/root/root_proxy.h"
#include "proxies/tracking/event_tracking_proxy.h"
#include "records/character/character_dto.h"
#include "records/character/character_master_dto.h"
#include "records/costume/costume_master_dto.h"
#include "records/system/voice_master_dto.h"
#include "scenes/view/asset_answer.h"
#include "server/load/assets_binder.h"

namespace tunora {
namespace {

/// In seconds.
constexpr float FIRST_LINE_DELAY = 0.4f;
/// The models' z, in the page's units.
constexpr float MODEL_DEPTH = 100;

}  // namespace

DESCRIBE(Live2dPage) {
  REQUIRED_FIELDS(m_Live2D, m_Live2DButton);
  FIELDS(m_CharaYPos, m_CharaOnePosX, m_CharaPosY, m_CharaScale);
  FIELDS(m_Live2DButtonSize, m_Live2DButtonPosY, m_Live2DButtonOnePosX);
  ACTIONS(OnTouch, onLive2DTouch);
}

// The bound 1.77 lies just under 16:9, so 1920x1080 (1.778) gives 0. A 4:3 screen (1.33) gives 1
// and 2400x1080 (2.22) gives 2, while a ratio of exactly 2 still gives 0. The height must not be
// zero.
int Live2dPage::AspectClass(Vec2 screenSize) {
  const float aspect = screenSize.x / screenSize.y;
  if (aspect > 2) return 2;
  return aspect > 1.77f ? 0 : 1;
}

void Live2dPage::Setup(Shared<CharacterMasterDTO> character, Shared<CostumeMasterDTO> costume,
                       std::vector<Shared<VoiceMasterDTO>> voices) {
  m_CharacterMaster = std::move(character);
  m_CostumeMaster = std::move(costume);
  m_VoiceMasters = std::move(voices);
  // The old player's model is an object in the scene, so it is destroyed here; replacing the
  // player alone would leave it standing.
  if (m_live2dActionPlayer) m_live2dActionPlayer->ClearView();
  m_live2dActionPlayer = MakeShared<UILive2DPlayer>(PageVoices(this));
}

void Live2dPage::InScene(bool playScript, int voiceIndex) { StartTask(Enter(playScript, voiceIndex)); }

void Live2dPage::OutScene() {
  // The voice and the tasks run on through the fade and are stopped when it has finished.
  m_live2dActionPlayer->Vanish(Bind(this, [this] {
    StopVoice();
    StopAllTasks();
  }));
}

Task Live2dPage::Enter(bool playScript, int voiceIndex) {
  // A line played now would stop this task, and the model would never appear.
  m_isPushReloadButton = true;
  co_await UpdateLive2dModel(m_CharacterMaster, m_CostumeMaster);
  SoundPlayer()->AttachVoiceOutputAnalyzer();
  co_await AppearModel(playScript, voiceIndex);
}

Task LoadLive2dModel(BasePage& page, Shared<UILive2DPlayer> player, std::string key, PackPaths modelPacks,
                     PackPaths voicePacks) {
  PackPaths packs = modelPacks;
  packs.insert(packs.end(), voicePacks.begin(), voicePacks.end());

  // Held by this task's frame, so the loading view also stays up while the task waits in
  // UntilLedAway.
  const LoadingViewHold loading = page.HoldLoadingView();
  // A load that cannot come leaves the task waiting, as the root leads away.
  const auto binder = co_await page.RequestNewBinder(packs);
  if (!binder || !co_await UnpackPacksAnswer(**binder, modelPacks)) co_await UntilLedAway{};

  // The old model stays until the new packs are open and unpacked. It goes before the page swaps
  // binders, as it was made from the binder that is about to be replaced.
  player->ClearView();
  if (!co_await page.RequestAssetsBinderWait(key, *binder)) co_await UntilLedAway{};
}

Task Live2dPage::UpdateLive2dModel(Shared<CharacterMasterDTO> character, Shared<CostumeMasterDTO> costume) {
  co_await LoadLive2dModel(
      *this, m_live2dActionPlayer, Live2dKey,
      {CharacterDTO::Live2dMotionFile, costume->Live2dModelFile(), character->CharaScriptAssetBundeName()},
      {Voice::GetCpkName(character->VoiceCode())});
  // Reads the binder back by Live2dKey, so it can run only after the load above has stored it
  // there.
  ShowLive2dModels(character, costume);
}

void Live2dPage::ShowLive2dModels(const Shared<CharacterMasterDTO>& character,
                                  const Shared<CostumeMasterDTO>& costume) {
  const auto script = GetAssetsBinder(Live2dKey)->LoadAsset<TextAsset>(character->CharaScriptAssetName());
  m_live2dActionPlayer->ParseScript(script ? script->Text() : "");
  DispCharacter(character, costume);
}

void Live2dPage::DispCharacter(const Shared<CharacterMasterDTO>& character, const Shared<CostumeMasterDTO>& costume) {
  if (!character) return;
  const int aspect = AspectClass(Screen::Size());
  // Sizes count from 1 and the tables from 0; a size of 0 is treated as 1. With the default
  // tables, size 3 on a squarer screen gives index 2 and a y of -100 - 10 = -110. A size beyond
  // the table makes at() throw.
  const int size = std::max(static_cast<int>(character->Live2DSize()) - 1, 0);
  const Vec3 position{m_CharaOnePosX.at(aspect), m_CharaYPos.at(size) + m_CharaPosY.at(aspect), MODEL_DEPTH};
  const Ref<GameObject> model =
      Live2dView::Create(GetAssetsBinder(Live2dKey), costume->Live2dModelJson(), character->Code(), "UI", m_Live2D,
                         position, m_CharaScale.at(aspect));
  m_Live2DButton->SetLocalPosition(Vec3(m_Live2DButtonOnePosX.at(aspect), m_Live2DButtonPosY.at(size), 0));
  m_Live2DButton->SetSizeDelta(m_Live2DButtonSize.at(size));
  // Passing true parks the model off screen, where it stays until AppearModel fades it in.
  m_live2dActionPlayer->SetLive2dView(model, true);
}

Task Live2dPage::AppearModel(bool playScript, int voiceIndex) {
  // Marks the figure as on its way before the pause, so that the view reports it during the wait
  // and the default script too, and not just during the fade.
  m_live2dActionPlayer->WillAppear();
  co_await m_live2dActionPlayer->Wait(UILive2DPlayer::DELAY_TIME);
  co_await m_live2dActionPlayer->PlayDefaultScript();
  // The answer is false when another fade took this one's place; then no line is played. When it
  // is true the fader is already deleted, so the IsFade check in PlayScript lets the line through.
  if (!co_await m_live2dActionPlayer->RequestAppear() || !playScript) co_return;
  co_await Seconds{FIRST_LINE_DELAY};
  // Must stay the last step, as PlayScript stops all the page's tasks, and this is one of them.
  PlayScript(voiceIndex);
}

void Live2dPage::PlayScript(int voiceIndex) {
  m_isPushReloadButton = true;
  if (!m_live2dActionPlayer || !m_live2dActionPlayer->View() || m_live2dActionPlayer->IsFade()) return;
  const std::string voice = voiceIndex < 0 ? GetPlayVoiceCode() : GetPlayVoiceCode(voiceIndex);
  StopVoice();
  // Comes before StartTask, or it would stop the new script as well. A script stopped here does
  // not reach its callback, so touches stay locked until the new one ends.
  StopAllTasks();
  m_CharaScript = StartTask(m_live2dActionPlayer->PlayScript(m_CostumeMaster->Live2dBaseName(), voice,
                                                             Bind(this, [this] { m_isPushReloadButton = false; })));
}

void Live2dPage::onLive2DTouch(int voiceIndex) {
  if (m_isPushReloadButton) return;
  PlayScript(voiceIndex);
  PushCharaTappingEvent(m_CostumeMaster);
}

void Live2dPage::PushCharaTappingEvent(const Shared<CostumeMasterDTO>& costume) {
  if (costume) GetProxy<EventTrackingProxy>().PushEvent(TrackCategories::CharaTapping, costume->Code());
}

// Draws a number below the total weight and subtracts the weights in turn; the voice that takes it
// below zero wins. With weights 5, 3 and 2, a draw of 6 goes to 1 and then to -2, which picks the
// second. A voice of weight 0 is never picked, and an empty list has a total of 0 and gives no
// voice.
std::string Live2dPage::GetPlayVoiceCode() const {
  int total = 0;
  for (const Shared<VoiceMasterDTO>& voice : m_VoiceMasters) total += voice->Weight();
  if (total <= 0) return "";
  int draw = Random::Range(0, total);
  for (const Shared<VoiceMasterDTO>& voice : m_VoiceMasters) {
    draw -= voice->Weight();
    if (draw < 0) return voice->FileName();
  }
  return "";
}

std::string Live2dPage::GetPlayVoiceCode(int index) const {
  return index >= 0 && index < std::ssize(m_VoiceMasters) ? m_VoiceMasters[index]->FileName() : "";
}

}  // namespace tunora
