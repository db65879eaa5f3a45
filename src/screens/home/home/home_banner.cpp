/*
 * Shows one banner's picture and answers a tap on it. SetData keeps the record and loads the
 * picture, and onClick later reads the link from that record, so SetData has to come first. Scene
 * and notice links leave as view events that carry the record, while a web link is opened from
 * here after a yes.
 */
#include "screens/home/home/home_banner.h"

#include "engine/graphics/raw_image.h"
#include "engine/graphics/texture.h"
#include "foundation/localization/localization_manager.h"
#include "proxies/home/home_proxy.h"
#include "records/home/banner_dto.h"
#include "scenes/dialog/dialog_builder.h"
#include "scenes/view/banner_events.h"
#include "scenes/web_view/outside_page.h"

namespace tunora {

using LocalizationManager::GetText;

DESCRIBE(HomeBanner) {
  REQUIRED_FIELDS(m_BannerTex);
  ACTIONS(onClick);
}

void HomeBanner::SetData(Shared<BannerDTO> banner) {
  m_BannerDTO = std::move(banner);
  m_BannerTex->SetTexture(AssetsBinder()->LoadAsset<Texture>(TextureFileName()));
}

std::string HomeBanner::TextureFileName() const { return m_BannerDTO->HomeFileName(); }

void HomeBanner::onClick() {
  const BannerDTO::Types type = m_BannerDTO->LinkType();
  if (type == BannerDTO::Types::NOT) return;
  // The period is checked at the tap, because a banner can stay on the screen past its end.
  if (!GetProxy<HomeProxy>().IsDuringPeriod(*m_BannerDTO)) {
    DialogBuilder::OpenOkDialog(GetText("common/banner_title"),
                                GetText("common/banner_description", m_BannerDTO->PeriodText()));
    return;
  }
  if (type == BannerDTO::Types::SCENE) {
    DispatchViewEvent(BannerEvent::JumpScene, m_BannerDTO);
  } else if (type == BannerDTO::Types::Notice) {
    DispatchViewEvent(BannerEvent::DispNotice, m_BannerDTO);
  } else if (type == BannerDTO::Types::URL) {
    DialogBuilder::OpenNoTitleYesNoDialog(GetText("home_banner/web_description"),
                                          [url = m_BannerDTO->LinkTarget()] { OpenOutsidePage(url); });
  }
  PlaySe(SE::COM_OK);
}

}  // namespace tunora
