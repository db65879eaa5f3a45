#pragma once

#include "engine/text/text.h"
#include "engine/widgets/slider.h"
#include "scenes/dialog/base_dialog.h"
#include "screens/events/common/material_info.h"

namespace tunora {

class EventShopItemDTO;
class IMasterFinder;
class RewardDTO;
class UIIconBuilder;

/// The name of the character whose voice or costume a reward is; empty for any other reward.
std::string RewardCharacterName(const RewardDTO& reward, IMasterFinder& finder);
/// A reward's name as the exchange writes it: a voice with the name of its character.
std::string ExchangeRewardName(const RewardDTO& reward, IMasterFinder& finder);

/// One material of the confirmation: what one exchange costs, what the chosen count takes, and what is left.
class ExchangeMaterialInfo : public BaseView {
  COMPONENT(ExchangeMaterialInfo, BaseView);

 public:
  void SetUp(int cost, const Shared<MaterialInfo>& held, UIIconBuilder& icons);
  void UpdateInfo(int count);

  /// Not even one exchange is paid for.
  bool IsInitLimitOver() const { return m_HaveMax - m_Cost < 0; }
  /// One more than the chosen count is not paid for.
  bool IsNextLimitOver() const { return m_HaveMax < m_Cost + m_Need; }
  bool IsActiveSelf() const { return Owner().IsActiveSelf(); }
  int CanExchangeMax() const { return m_canExchangeMax; }

 private:
  Ref<GameObject> m_MaterialIconParent;
  Ref<Text> m_CostValue, m_NeedValue, m_HaveValue;
  int m_Cost = 0;
  int m_Need = 0;
  int m_HaveMax = 0;
  int m_canExchangeMax = 1;
};

/// Asks how many times to exchange a row, within what the materials and the remaining exchanges allow.
class ConfirExchangePopUp : public BaseDialog {
  COMPONENT(ConfirExchangePopUp, BaseDialog);

 public:
  void SetUp(const Shared<EventShopItemDTO>& shopItem, const MaterialInfos& haveMaterials, int remainExchangeCount,
             IMasterFinder& finder, UIIconBuilder& icons, bool isTicketCampaign);
  void MaterialReset();

  void OnAdd();
  void OnSub();
  void OnValueChanged(float value);
  void OnPointerDown();
  void OnDrag();
  void OnPointerUp();

  int ExchangeCount() const { return m_ExchangeCount; }
  int LimitValue() const { return m_LimitValue; }

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void SetupHeader(const RewardDTO& reward);
  void SetActiveAddButton(bool on);
  void SetActiveSubButton(bool on);
  static void SetCovered(const Ref<GameObject>& cover, bool on);
  std::vector<Ref<ExchangeMaterialInfo>> ShownSlots() const;
  bool AnyShownSlot(bool (ExchangeMaterialInfo::*flag)() const) const;
  float FingerX() const;

  Ref<GameObject> m_ExchangeIconParent;
  Ref<Text> m_ExchangeItemName;
  Ref<Text> m_Description;
  Ref<GameObject> m_Description2;
  Ref<GameObject> m_MaterialGroup;
  Ref<Slider> m_ExchangeSlider;
  Ref<Text> m_ExchangeValue;
  Ref<Text> m_RemainExchangeValue;
  Ref<GameObject> m_DisableExchange, m_DisableAdd, m_DisableSub;
  Ref<Text> m_headerLabel;

  std::vector<Ref<ExchangeMaterialInfo>> m_MaterialInfos;
  bool m_IsGetInitPos = false;
  bool m_IsDrag = false;
  bool m_CanOperateSlider = false;
  float m_InitPosX = 0;
  float m_DragPosX = 0;
  bool m_IsInitLimitOver = false;
  bool m_IsNextLimitOver = false;
  int m_LimitValue = 1;
  int m_ExchangeCount = 1;
  std::string m_ShopItemMasterCode;
};

/// Tells what an exchange gave, in words that suit the kind of reward, and how many exchanges are left.
class CompExchangePopUp : public BaseDialog {
  COMPONENT(CompExchangePopUp, BaseDialog);

 public:
  using CharaName = std::function<std::string(const RewardDTO&)>;

  void SetUp(const Shared<RewardDTO>& reward, UIIconBuilder& icons, int exchangeCount, int remainExchangeCount,
             const CharaName& charaName);
  void SetDescription(const RewardDTO& reward, int exchangeCount, int remainExchangeCount,
                      const std::string& charaName);

 protected:
  void OnStart() override;

 private:
  Ref<GameObject> m_ItemIconParent;
  Ref<Text> m_ItemName, m_Description1, m_Description2, m_Description3;
};

}  // namespace tunora
