/*
 * Reads a gacha's basic facts from the server's object and derives from them its kinds, its bundle
 * names and its picture paths. The getters do not cache anything, so they follow the held object.
 * Two questions, whether a character picture is needed and which text picture fits a layout, also
 * depend on which assets exist, so they take a binder.
 */
#pragma once

#include <string>

#include "server/master/master_finder.h"
#include "server/vo/gacha_vo.h"

namespace tunora {

class IAssetsBinder;

/// A gacha's texts, kinds, times and pictures.
class GachaInfoDTO {
 public:
  // Numbered from 1 because the server's numbers are cast straight to these kinds: 2 is
  // TERM_PICK_UP and 3 is TARGETING. A 0 is none of them, not even NORMAL.
  enum class PickUpTypes { NORMAL = 1, TERM_PICK_UP, TARGETING };
  enum class StepUpTypes { NORMAL = 1, STEP_UP };
  enum class ComebackTypes { NORMAL = 1, COMEBACK };

  static constexpr char COMMON_ASSET_BUNDLE_DIR_PATH[] = "contents/gacha/gacha_common";
  static constexpr char COMMON_ASSET_BUNDLE_NAME[] = "contents/gacha/gacha_common.orvex3d";
  static constexpr char TEXTURE_FILE_TYPE[] = ".png";

  // The object is read by every getter, so it must not be null.
  explicit GachaInfoDTO(Shared<GachaInfoVO> vo) : m_vo(std::move(vo)) {}

  const std::string& Code() const { return m_vo->code; }
  int GachaType() const { return m_vo->gacha_type; }
  const std::string& Name() const { return m_vo->name; }
  const std::string& description() const { return m_vo->description; }
  const std::string& EventShopTargetCode() const { return m_vo->event_shop_target_code; }
  int viewPriority() const { return m_vo->view_priority; }
  int announcementID() const { return m_vo->announcement_id; }
  int64_t openAt() const { return m_vo->open_at; }
  int64_t closeAt() const { return m_vo->close_at; }
  int64_t startAt() const { return m_vo->start_at; }
  int64_t endAt() const { return m_vo->end_at; }
  /// The number in the code. Later gachas have larger ones.
  std::string TrimmedCode() const;
  int IntID() const;
  PickUpTypes PickUpType() const { return static_cast<PickUpTypes>(m_vo->pick_up_type); }
  StepUpTypes StepUpType() const { return static_cast<StepUpTypes>(m_vo->step_up_type); }
  ComebackTypes ComebackType() const { return static_cast<ComebackTypes>(m_vo->comeback_type); }
  bool isViewLimitTime() const { return m_vo->is_view_limit_time == 1; }
  bool IsViewCardInfoButton() const { return m_vo->is_card_info_button == 1; }
  // Depends on there being a target code, whereas the card info button has a flag of its own.
  bool IsViewEventShopButton() const { return !m_vo->event_shop_target_code.empty(); }

  const std::string& FileName() const { return m_vo->file_name; }
  const std::string& FileNameLogo() const { return m_vo->file_name_logo; }
  const std::string& FileNameCharacter() const { return m_vo->file_name_chara; }
  const std::string& FileNameBG() const { return m_vo->file_name_bg; }
  const std::string& FileNameText() const { return m_vo->file_name_text; }
  // Without a file name there is no own pack, and AssetBundleDirPath() would end in a bare
  // "gacha_", so ask this before loading.
  bool NeedLoadAssetBundle() const { return !FileName().empty(); }
  // File name "0125" gives contents/gacha/gacha_0125, to which AssetBundleName() adds its ending.
  std::string AssetBundleDirPath() const { return "contents/gacha/gacha_" + FileName(); }
  std::string AssetBundleName() const { return AssetBundleDirPath() + ".orvex3d"; }

  // A picture is the shared one that the gacha names, or else that of its own pack.
  std::string LogoTextureName() const;
  // Empty when the gacha neither names a character nor has its own pack. The logo and background
  // getters have no such empty case.
  std::string CharaTextureName() const;
  std::string BGTextureName() const;
  /// Its placeholder is the layout pattern.
  std::string TextTextureNameFormat() const;

  /// A term pick-up without a character picture shows its cards instead.
  bool IsNeedCharaImage(const IAssetsBinder& binder) const;
  // Empty for layout 0, for a gacha that is not a term pick-up, and when no text picture is named.
  std::string GetTextTextureName(int layoutPattern, const IAssetsBinder& binder) const;

 private:
  // The number tells the pack's pictures apart: 1001 for the logo, 1002 for the character, 1003
  // for the background.
  std::string OwnPicture(std::string_view kind, int number) const;

  Shared<GachaInfoVO> m_vo;
};

}  // namespace tunora
