#include "rhythm/stage/stage_figures.h"

#include "rhythm/play/musical.h"
#include "rhythm/stage/card_param.h"
#include "rhythm/stage/musical_chibi_chara_wrapper.h"
#include "rhythm/stage/musical_stage.h"
#include "rhythm/stage/musical_stage_event.h"
#include "rhythm/stage/stage_canvas.h"

namespace tunora::StageFigures {
namespace {

/// A court is laid out in the camera's units, and a special blow in those of the screen.
constexpr float COURT_SCALE = 0.003f;
constexpr char SHADOW[] = "ingame_shadow";

void AttachShadow(const Ref<GameObject>& figure) {
  if (figure->Find(SHADOW)) return;
  const Ref<GameObject> shadow = InstantiateInPlay(Musical::SI()->MusicalStage()->ShadowPrefab(), figure);
  shadow->SetName(SHADOW);
  shadow->SetAsFirstSibling();
}

}  // namespace

void AttachCharacters(const GameObject& scene, ChibiCharaType type, float startTime) {
  const MusicalParam& param = *Musical::SI()->Param();
  const Ref<MusicalStageEvent> receiver = scene.GetComponentInChildren<MusicalStageEvent>();
  // The blows of the rarest cards leave the ground.
  const bool hasShadows =
      type != ChibiCharaType::Special ||
      param.GetCardParam(MusicalParam::PLAYER)->Settings().CardMasterDto->Rarity() != CardMasterDTO::RarityEnum::SSR;

  for (const std::string& key : MusicalParam::GetTargetKeys(MusicalParam::TargetType::All)) {
    // By name: each side's anchor is named by its key, in whichever court or blow scene the song plays.
    const Ref<GameObject> anchor = scene.FindDeep(key);
    const Shared<CardParam> card = param.GetCardParam(key);
    const Ref<MusicalChibiCharaWrapper> figure = anchor && card ? card->Figure(type) : nullptr;
    if (!figure) continue;
    figure->Setup(anchor, type == ChibiCharaType::Normal ? COURT_SCALE : 1);
    if (!receiver) continue;
    receiver->AttachChibiChara(key, figure, startTime);
    if (hasShadows && (key == MusicalParam::PLAYER || key == MusicalParam::ENEMY)) AttachShadow(figure->GetObject());
  }
}

void ReleaseChibiChara(const GameObject& scene) {
  for (const auto& figure : scene.GetComponentsInChildren<MusicalChibiCharaWrapper>(Search::IncludeInactive)) {
    figure->ReleaseAttach();
  }
}

}  // namespace tunora::StageFigures
