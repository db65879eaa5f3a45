#pragma once

#include "scenes/view/view_event.h"
#include "screens/home/settings/home_setting_popup.h"

namespace engine {
class RawImage;
class Text;
}  // namespace engine

namespace tunora {

class BgImageMasterDTO;
class BgThumbnail;
class HomeDTO;

/// Shows one background in full, and plays its music, before the player decides on it.
class HomeBgSelectDetail : public HomeSettingPopup {
  COMPONENT(HomeBgSelectDetail, HomeSettingPopup);

 public:
  static constexpr ViewEvent<> CHANGE_EVENT{"BgChange"};

  /// Bind the callback.
  void Open(Action<> cancelCallBack);
  void SetData(Shared<BgImageMasterDTO> background);
  void Close();
  void onDetail();

 private:
  Task LoadPicture();

  Ref<Text> m_TitleName;
  Ref<RawImage> m_BgTexture;
  Ref<GameObject> m_bgmInfo;
  Ref<GameObject> m_screenEffectInfo;
  Action<> m_cancelCallBack;
  Shared<BgImageMasterDTO> m_bgImage;
};

/// The grid of the backgrounds that the player may use. Only the thumbnails in view hold their pictures.
class HomeBgSelect : public HomeSettingPopup {
  COMPONENT(HomeBgSelect, HomeSettingPopup);

 public:
  void SetData(const Shared<HomeDTO>& home);
  void RemoveData();
  /// None until the list has been shown or told of one.
  const Shared<BgImageMasterDTO>& SelectBgImage() const { return m_SelectBgImage; }
  void SetSelectBgImage(const std::string& code);

  void Close() { CloseThen(); }
  void onCancel();
  void onLoadUpdate();

 private:
  void BuildList(const HomeDTO& home);
  /// Returns the thumbnail that has it now.
  Ref<GameObject> FrameSelection();
  void PushBg(const Ref<BgThumbnail>& thumbnail);
  void OpenPreview();
  /// The thumbnail's mark goes once the server has taken it; the preview opens then.
  Task MarkSeenAndOpen(Ref<BgThumbnail> thumbnail);
  void RestoreSelected();

  Ref<HomeBgSelectDetail> m_HomeBgSelectDetail;
  Ref<Text> m_Number;
  Ref<GameObject> m_SelectFrame;
  Ref<ScrollView> m_ScrollRect;
  Vec2 m_ThumbnailSize{170, 100};

  Shared<BgImageMasterDTO> m_SelectBgImage;
  /// The selection when the list opened, to which a cancel returns.
  Shared<BgImageMasterDTO> m_NowSelectBgImage;
  std::vector<Ref<BgThumbnail>> m_ThumbnailList;
};

}  // namespace tunora
