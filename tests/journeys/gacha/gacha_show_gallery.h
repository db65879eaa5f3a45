#pragma once

#include "scenes/ui_scene/ui_scene_base.h"
#include "screens/cards/info/card_loading_records.h"
#include "screens/gacha/gacha_animation_manager.h"
#include "tests/journeys/rig/player.h"

namespace tunora {
class GachaDTO;
class GachaResultDTO;
class GachaTermPickUpContent;
}  // namespace tunora

namespace tunora::journey {

/// Holds the parts of the gacha that nothing reaches by taps yet, and answers their requests and loads as the gacha
/// scene and its page do.
class GachaShowGallery : public UISceneBase {
  COMPONENT(GachaShowGallery, UISceneBase);

 public:
  struct Card {
    std::string code;
    bool isNew = false;
    int pattern = 0;
  };

  static Shared<GachaResultDTO> Result(const std::vector<Card>& cards, bool isSkip = false);

  /// A term pick-up gacha whose featured cards have these view indexes.
  static Shared<GachaDTO> TermGacha(const std::vector<std::pair<std::string, int>>& cards);
  /// Shows the page of a term pick-up gacha, once its pictures are in.
  Ref<GachaTermPickUpContent> OpenTermPage(Player& player, const Shared<GachaDTO>& gacha);

  /// Starts a show over the gallery. `ended` counts the end callbacks.
  Ref<GachaAnimationManager> OpenShow(const Shared<GachaResultDTO>& result);
  int Ended() const { return m_ended; }
  int Shown() const { return m_shown; }
  int VoicesPlayed() const { return m_voicesPlayed; }
  /// How many reveals of an SSR card asked for their voice.
  int VoicesLoaded() const { return m_voicesLoaded; }
  /// The cards whose reveal began, by their place in the draw, in order.
  const std::vector<int>& Revealed() const { return m_revealed; }

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  Task LoadCards(std::vector<std::string> packs);
  Task LoadVoice(Shared<CardVoiceDataContainer> voice);

  Ref<GachaAnimationManager> m_showTemplate;
  Ref<GachaTermPickUpContent> m_termTemplate;
  Ref<GachaTermPickUpContent> m_termPage;
  Ref<GachaAnimationManager> m_show;
  int m_ended = 0;
  int m_shown = 0;
  int m_voicesPlayed = 0;
  int m_voicesLoaded = 0;
  std::vector<int> m_revealed;
  GachaAnimState m_lastState = GachaAnimState::STOP;
};

}  // namespace tunora::journey
