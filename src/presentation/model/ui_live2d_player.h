#pragma once

#include "foundation/async/answer.h"
#include "presentation/model/live2d_action_player.h"

namespace tunora {

class BasePage;
class TextureRanderFade;

/// The voices of a model's script, played on the sound player of the page that shows the model. One that is asked for
/// once the page has gone fails.
PlayVoiceAction PageVoices(Ref<BasePage> page);

/// Ties a shown model to its action script, and fades it in and out. Live2dPage shows the order of the calls.
/// Without a model, the fades do nothing and do not call back.
class UILive2DPlayer : public Object {
 public:
  /// Milliseconds.
  static constexpr int DELAY_TIME = 500;

  explicit UILive2DPlayer(PlayVoiceAction onPlayVoice);

  Ref<GameObject> Body() const { return m_body; }
  Ref<Live2dView> View() const { return m_view; }
  Live2dActionPlayer& ActionPlayer() { return m_actionPlayer; }

  void SetLive2dView(const Ref<GameObject>& modelObject, bool fade);
  /// Parks the model off screen until Appear.
  void FadeInit();
  /// The figure is on its way from now until it has appeared, through the pause and the script before Appear.
  void WillAppear();
  void SetActive(bool isActive);
  void ClearView();

  /// A malformed script is logged and left unparsed.
  void ParseScript(const std::string& text);
  Task PlayScript(std::string costumeCode, std::string voiceCode, Action<> callback = {});
  Task PlayDefaultScript(Action<> callback = {});

  void Appear(Action<> onFinish = {});
  void Vanish(Action<> onFinish = {});
  void SkipFadeIn();
  // The same, for a task to await. An appearance or vanishing fails when another takes its place, or without a model.
  Answer<> RequestAppear();
  Answer<> RequestVanish();
  /// Waits that many milliseconds of real time; the waiting task ends if the player goes first.
  Task Wait(int delayMilliseconds);
  bool IsFade() const { return static_cast<bool>(m_Render); }
  bool CheckFade() const { return IsFade(); }
  /// Deletes a pending fader.
  void Reset();

 private:
  void PutBodyBack();
  /// Tells the view whether its figure is on its way.
  void SetOnItsWay(bool isOnItsWay);
  void FinishFadeIn(Action<> onFinish);
  Task DeleteFaderNextFrame(Action<> onFinish);

  Ref<GameObject> m_body;
  Ref<Live2dView> m_view;
  Live2dActionPlayer m_actionPlayer;
  Ref<TextureRanderFade> m_Render;
};

}  // namespace tunora
