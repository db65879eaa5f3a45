/*
 * Gives the model a mouth value in every frame, then updates and draws it; a hidden model stands
 * still. The value follows the meter of the playing voice, unless a timed lip move is running,
 * which replaces it. Init has to come first, as it creates the model and makes it visible.
 */
#include "presentation/model/l_app_model_proxy.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "presentation/audio/game_audio_manager.h"
#include "presentation/model/l_app_model.h"

namespace tunora {
namespace {

/// A factor of the voice's meter, without a unit.
constexpr float VOICE_GAIN = 2;
constexpr float FRAMES_PER_LIP_MOVE = 5;
/// A lip speed given over this is the mouth's change a frame, as a fraction of its opening.
constexpr float LIP_SPEED_DIVISOR = 20;

}  // namespace

DESCRIBE(LAppModelProxy) {}

void LAppModelProxy::Init(const std::string& modelFile, Shared<IAssetsBinder> binder) {
  m_model = std::make_shared<LAppModel>(PlatformManager(std::move(binder)), modelFile);
  SetVisible(true);
}

Ref<LAppModel> LAppModelProxy::GetModel() const { return m_model.get(); }

void LAppModelProxy::SetVisible(bool isVisible) {
  m_isVisible = isVisible;
  GetComponent<MeshRenderer>()->SetEnabled(isVisible);
}

void LAppModelProxy::SetLipMoveDuration(float seconds) {
  m_lipMoveDuration = seconds;
  m_lipOpenTo = 0;
  m_lipOpenCurrent = 0;
  m_lipChangeDelta = 0;
}

void LAppModelProxy::SetLipMoveSpeed(float speed) { m_lipChangeDelta = speed / LIP_SPEED_DIVISOR; }

void LAppModelProxy::OnUpdate() {
  if (!m_isVisible || !m_model) return;
  const Ref<GameAudioManager> audio = GameAudioManager::InstanceIfAny();
  // A meter of 0.3 opens the mouth by 0.6, and from 0.5 on it is fully open. Without an audio
  // manager it is closed.
  m_model->SetLipSyncValue(audio ? std::min(VOICE_GAIN * audio->GetPlayingVoiceMeter(m_cueSheetName), 1.0f) : 0);
  if (m_lipMoveDuration > 0) MoveLips();
  m_model->Update();
  if (m_model->NeedsDrawing()) m_model->Draw(*GetComponent<MeshRenderer>(), CANVAS_SIZE);
}

// Swings between closed and a random opening, and turns round once no more than one step is left.
// A random value of 0.5 gives a target of 0.42 and, from a closed mouth, steps of 0.084.
void LAppModelProxy::MoveLips() {
  if (std::abs(m_lipOpenCurrent - m_lipOpenTo) <= m_lipChangeDelta) {
    m_lipOpenTo = m_lipOpenTo <= 0 ? std::min((Random::Value() + 0.2f) * 0.6f, 1.0f) : 0;
    m_lipChangeDelta = std::abs(m_lipOpenCurrent - m_lipOpenTo) / FRAMES_PER_LIP_MOVE;
  }
  m_lipOpenCurrent += glm::sign(m_lipOpenTo - m_lipOpenCurrent) * m_lipChangeDelta;
  m_lipMoveDuration -= Time::Delta();
  if (m_lipMoveDuration <= 0) m_lipOpenCurrent = 0;
  m_model->SetLipSyncValue(m_lipOpenCurrent);
}

}  // namespace tunora
