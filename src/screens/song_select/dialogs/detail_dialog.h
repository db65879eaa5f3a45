#pragma once

#include "scenes/dialog/base_dialog.h"

namespace engine {
class Image;
class ScrollView;
class Text;
}  // namespace engine

namespace tunora {

class MusicDTO;
class MusicProfileMasterDTO;

/// A song's jacket, credits and description. Its jacket pack must be open.
class DetailDialog : public BaseDialog {
  COMPONENT(DetailDialog, BaseDialog);

 public:
  void Open(const MusicDTO& music);
  /// With no binder, the jacket comes from the scene's.
  void Open(const MusicProfileMasterDTO& profile, const Shared<IAssetsBinder>& binder = nullptr);

 private:
  Ref<Image> m_JacketImage;
  Ref<Text> m_TitleLabel, m_Composer, m_LyricsPerson, m_Description;
  Ref<ScrollView> m_scrollRect;
};

}  // namespace tunora
