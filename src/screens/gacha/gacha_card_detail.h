#pragma once

#include "engine/graphics/image.h"
#include "engine/text/text.h"
#include "proxies/gacha/gacha_proxy.h"
#include "scenes/view/base_view.h"

namespace tunora {

class CardInfoIconSettings;
class CharacterMasterDTO;
class GachaCardDetailsDTO;
class GachaCardInfoDTO;

/// One card of a rate list: its title, feel colour, training rewards and rate.
class GachaCardDetailContent : public Component {
  COMPONENT(GachaCardDetailContent, Component);

 public:
  void Setup(const CardMasterDTO& card, const CardInfoIconSettings& gains, const std::string& rate, bool isRateDisplay,
             bool isTargetingCardSelect);

 private:
  Ref<GameObject> m_redIconImage;
  Ref<GameObject> m_greenIconImage;
  Ref<GameObject> m_blueIconImage;
  Ref<GameObject> m_gainStory;
  Ref<GameObject> m_gainVoice;
  Ref<GameObject> m_gainCostume;
  Ref<GameObject> m_gainChibiCostume;
  Ref<engine::Text> m_charaName;
  Ref<engine::Text> m_percentageText;
  Ref<GameObject> m_rateIcon;
};

/// Ten rows of a rate list: block n shows the cards 10n to 10n + 9 of its group and hides the rows beyond the last.
class GachaCardDetailContentBlock : public Component {
  COMPONENT(GachaCardDetailContentBlock, Component);

 public:
  static constexpr int BLOCK_SIZE = 10;

  /// Without a node table every training mark is off.
  void Setup(const GachaCardInfoDTO& cardInfo, const GachaProxy::NodesByCard* cardNodeDic, int blockNum,
             bool isTargetingCardSelect);
  void Show(bool isShown) { SetActive(isShown); }
  /// The rows that show a card.
  int ShownRows() const;

 private:
  std::vector<Ref<GachaCardDetailContent>> m_content;
};

/// The card list of one rate page, in six sections: SSR pick-up, SSR others, SR pick-up, SR others, R and N. Blocks are
/// kept in pools and reused from one opening to the next.
class GachaCardDetailGroup : public BaseView {
  COMPONENT(GachaCardDetailGroup, BaseView);

 public:
  enum class Section { SSR_PICKUP, SSR_OTHER, SR_PICKUP, SR_OTHER, R, N, NUM };

  /// Ends once every section is built.
  Task Setup(bool isForce, bool isTargetingGacha, Shared<GachaCardDetailsDTO> dto,
             const GachaProxy::NodesByCard* nodeDic);
  void Show(bool isShown) { SetActive(isShown); }
  /// The pooled blocks of a section, shown or not.
  const std::vector<Ref<GachaCardDetailContentBlock>>& Pool(Section section) const;

 private:
  struct Parts {
    Ref<engine::Text> header;
    Ref<engine::Text> percent;
    Ref<engine::Text> count;
    Ref<GameObject> group;
    Ref<GameObject> contentParent;
    Ref<GachaCardDetailContentBlock> blockTemplate;
    Ref<GameObject> noTargetHint;
    Shared<GachaCardInfoDTO>* info;
    std::vector<Ref<GachaCardDetailContentBlock>>* pool;
  };

  Parts PartsOf(Section section);
  Task BuildSection(Section section);
  Task Fill(Section section);

  Ref<engine::Text> m_ssrPickupHeaderTitleText, m_ssrOtherHeaderTitleText, m_srPickupHeaderTitleText,
      m_srOtherHeaderTitleText, m_rHeaderTitleText, m_nHeaderTitleText;
  Ref<engine::Text> m_ssrPickupPercentText, m_ssrOtherPercentText, m_srPickupPercentText, m_srOtherPercentText,
      m_rPercentText, m_nPercentText;
  Ref<engine::Text> m_ssrPickupCountText, m_ssrOtherCountText, m_srPickupCountText, m_srOtherCountText, m_rCountText,
      m_nCountText;
  Ref<GameObject> m_ssrPickupGroup, m_ssrOtherGroup, m_srPickupGroup, m_srOtherGroup, m_rGroup, m_nGroup;
  Ref<GameObject> m_ssrPickupContentParent, m_ssrOtherContentParent, m_srPickupContentParent, m_srOtherContentParent,
      m_rContentParent, m_nContentParent;
  Ref<GachaCardDetailContentBlock> m_ssrAndSrContentTemplateBlockPrefab;
  Ref<GachaCardDetailContentBlock> m_rareAndNormalContentTemplateBlockPrefab;
  Ref<GameObject> m_noSelectedTargetCardSSR;
  Ref<GameObject> m_noSelectedTargetCardSR;

  Shared<GachaCardInfoDTO> m_ssrPickupInfoDTO, m_ssrOthersInfoDTO, m_srPickupInfoDTO, m_srOthersInfoDTO, m_rareInfoDTO,
      m_normalInfoDTO;
  std::vector<Ref<GachaCardDetailContentBlock>> m_ssrPickUpContentsPool, m_ssrOtherContentsPool, m_srPickUpContentsPool,
      m_srOtherContentsPool, m_rareContentsPool, m_normalContentsPool;
  bool m_isForce = false;
  bool m_isTargetingGacha = false;
  const GachaProxy::NodesByCard* m_cardNodeDic = nullptr;
  GachaProxy::NodesByCard m_emptyNodes;
};

/// The totals of a rate page: the rate and the number of cards of SSR, SR and R.
class GachaCardTotalInfo : public Component {
  COMPONENT(GachaCardTotalInfo, Component);

 public:
  void Setup(const Shared<GachaCardDetailsDTO>& dto, bool isForce);

 private:
  Ref<engine::Text> m_ssrTotalTitle, m_ssrTotalPercent, m_ssrTotalCount;
  Ref<GameObject> m_ssrVerticalGroup, m_ssrPickupGroupGO, m_ssrOtherGroupGO;
  Ref<engine::Text> m_ssrPickupPercentText, m_ssrPickupCountText, m_ssrOtherPercentText, m_ssrOtherCountText;
  Ref<engine::Text> m_srTotalTitle, m_srTotalPercent, m_srTotalCount;
  Ref<GameObject> m_srVerticalGroup, m_srPickupGroupGO, m_srOtherGroupGO;
  Ref<engine::Text> m_srPickupPercentText, m_srPickupCountText, m_srOtherPercentText, m_srOtherCountText;
  Ref<engine::Text> m_rTotalTitle, m_rTotalPercent, m_rTotalCount;
  Ref<GameObject> m_rVerticalGroup;
};

/// A rate as the lists write it: its shortest form, of at most seven significant digits.
std::string GeneralRate(float rate);

}  // namespace tunora
