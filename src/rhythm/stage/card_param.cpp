/*
 * Gathers and holds what one card shows and says in a play: pictures, voice cues and up to three
 * figures. Setup comes first; it stores the settings, lists the needed files and prepares the
 * motion data. Load then takes the pictures out and builds the figures from that data. The display
 * settings and the card's role decide how much is loaded, so pictures may be unset and figures
 * missing.
 */
#include "rhythm/stage/card_param.h"

#include "engine/graphics/sprite.h"
#include "presentation/audio/sound_names.h"
#include "records/card/card_dto.h"
#include "records/character/character_master_dto.h"
#include "records/costume/costume_master_dto.h"
#include "records/skill/skill_master_dto.h"
#include "records/system/voice_master_dto.h"
#include "rhythm/play/musical_param.h"
#include "rhythm/stage/musical_chibi_chara_wrapper.h"
#include "scenes/in_game/base_system.h"

namespace tunora {
namespace {

constexpr char BASE_ANIMATOR[] = "Musical";

// Both the voice and its master may be missing; the caller then gets a fixed fallback and not a
// null access.
std::string CueOf(const Shared<CardVoiceMasterDTO>& voice) {
  return voice && voice->VoiceMaster() ? voice->VoiceMaster()->FileName() : "";
}

// A motion brings up to two props; one without a parent to hang from is left out.
ChibiCharaBase::ChibiCharaAnimationData AnimationOf(const MotionData& motion) {
  std::vector<ChibiCharaBase::ChibiCharaAttachData> props;
  if (!motion.AssetParent1.empty()) props.emplace_back(motion.AssetParent1, motion.AssetCode1);
  if (!motion.AssetParent2.empty()) props.emplace_back(motion.AssetParent2, motion.AssetCode2);
  return ChibiCharaBase::ChibiCharaAnimationData(motion.MotionCode, std::move(props));
}

}  // namespace

// This and the getters below prefer the owned card. Without one they use the master's normal
// variant, so CardMasterDto has to be set in any case.
std::string CardParam::iSettings::AssetBundleName() const {
  return CardDto ? CardDto->AssetBundleName() : CardMasterDto->AssetBundleNormalName();
}

std::string CardParam::iSettings::FaceTextureName() const {
  return CardDto ? CardDto->FaceTextureName() : CardMasterDto->FaceTextureNormalName();
}

std::string CardParam::iSettings::MiddleTextureName() const {
  return CardDto ? CardDto->MiddleTextureName() : CardMasterDto->MiddleTextureNormalName();
}

std::string CardParam::iSettings::SkillTextureName() const {
  return CardDto ? CardDto->SkillTextureName() : CardMasterDto->SkillTextureNormalName();
}

std::string CardParam::iSettings::SpCutinName() const {
  return CardDto ? CardDto->SpCutinName() : CardMasterDto->SpCutinNormalName();
}

Shared<SkillMasterDTO> CardParam::iSettings::SkillMaster() const {
  return CardDto ? CardDto->SkillMaster() : CardMasterDto->SkillMaster();
}

// A card known only by its master has no limit breaks.
int CardParam::iSettings::LimitBreak() const { return CardDto ? CardDto->LimitBreak() : 0; }

bool CardParam::IsPlayer() const { return m_settings.Key == MusicalParam::PLAYER; }

bool CardParam::IsEnemy() const { return m_settings.Key == MusicalParam::ENEMY; }

bool CardParam::HasValidSkill() const { return m_settings.SkillMaster() && m_settings.SkillMaster()->IsValid(); }

void CardParam::Setup(iSettings settings) {
  m_settings = std::move(settings);
  const GameSettingDTO& shown = m_settings.GameSettingDto;
  m_fileList = {m_settings.AssetBundleName(),
                m_settings.CardMasterDto->CharacterMaster()->CharacterCardAssetBundleName()};
  // The player's voice is needed even with skill effects switched off; other cards bring theirs
  // only with them.
  if (shown.ShouldShowSkillEffect() || IsPlayer()) m_fileList.push_back(Voice::GetCpkName(VoiceCode()));
  // LoadPictures repeats this condition for the simple picture. Change both together, or it would
  // ask for a picture whose bundle was not listed.
  if (!shown.ShouldShowNormalEffect() && m_settings.CostumeMasterDto) {
    m_fileList.push_back(m_settings.CostumeMasterDto->SimpleCharaAssetBundlelName());
  }
  // The player's figure is prepared even with normal effects off, because the Dialog figure is
  // built regardless of the settings.
  if (shown.ShouldShowNormalEffect() || IsPlayer()) SetUpFigure();
}

void CardParam::SetUpFigure() {
  const CharacterMasterDTO& character = *m_settings.CardMasterDto->CharacterMaster();
  // Without a master for the figure the container stays empty, and BuildFigure later builds
  // nothing.
  if (!character.ChibiCharaMaster()) return;
  m_motionTable = MotionTable(BaseSystem::SI()->DataMng()->GetMasterProxy(), character, m_settings.PlayerType,
                              m_settings.PlayerSSM);
  ChibiCharaManager::AnimationDatas animations;
  ChibiCharaManager::Names motions;
  // Animations and motion names are filled in one pass and so share their order. BuildFigure
  // depends on it: the first is Stay, the last a blow's own stance.
  for (const auto& [action, motion] : m_motionTable.Entries()) {
    animations.push_back(AnimationOf(motion));
    motions.push_back(motion.MotionCode);
  }
  const Shared<CostumeMasterDTO>& costume = m_settings.CostumeMasterDto;
  m_container = ChibiCharaManager::CheckChibiCharaAssetBundleDatas(
      {{character.ChibiCharaMaster(), costume ? costume->CostumeDetailMaster() : nullptr}}, animations);
  for (const auto& data : m_container.ChibiCharaDatas()) {
    m_container.SetChibiCharaMotionList(data.chibiCharaCode, motions);
  }
  std::ranges::copy(m_container.TargetAssetBundleNames(), std::back_inserter(m_fileList));
}

// With all effects on, a player with a valid skill gets three figures, an enemy gets Normal and
// Special, and other cards get Normal alone. With normal and special effects off, only the
// player's Dialog figure is left.
Task CardParam::Load() {
  co_await LoadPictures();
  const GameSettingDTO& shown = m_settings.GameSettingDto;
  if (shown.ShouldShowNormalEffect()) co_await BuildFigure(ChibiCharaType::Normal);
  if (shown.ShouldShowSpecialEffect() && (IsEnemy() || (IsPlayer() && HasValidSkill()))) {
    co_await BuildFigure(ChibiCharaType::Special);
  }
  if (IsPlayer()) co_await BuildFigure(ChibiCharaType::Dialog);
}

// Needs a costume, which it does not check; LoadPictures calls it only when there is one.
std::string CardParam::SimpleCharaName() const {
  const CostumeMasterDTO& costume = *m_settings.CostumeMasterDto;
  if (IsPlayer()) return costume.SimpleCharaTextureNameP();
  return IsEnemy() ? costume.SimpleCharaTextureNameE() : costume.SimpleCharaTextureNameS();
}

Task CardParam::LoadPictures() {
  const GameSettingDTO& shown = m_settings.GameSettingDto;
  const bool isSimple = !shown.ShouldShowNormalEffect() && m_settings.CostumeMasterDto;
  const bool hasSkillPicture = shown.ShouldShowSkillEffect() && HasValidSkill();
  // The cut-in needs everything the skill picture needs, and also the player's card and a rarity
  // of SR or higher.
  const bool hasCutIn =
      hasSkillPicture && IsPlayer() && m_settings.CardMasterDto->Rarity() >= CardMasterDTO::RarityEnum::SR;
  const std::string namePlate = m_settings.CardMasterDto->CharacterMaster()->CharacterCardNameTextureName();

  ResourceMng::Paths paths{m_settings.FaceTextureName(), m_settings.MiddleTextureName(), namePlate};
  if (isSimple) paths.push_back(SimpleCharaName());
  if (hasSkillPicture) paths.push_back(m_settings.SkillTextureName());
  if (hasCutIn) paths.push_back(m_settings.SpCutinName());
  const Ref<ResourceMng> resources = BaseSystem::SI()->ResourceMng();
  // All paths are unpacked in one go before the first asset is fetched. The flags that added a
  // path also guard its fetch below, so a picture that was not asked for stays unset.
  co_await resources->UnpackCo(paths);

  m_iconImage = resources->GetAsset<Texture>(m_settings.FaceTextureName());
  m_cardImage = resources->GetAsset<Texture>(m_settings.MiddleTextureName());
  m_nameImage = resources->GetAsset<Texture>(namePlate);
  if (isSimple) m_simpleCharaSprite = resources->GetAsset<Sprite>(SimpleCharaName());
  if (hasSkillPicture) m_skillImage = resources->GetAsset<Sprite>(m_settings.SkillTextureName());
  if (hasCutIn) m_spCutinImage = resources->GetAsset<Sprite>(m_settings.SpCutinName());
}

Task CardParam::BuildFigure(ChibiCharaType type) {
  // Covers cards without a costume and cards for which no figure was prepared, such as an enemy's
  // with normal effects off.
  if (!m_settings.CostumeMasterDto || m_container.ChibiCharaDatas().empty()) co_return;
  // The build data has the costume already.
  ChibiCharaManager::ChibiCharaData data = m_container.ChibiCharaDatas().front();
  ChibiCharaManager::AnimationDatas animations = m_container.ChibiCharaAnimations();
  // A blow may bring a stance of its own, which then takes the place of Stay.
  if (type == ChibiCharaType::Special && data.animationClips.back() != MotionTable::NO_MOTION) {
    // The clips and animations are copies, so the change stays with the Special figure and the
    // Dialog figure built after it still has Stay. Both lists change together to keep their order
    // the same: Stay, A, B becomes B, A, B.
    data.animationClips.front() = data.animationClips.back();
    animations.front() = animations.back();
  }

  const Ref<InGameSceneBase> scene = BaseSystem::SI()->SceneBase();
  const auto built = co_await scene->Owner().GetOrAddComponent<ChibiCharaManager>()->RequestChibiCharaBaseOne(
      data, scene->AssetsBinder(), animations, BASE_ANIMATOR);
  // Either no answer or an empty one. The type is then missing from m_figures, and Figure returns
  // null for it.
  if (!built || !*built) co_return;
  const Ref<ChibiCharaBase>& figure = *built;
  // Figures start hidden, since they are built well before they are needed.
  figure->SetActive(false);
  figure->Owner().SetParent(scene->GetObject());
  figure->Owner().SetLayerRecursively(Layers::Index(type == ChibiCharaType::Dialog ? "GameDialog" : "Musical"));
  m_figures[type] = figure->Owner().AddComponent<MusicalChibiCharaWrapper>();
  m_figures[type]->SetMotionTable(m_motionTable);
}

Ref<MusicalChibiCharaWrapper> CardParam::Figure(ChibiCharaType type) const {
  const auto found = m_figures.find(type);
  return found != m_figures.end() ? found->second : nullptr;
}

void CardParam::SetFiguresMoving(bool isMoving) {
  // The Dialog figure is left out, so it keeps moving while those on the stage stand still.
  for (const ChibiCharaType type : {ChibiCharaType::Normal, ChibiCharaType::Special}) {
    if (!Figure(type)) continue;
    const Ref<ChibiCharaBase> figure = Figure(type)->GetComponent<ChibiCharaBase>();
    isMoving ? figure->ResumeAnimation() : figure->PauseAnimation();
  }
}

void CardParam::ShowTiredFigure(const Ref<GameObject>& parent) {
  const Ref<MusicalChibiCharaWrapper> figure = Figure(ChibiCharaType::Dialog);
  // Only the player's card builds this figure, so for other cards the call does nothing.
  if (!figure) return;
  figure->Setup(parent, 1);
  figure->ChangeMotion(AnimeType::Tired, 0, true);
}

std::string CardParam::VoiceCode() const { return m_settings.CardMasterDto->CharacterMaster()->VoiceCode(); }

std::string CardParam::GetVoiceCue(CardMasterDTO::PlayCategory category, int index) const {
  return CueOf(m_settings.CardMasterDto->GetCardVoiceMaster(category, index));
}

std::string CardParam::GetRandomVoiceCue(CardMasterDTO::PlayCategory category) const {
  return CueOf(m_settings.CardMasterDto->GetRandomCardVoiceMaster(category));
}

}  // namespace tunora
