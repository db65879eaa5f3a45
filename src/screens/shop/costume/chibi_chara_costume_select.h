#pragma once

#include <map>

#include "presentation/chibi/chibi_chara_manager.h"
#include "screens/shop/costume/costume_select.h"

namespace tunora {

class ChibiCharaCostumeSelectNode : public CostumeSelectNode {
  COMPONENT(ChibiCharaCostumeSelectNode, CostumeSelectNode);

 public:
  Ref<GameObject> CharaBase() const { return m_CharaBase; }

 private:
  ViewEvent<Ref<CostumeSelectNode>> SelectEvent() const override;

  Ref<GameObject> m_CharaBase;
};

/// The chibi shop's character page. Its preview dresses one figure of each kind that the set needs (with or without
/// a face attachment and a cap) in the parts of the character on show.
class ChibiCharaCostumeSelect : public CostumeSelect {
  COMPONENT(ChibiCharaCostumeSelect, CostumeSelect);

 public:
  enum class ChibiCharaType { NORMAL, FACE_ATTACH, CAP, ALL };
  static constexpr char AssetsBinderKeyName[] = "SelectChibiChara";
  static constexpr char PreviewMotion[] = "m_h4001_00_00_l_loop";
  /// The one state of the base animator "Costume".
  static constexpr char PreviewState[] = "M_H4001_00_00_L_LOOP";

  static ChibiCharaType TypeOf(const ChibiCharaManager::ChibiCharaData& data);
  /// The large chibi picture of a character, from its own costume's code.
  static std::string LargeIconCode(const CharacterMasterDTO& character);

  /// Those built for the set; for those who look on.
  const std::map<ChibiCharaType, Ref<ChibiCharaBase>>& Figures() const { return m_ChibiCharaBases; }
  Ref<ChibiCharaBase> FigureOnShow() const { return m_NowSelectChibiCharaBase; }

 private:
  Task Setup(ProductInfo info) override;
  Task ChangePreview(std::string productCode) override;
  void HidePreview() override;
  void ResetPreview() override;
  Guide::GuideTips GuideKind() const override { return Guide::GuideTips::ChibiCharaCostumeShop; }
  ViewEvent<Ref<CostumeSelectNode>> SelectEvent() const override;
  std::string AssetsBinderKey() const override { return AssetsBinderKeyName; }

  Task CreateChibiChara(std::string productCode);
  const ChibiCharaManager::ChibiCharaData* FigureDataOf(const std::string& productCode) const;

  Ref<ChibiCharaManager> m_ChibiCharaManager;
  Ref<GameObject> m_ChibiCharaParent;

  std::optional<ChibiCharaManager::DataContainer> m_DataContainer;
  Ref<ChibiCharaBase> m_NowSelectChibiCharaBase;
  std::map<std::string, int> m_AssetCodes;
  std::map<ChibiCharaType, Ref<ChibiCharaBase>> m_ChibiCharaBases;
};

}  // namespace tunora
