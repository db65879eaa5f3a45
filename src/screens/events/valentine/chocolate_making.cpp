/*
 * Shows the chocolate of the valentine detail and the animation of a higher grade.
 * ChocolateMaking::Setup must run first: it sets the pictures and prepares the particles that
 * PlayMaikingEffect and StopMaikingEffect use. ChocolateGradeup is separate and makes its picture
 * anew at each Play. Counts and grades serve as indexes into configured lists and are brought into
 * range before use.
 */
#include "screens/events/valentine/chocolate_making.h"

#include "engine/animation/animator.h"
#include "engine/format/format.h"
#include "engine/graphics/image.h"
#include "engine/graphics/particle_system.h"
#include "engine/graphics/sprite.h"
#include "records/character/character_master_dto.h"
#include "records/event/event_master_dto.h"

namespace tunora {

DESCRIBE(ChocolateMaking) {
  REQUIRED_FIELDS(m_DayImage, m_ChocolateImage, m_CharacterImage, m_EffectParent, m_MaikingEffectPrefab);
  FIELDS(m_DayImages, m_ChocolateGradeImages, m_PointUpSECode);
}

DESCRIBE(ChocolateGradeup) {
  REQUIRED_FIELDS(m_Canvas, m_GradeupPrefab);
  FIELDS(m_AnimationNames);
}

// For the code "c01" this gives "contents/chibichara/valentine2019/c01.orvex3d".
std::string EventValentineChibiCharaAsset::ChibiCharaAssetBundleName(const std::string& characterMasterCode) {
  return std::string(ChibiCharaAssetPath) + "/" + characterMasterCode + ".orvex3d";
}

// The code names both the folder and the picture: "c01" gives
// "contents/chibichara/valentine2019/c01/c01.png".
std::string EventValentineChibiCharaAsset::GetChibiCharaTextureName(const std::string& characterMasterCode) {
  return Format("{0}/{1}/{1}.png", ChibiCharaAssetPath, characterMasterCode);
}

// ---- The chocolate

void ChocolateMaking::Setup(int remainDays, int chocolateGrade, const CharacterMasterDTO& characterMaster,
                            const EventMasterDTO& eventMaster) {
  UpdateRemainDays(remainDays);
  UpdateChocolateGrade(chocolateGrade, eventMaster);
  const Ref<GameObject> effect = Clone(m_MaikingEffectPrefab, m_EffectParent);
  // The particles stay inactive until PlayMaikingEffect. If the clone has nothing at this path,
  // m_Particle is not set and playing and stopping do nothing.
  if (const Ref<GameObject> particles = effect->Find(EFFECT_PATH)) {
    m_Particle = particles->GetComponent<ParticleSystem>();
    particles->SetActive(false);
  }
  LoadAssetAsync<Sprite>(EventValentineChibiCharaAsset::GetChibiCharaTextureName(characterMaster.Code()),
                         [this](Shared<Sprite> sprite) {
                           m_CharacterImage->SetSprite(sprite);
                           // Without a sprite the image is switched off rather than drawn empty.
                           m_CharacterImage->SetEnabled(static_cast<bool>(sprite));
                         });
}

void ChocolateMaking::UpdateRemainDays(int remainDays) {
  // Hidden first, so the early return leaves no old day on show: with 3 pictures, 0 to 2 are shown
  // and 3 stays hidden.
  m_DayImage->GetObject()->SetActive(false);
  const size_t day = static_cast<size_t>(std::max(remainDays, 0));
  if (day >= m_DayImages.size()) return;
  m_DayImage->SetSprite(m_DayImages[day]);
  m_DayImage->GetObject()->SetActive(true);
}

void ChocolateMaking::UpdateChocolateGrade(int grade, const EventMasterDTO& eventMaster) {
  // This must come before the index is worked out, as size() - 1 on an empty list would wrap round
  // to a huge number.
  if (m_ChocolateGradeImages.empty()) return m_ChocolateImage->GetObject()->SetActive(false);
  // With 4 entries, grade 7 gives index 3 and grade -2 gives index 0.
  const size_t index = std::min(static_cast<size_t>(std::max(grade, 0)), m_ChocolateGradeImages.size() - 1);
  const std::string& number = m_ChocolateGradeImages[index];
  if (number.empty()) {
    m_ChocolateImage->SetSprite(nullptr);
    m_ChocolateImage->GetObject()->SetActive(false);
    return;
  }
  LoadAssetAsync<Sprite>(eventMaster.GetChocoGradeTextureName(number), [this](Shared<Sprite> sprite) {
    m_ChocolateImage->SetSprite(sprite);
    // The native size is taken from the sprite, so the sprite has to be set first.
    m_ChocolateImage->SetNativeSize();
    m_ChocolateImage->GetObject()->SetActive(true);
  });
}

void ChocolateMaking::PlayMaikingEffect() {
  if (!m_Particle) return;
  // Setup left the particles inactive, so they are activated before the restart.
  m_Particle->GetObject()->SetActive(true);
  m_Particle->Restart();
  if (!m_PointUpSECode.empty()) PlaySe(m_PointUpSECode);
}

void ChocolateMaking::StopMaikingEffect() {
  if (m_Particle) m_Particle->Stop();
}

// ---- A grade up

Task ChocolateGradeup::Play(int grade) {
  // Removes the chocolate that an earlier Play left on the canvas.
  m_Canvas->DestroyChildren();
  const Ref<GameObject> instance = Clone(m_GradeupPrefab, m_Canvas);
  instance->SetLayerRecursively(Layers::Index("Transition"));
  instance->SetActive(true);
  const Ref<GameObject> animated = instance->Find("Animation");
  // A null animator skips the wait below, so the view hides at once.
  m_Animator = animated ? animated->GetComponent<Animator>() : nullptr;
  if (m_Animator && !m_AnimationNames.empty()) {
    const size_t index = std::min(static_cast<size_t>(std::max(grade, 0)), m_AnimationNames.size() - 1);
    m_Animator->PlayFrom(m_AnimationNames[index], 0);
  }
  while (m_Animator && m_Animator->NormalizedTime() < 1) co_await NextFrame{};
  // The view switches itself off here, so a caller must activate it again before each Play.
  Owner().SetActive(false);
}

}  // namespace tunora
