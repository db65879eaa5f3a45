/*
 * Holds the shown model together with its action script and runs its fades. The view takes the
 * script's actions, while the body, the object with the mesh, is what gets moved and faded. Each
 * fade adds a fader to the body, and m_Render refers to it until Reset; that reference is also
 * what IsFade reports. Appear and Vanish remove an earlier fader first, so a new fade replaces a
 * running one.
 */
#include "presentation/model/ui_live2d_player.h"

#include "engine/graphics/mesh_renderer.h"
#include "foundation/logging/debug.h"
#include "presentation/audio/game_audio_manager.h"
#include "presentation/model/live2d_view.h"
#include "presentation/model/texture_rander_fade.h"
#include "scenes/view/base_page.h"

namespace tunora {
namespace {

constexpr float FADE_SECONDS = 0.3f;
constexpr Vec3 OFF_SCREEN{-4000, 0, 0};

}  // namespace

PlayVoiceAction PageVoices(Ref<BasePage> page) {
  return [page](const std::string& sheet, const std::string& cue) {
    // The page is looked at on each request, not when the function is made, so the function may
    // outlive the page.
    if (const Ref<GameAudioManager> sound = page ? page->SoundPlayer() : nullptr) {
      return sound->RequestPlayVoice(sheet, cue);
    }
    Answer<> unplayed;
    // Dropped at once: nothing will answer.
    static_cast<void>(unplayed.Setter());
    return unplayed;
  };
}

UILive2DPlayer::UILive2DPlayer(PlayVoiceAction onPlayVoice) { m_actionPlayer.SetOnPlayVoice(std::move(onPlayVoice)); }

void UILive2DPlayer::SetLive2dView(const Ref<GameObject>& modelObject, bool fade) {
  m_view = modelObject->GetComponent<Live2dView>();
  // The search includes inactive objects, so the body is found even while the model is hidden.
  m_body = modelObject->GetComponentInChildren<MeshRenderer>(Search::IncludeInactive)->GetObject();
  if (fade) FadeInit();
}

void UILive2DPlayer::FadeInit() {
  if (!m_body) return;
  m_body->GetTransform().SetWorldPosition(OFF_SCREEN);
}

void UILive2DPlayer::WillAppear() {
  if (m_body) SetOnItsWay(true);
}

void UILive2DPlayer::SetActive(bool isActive) {
  if (m_view) m_view->SetActive(isActive);
}

void UILive2DPlayer::ClearView() {
  if (m_view) m_view->Owner().Destroy();
  m_view = nullptr;
  m_body = nullptr;
}

void UILive2DPlayer::ParseScript(const std::string& text) {
  try {
    m_actionPlayer.Parse(text);
  } catch (const std::invalid_argument& error) {
    // The error stops here, so the caller can go on to show the model.
    Debug::LogError(std::string("The action script is malformed: ") + error.what());
  }
}

Task UILive2DPlayer::PlayScript(std::string costumeCode, std::string voiceCode, Action<> callback) {
  co_await m_actionPlayer.PlayAction(m_view, costumeCode, voiceCode);
  // Reached only if the action runs to its end; a task that is stopped earlier does not call back.
  if (callback) callback();
}

Task UILive2DPlayer::PlayDefaultScript(Action<> callback) {
  co_await m_actionPlayer.PlayDefaultAction(m_view);
  if (callback) callback();
}

void UILive2DPlayer::Appear(Action<> onFinish) {
  if (!m_body) return;
  Reset();
  // Comes before the fader is added, because the fader puts its quad where the body is at that
  // moment, and the body may still be parked off screen.
  PutBodyBack();
  m_Render = m_body->AddComponent<TextureRanderFade>();
  SetOnItsWay(true);
  m_Render->FadeIn(FADE_SECONDS, Bind(this, [this, onFinish] { FinishFadeIn(onFinish); }));
}

void UILive2DPlayer::Vanish(Action<> onFinish) {
  if (!m_body) return;
  // A fade that is still running has the body out of its place.
  if (m_Render) PutBodyBack();
  Reset();
  m_Render = m_body->AddComponent<TextureRanderFade>();
  SetOnItsWay(true);
  m_Render->FadeOut(FADE_SECONDS, Bind(this, [this, onFinish] {
                      // The body is not put back, so the model stays out of sight after the fader
                      // has gone.
                      Reset();
                      if (onFinish) onFinish();
                    }));
}

void UILive2DPlayer::SkipFadeIn() {
  if (!m_body) return;
  PutBodyBack();
  if (m_Render) {
    // A running fade ends with the callback given to Appear, so a task that awaits the appearance
    // still gets its answer. This one serves a fade that is over but whose fader is not yet
    // deleted.
    m_Render->SkipFadeIn(Bind(this, [this] { FinishFadeIn({}); }));
  } else {
    SetOnItsWay(false);
  }
}

Answer<> UILive2DPlayer::RequestAppear() {
  Answer<> appeared;
  // The setter lives on in the fade's callback; when a new fade removes the fader, it is dropped
  // and the answer fails.
  Appear(appeared.Setter());
  return appeared;
}

Answer<> UILive2DPlayer::RequestVanish() {
  Answer<> vanished;
  Vanish(vanished.Setter());
  return vanished;
}

// Dividing by 1000.0 keeps the fraction: 500 becomes 0.5 seconds.
Task UILive2DPlayer::Wait(int delayMilliseconds) { co_await RealSeconds{delayMilliseconds / 1000.0}; }

void UILive2DPlayer::Reset() {
  if (m_Render) m_Render->Delete();
  m_Render = nullptr;
  SetOnItsWay(false);
}

void UILive2DPlayer::PutBodyBack() {
  if (m_body) m_body->GetTransform().SetLocalPosition(Vec3(0));
}

void UILive2DPlayer::SetOnItsWay(bool isOnItsWay) {
  if (m_view) m_view->SetOnItsWay(isOnItsWay);
}

void UILive2DPlayer::FinishFadeIn(Action<> onFinish) {
  PutBodyBack();
  SetOnItsWay(false);
  // This runs inside the fader's own callback, so the deletion is left to the next frame.
  StartGlobalTask(DeleteFaderNextFrame(std::move(onFinish)));
}

Task UILive2DPlayer::DeleteFaderNextFrame(Action<> onFinish) {
  const Ref<TextureRanderFade> fader = m_Render;
  co_await NextFrame{};
  // Another fade may have begun during the frame; its fader differs from the remembered one and
  // must not be deleted. The callback comes after the deletion, so whoever awaits it finds IsFade
  // false unless a new fade runs.
  if (m_Render == fader) Reset();
  if (onFinish) onFinish();
}

}  // namespace tunora
