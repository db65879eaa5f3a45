#pragma once

#include "scenes/dialog/base_dialog.h"

namespace engine {
class Image;
class ScrollView;
class Sprite;
class Text;
}  // namespace engine

namespace tunora {

class CardDTO;
class UIIconBuilder;

/// One card and its bonus in the encounter event.
class EncounterSpInfoContent : public BaseView {
  COMPONENT(EncounterSpInfoContent, BaseView);

 public:
  void Setup(const CardDTO& card, int64_t serverTime, UIIconBuilder& builder);

 private:
  Ref<GameObject> m_cardIconFrame;
  Ref<Text> m_cardName;
  Ref<Text> m_limitBleakValue;
  Ref<Text> m_spValue;
  Ref<Text> m_awakeBonusInfo;
};

/// Lists the cards that carry an encounter bonus, and its total: encounter_sp_dialog.layout.yaml. It destroys itself
/// when it is closed.
class EncounterSpDialog : public BaseDialog {
  COMPONENT(EncounterSpDialog, BaseDialog);

 public:
  /// The cards' packs must be loaded.
  void Open(std::vector<Shared<CardDTO>> cards, int64_t serverTime, Ref<UIIconBuilder> builder);

 private:
  Task CreateRows(std::vector<Shared<CardDTO>> cards, int64_t serverTime, Ref<UIIconBuilder> builder);

  Ref<ScrollView> m_scrollRect;
  Ref<EncounterSpInfoContent> m_contentPrefab;
  Ref<Text> m_spTotalValue;
  Ref<GameObject> m_noSpInfo;
};

/// Tells which feel of song gets the contact's score-up: encounter_score_up_info.layout.yaml.
class EncounterScoreUpInfo : public BaseView {
  COMPONENT(EncounterScoreUpInfo, BaseView);

 public:
  /// A value of MusicFeelTypes. One without a picture hides the view.
  void Setup(int feelType);

 private:
  Ref<Image> m_Image;
  std::vector<Shared<Sprite>> m_Sprites;
};

}  // namespace tunora
