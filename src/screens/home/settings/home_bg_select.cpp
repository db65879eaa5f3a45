/*
 * Lets the player choose a home background from a scrolling list of thumbnails and preview it
 * before confirming. A tap frames the thumbnail, removes its new mark if it has one and opens the
 * preview, which loads the full picture and announces the background's music. m_SelectBgImage is
 * the background framed now and m_NowSelectBgImage the one to go back to, so cancelling the list
 * or the preview copies the second into the first. Confirming changes neither; it is announced
 * with view events.
 */
#include "screens/home/settings/home_bg_select.h"

#include "engine/graphics/raw_image.h"
#include "engine/graphics/texture.h"
#include "engine/text/text.h"
#include "engine/widgets/scroll_view.h"
#include "foundation/utils/utils.h"
#include "proxies/collection/collection_proxy.h"
#include "proxies/user/user_proxy.h"
#include "records/home/home_dto.h"
#include "records/item/bg_image_master_dto.h"
#include "scenes/icons/ui_icon_builder.h"
#include "screens/home/settings/home_setting.h"
#include "server/master/master_proxy.h"
#include "server/vo/character_vo.h"

namespace tunora {

DESCRIBE(HomeBgSelectDetail) {
  REQUIRED_FIELDS(m_TitleName, m_BgTexture, m_bgmInfo, m_screenEffectInfo);
  ACTIONS(Close, onDetail);
}

// Call before SetData. It hides the picture, which LoadPicture shows again once the new one is
// there, so the previous background does not flash up.
void HomeBgSelectDetail::Open(Action<> cancelCallBack) {
  m_cancelCallBack = std::move(cancelCallBack);
  m_BgTexture->SetActive(false);
  Super::Open();
}

void HomeBgSelectDetail::SetData(Shared<BgImageMasterDTO> background) {
  m_bgImage = std::move(background);
  // Sent whatever HasBgm says; that flag only decides whether the music label shows.
  DispatchViewEvent(HomeSetting::ChangeBgmEvent, m_bgImage->BgmFileName());
  m_TitleName->SetText(m_bgImage->Name());
  m_bgmInfo->SetActive(m_bgImage->HasBgm());
  m_screenEffectInfo->SetActive(m_bgImage->HasScreenEffect());
  StartTask(LoadPicture());
}

Task HomeBgSelectDetail::LoadPicture() {
  m_BgTexture->SetTexture(nullptr);
  LoadingViewHold loading = HoldLoadingView();
  // The pack must be loaded before LoadAsset below can take the texture from it.
  co_await RequestPreload({m_bgImage->AssetBundlelName()});
  loading.Release();
  m_BgTexture->SetTexture(AssetsBinder()->LoadAsset<Texture>(m_bgImage->TextureName()));
  m_BgTexture->SetActive(true);
}

void HomeBgSelectDetail::Close() {
  PlaySe(SE::COM_CANCEL);
  CloseThen();
  // Runs as soon as closing has been started, whereas onDetail sends its events from the callback
  // of CloseThen.
  Utils::Call(m_cancelCallBack);
}

void HomeBgSelectDetail::onDetail() {
  PlaySe(SE::COM_OK);
  CloseThen(Bind(this, [this] {
    DispatchViewEvent(CHANGE_EVENT);
    DispatchViewEvent(HomeSetting::UpdateBgmCodeEvent, m_bgImage->BgmFileName());
  }));
}

DESCRIBE(HomeBgSelect) {
  REQUIRED_FIELDS(m_HomeBgSelectDetail, m_Number, m_SelectFrame, m_ScrollRect);
  ACTIONS(onCancel, onLoadUpdate);
}

// Call before SetData to preselect a background. If the code has no master record the selection is
// null, and SetData falls back to the home screen's own background.
void HomeBgSelect::SetSelectBgImage(const std::string& code) {
  m_SelectBgImage = GetProxy<MasterProxy>().FindMaster<BgImageMasterDTO>(code);
}

void HomeBgSelect::SetData(const Shared<HomeDTO>& home) {
  // The thumbnails are built once and reused until RemoveData empties the list.
  if (m_ThumbnailList.empty()) BuildList(*home);
  if (!m_SelectBgImage) m_SelectBgImage = home->BgImage();
  m_NowSelectBgImage = m_SelectBgImage;
  ScrollTo(*m_ScrollRect, FrameSelection());
  // Must follow the scrolling, since the scroll position decides which thumbnails get a texture.
  onLoadUpdate();
}

void HomeBgSelect::BuildList(const HomeDTO& home) {
  m_Number->SetText(std::to_string(home.BgImageCount()));
  for (const Shared<BgImageVO>& entry : home.BgList()) {
    const auto background = GetProxy<MasterProxy>().FindMaster<BgImageMasterDTO>(entry->code);
    // An entry whose code has no master record gets no thumbnail.
    if (!background) continue;
    const Ref<BgThumbnail> thumbnail = IconBuilder()->CreateBgThumbnail(
        m_ScrollRect->Content()->GetObject(), background, true, entry->is_new != 0, false, m_ThumbnailSize);
    thumbnail->SetOnClick(Bind(this, [this, thumbnail] { PushBg(thumbnail); }));
    m_ThumbnailList.push_back(thumbnail);
  }
}

void HomeBgSelect::RemoveData() {
  // The frame is taken off its thumbnail before the thumbnails are destroyed. Clearing the list
  // afterwards makes the next SetData build it anew.
  PutMark(m_SelectFrame, nullptr);
  m_ScrollRect->Content()->Owner().DestroyChildren();
  m_ThumbnailList.clear();
}

// Needs a selection that is not null. If the selected background has no thumbnail, the result is
// null and the frame is put on none.
Ref<GameObject> HomeBgSelect::FrameSelection() {
  const auto found = std::ranges::find(m_ThumbnailList, m_SelectBgImage->Code(),
                                       [](const auto& thumbnail) { return thumbnail->BgImage()->Code(); });
  const Ref<GameObject> selected = found == m_ThumbnailList.end() ? nullptr : (*found)->GetObject();
  PutMark(m_SelectFrame, selected);
  return selected;
}

void HomeBgSelect::onLoadUpdate() {
  const float viewHeight = m_ScrollRect->Viewport().Size().y;
  const float scrolled = m_ScrollRect->Content()->AnchoredPosition().y;
  for (const Ref<BgThumbnail>& thumbnail : m_ThumbnailList) {
    const Transform& cell = thumbnail->GetTransform();
    // Positions grow upwards, so cells have negative ones. A cell at -900 with the content
    // scrolled by 600 lies 300 below the view's top.
    const float belowTop = -(cell.AnchoredPosition().y + scrolled);
    // One cell height of margin on both sides loads pictures shortly before they appear. With
    // cells of 200 and a view of 1000, the range is -200 to 1200.
    const bool isInView = belowTop >= -cell.Size().y && belowTop <= viewHeight + cell.Size().y;
    // Runs for every thumbnail on each update, so both calls are repeated on cells whose state has
    // not changed.
    isInView ? thumbnail->LoadTexture() : thumbnail->DeleteTexture();
  }
}

void HomeBgSelect::PushBg(const Ref<BgThumbnail>& thumbnail) {
  PlaySe(SE::COM_OK_S);
  m_SelectBgImage = thumbnail->BgImage();
  FrameSelection();
  PlaySe(SE::COM_OK);
  if (!thumbnail->IsNew()) return OpenPreview();
  StartTask(MarkSeenAndOpen(thumbnail));
}

Task HomeBgSelect::MarkSeenAndOpen(Ref<BgThumbnail> thumbnail) {
  // If the request fails, the mark stays and the preview does not open.
  if (!co_await GetProxy<CollectionProxy>().RequestRemoveNewMark(
          RemoveNewMarkDTO::Category::BgImageMaster, m_SelectBgImage->Code(), GetProxy<UserProxy>().LoginInfo())) {
    co_return;
  }
  // RemoveData may have destroyed the thumbnail while the request was running.
  if (thumbnail) thumbnail->NewDispOFF();
  OpenPreview();
}

void HomeBgSelect::OpenPreview() {
  m_HomeBgSelectDetail->Open(Bind(this, &HomeBgSelect::RestoreSelected));
  m_HomeBgSelectDetail->SetData(m_SelectBgImage);
}

// Passed to the preview as its cancel callback: the frame returns to the earlier background, and
// the event asks for the earlier music.
void HomeBgSelect::RestoreSelected() {
  m_SelectBgImage = m_NowSelectBgImage;
  FrameSelection();
  DispatchViewEvent(HomeSetting::RestoreBgmEvent);
}

void HomeBgSelect::onCancel() {
  PlaySe(SE::COM_CANCEL);
  // Without this the next SetData would take the abandoned choice for the current background.
  m_SelectBgImage = m_NowSelectBgImage;
  FrameSelection();
  Close();
}

}  // namespace tunora
