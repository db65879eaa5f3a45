/*
 * Shows the numbers and icon of the card in training, and plays its awakening from the normal
 * picture to the awake one. TrainingCard is filled in full by Setup, while UpdateIcon and
 * UpdateCard refresh one part alone. TrainingEvolution loads both pictures, shows the animation,
 * reports after PLAY_SECONDS that it has played, and only then takes a tap as the end.
 */
#include "screens/cards/training/training_card.h"

#include "engine/graphics/raw_image.h"
#include "engine/graphics/texture.h"
#include "engine/text/text.h"
#include "foundation/async/answer.h"
#include "records/card/card_dto.h"
#include "records/card/card_master_dto.h"
#include "scenes/icons/scene_card_thumbnail.h"
#include "scenes/icons/ui_icon_builder.h"
#include "scenes/view/asset_answer.h"

namespace tunora {

DESCRIBE(TrainingCard) {
  REQUIRED_FIELDS(m_name, m_level, m_maxLevel, m_professionalPoint, m_limitBreak, m_parameterA, m_parameterB,
                  m_parameterC, m_tension, m_luck, m_icon, m_Balloon);
}

void TrainingCard::Setup(const Shared<CardDTO>& card, bool isShowBalloon, const Ref<UIIconBuilder>& iconBuilder) {
  m_Balloon->SetActive(isShowBalloon);
  UpdateIcon(card, iconBuilder);
  UpdateCard(*card);
}

void TrainingCard::UpdateIcon(const Shared<CardDTO>& card, const Ref<UIIconBuilder>& iconBuilder) {
  StartTask(UpdateIconCo(card, iconBuilder));
}

void TrainingCard::UpdateCard(const CardDTO& card) {
  const CardMasterDTO& master = *card.CardMaster();
  m_name->SetText(master.Title());
  m_level->SetText(std::to_string(card.Level()));
  m_maxLevel->SetText("/" + std::to_string(card.LevelCap()));
  m_professionalPoint->SetText(fmt::format("{}/{}", card.ProfessionalPoint(), master.ProfessionalPointMax()));
  m_limitBreak->SetText(fmt::format("{}/{}", card.LimitBreak(), master.LimitBreakMax()));
  m_parameterA->SetText(std::to_string(card.ParameterA()));
  m_parameterB->SetText(std::to_string(card.ParameterB()));
  m_parameterC->SetText(std::to_string(card.ParameterC()));
  m_tension->SetText(std::to_string(card.Tension()));
  m_luck->SetText(std::to_string(card.Luck()));
}

// The normal and the awake thumbnail have a slot each, and a filled slot is not built again. Once
// the card is awakened, the next call finds the awake slot empty and builds that thumbnail.
Task TrainingCard::UpdateIconCo(Shared<CardDTO> card, Ref<UIIconBuilder> iconBuilder) {
  const bool isAwake = card->IsAwakeIllust();
  Ref<SceneCardThumbnail>& thumbnail = isAwake ? m_cardAwake : m_cardNormal;
  if (thumbnail) co_return;
  const auto master = card->CardMaster();
  // A failed load leaves the slot empty, so a later UpdateIcon tries again.
  if (!co_await AssetAnswer<Texture>(*this,
                                     isAwake ? master->SmallTextureAwakeName() : master->SmallTextureNormalName()))
    co_return;
  thumbnail = iconBuilder->CreateCardThumbnailS2(m_icon, master, isAwake, card->LimitBreak(), {});
}

DESCRIBE(TrainingEvolution) {
  REQUIRED_FIELDS(m_trainingEvolution, m_beforeImage, m_afterEImage);
  ACTIONS(OnClick);
}

void TrainingEvolution::Setup(const Shared<CardDTO>& card, Action<> playedCallback, Action<> finishedCallback) {
  // The callbacks are stored and the animation is hidden before the task starts, since LoadImage
  // calls the first callback and shows the animation once the loads have finished.
  m_playedCallback = std::move(playedCallback);
  m_finishedCallback = std::move(finishedCallback);
  m_trainingEvolution->SetActive(false);
  StartTask(LoadImage(card));
}

Task TrainingEvolution::LoadImage(Shared<CardDTO> card) {
  const auto master = card->CardMaster();
  // Both answers are made before the first wait, so that the loads can overlap.
  const auto before = AssetAnswer<Texture>(*this, master->FullTextureNormalName());
  const auto after = AssetAnswer<Texture>(*this, master->FullTextureAwakeName());
  const auto normal = co_await before;
  const auto awake = co_await after;
  // A picture that did not load leaves its image as it was; the sequence goes on, so the played
  // callback still comes.
  if (normal) m_beforeImage->SetTexture(*normal);
  if (awake) m_afterEImage->SetTexture(*awake);
  m_trainingEvolution->SetActive(true);
  co_await Seconds{PLAY_SECONDS};
  if (m_playedCallback) m_playedCallback();
  m_isPlayEnd = true;
}

void TrainingEvolution::OnClick() {
  // Taps are ignored until LoadImage sets the flag, which happens after the played callback has
  // returned.
  if (!m_isPlayEnd) return;
  PlaySe(SE::COM_OK);
  if (m_finishedCallback) m_finishedCallback();
}

}  // namespace tunora
