/*
 * Loads a card's full picture, normal or awakened, and fades it in as the background. Setup starts
 * this as its own task with a callback, while SetupSync returns the task for the caller to await.
 * m_IsLoading is set until the fade ends or the load fails.
 */
#include "screens/player/profile/profile_bg.h"

#include "engine/animation/tweens.h"
#include "engine/graphics/raw_image.h"
#include "foundation/utils/utils.h"
#include "records/card/card_master_dto.h"
#include "scenes/view/asset_answer.h"

namespace tunora {

DESCRIBE(ProfileBg) { REQUIRED_FIELDS(m_BgImage); }

void ProfileBg::Setup(const Shared<CardMasterDTO>& card, bool isAwake, Action<> callback) {
  StartTask(Show(card, isAwake, std::move(callback)));
}

Task ProfileBg::SetupSync(Shared<CardMasterDTO> card, bool isAwake) { return Show(std::move(card), isAwake, {}); }

Task ProfileBg::Show(Shared<CardMasterDTO> card, bool isAwake, Action<> shown) {
  m_IsLoading = true;
  const std::string picture = isAwake ? card->FullTextureAwakeName() : card->FullTextureNormalName();
  const auto texture = co_await AssetAnswer<Texture>(*this, picture);
  // On failure the old picture stays and the callback is not called.
  if (!texture || !*texture) {
    m_IsLoading = false;
    co_return;
  }
  m_BgImage->SetTexture(*texture);
  m_BgImage->SetActive(true);
  co_await Fade(0, 1);
  m_IsLoading = false;
  Utils::Call(shown);
}

void ProfileBg::FadeIn(Action<> callback) { Fade(0, 1).OnComplete(std::move(callback)); }

void ProfileBg::FadeOut(Action<> callback) { Fade(1, 0).OnComplete(std::move(callback)); }

Tween ProfileBg::Fade(float from, float to) {
  // Ends any running fade first, so two tweens don't both drive the alpha.
  Tweens::KillAll(m_BgImage);
  m_BgImage->SetColor(Color(1, 1, 1, from));
  return Tweens::Fade(m_BgImage, to, FADE_DURATION);
}

}  // namespace tunora
