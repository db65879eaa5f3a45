#include "screens/player/profile/profile_bg.h"

#include "engine/animation/tweens.h"
#include "engine/graphics/raw_image.h"
#include "records/card/card_master_dto.h"

namespace tunora {

DESCRIBE(ProfileBg) { REQUIRED_FIELDS(m_BgImage); }

void ProfileBg::Setup(const Shared<CardMasterDTO>& card, bool isAwake, Action<> callback) {
  m_IsLoading = true;
  const std::string picture = isAwake ? card->FullTextureAwakeName() : card->FullTextureNormalName();
  LoadAssetAsync<Texture>(picture, [this, callback = std::move(callback)](const Shared<Texture>& texture) {
    if (!texture) {
      m_IsLoading = false;
      return;
    }
    m_BgImage->SetTexture(texture);
    m_BgImage->SetActive(true);
    FadeIn(Bind(this, [this, callback] {
      m_IsLoading = false;
      if (callback) callback();
    }));
  });
}

Task ProfileBg::SetupSync(Shared<CardMasterDTO> card, bool isAwake) {
  Setup(card, isAwake);
  while (m_IsLoading) co_await NextFrame{};
}

void ProfileBg::FadeIn(Action<> callback) { Fade(0, 1, std::move(callback)); }

void ProfileBg::FadeOut(Action<> callback) { Fade(1, 0, std::move(callback)); }

void ProfileBg::Fade(float from, float to, Action<> callback) {
  Tweens::KillAll(m_BgImage);
  m_BgImage->SetColor(Color(1, 1, 1, from));
  Tweens::Fade(m_BgImage, to, FADE_DURATION).OnComplete(std::move(callback));
}

}  // namespace tunora
