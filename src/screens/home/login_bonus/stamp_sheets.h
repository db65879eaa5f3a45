#pragma once

#include "screens/home/login_bonus/login_bonus_item.h"
#include "screens/home/login_bonus/login_bonus_page.h"

namespace tunora {

class LoginBonusDTO;
class TotalLoginBonusDTO;

/// What the four kinds of stamp sheet share: the days before today are stamped, and today is while the player watches.
class StampSheet : public LoginBonusPage {
  COMPONENT(StampSheet, LoginBonusPage);

 public:
  /// A sheet is shown once.
  void Hide() override { Owner().Destroy(); }
  Task LoginBonusAnimation() override;
  void SkipAnimation() override;

 protected:
  void FillSlot(const Ref<LoginBonusItem2>& slot, const LoginBonusDTO& sheet, size_t index);
  void FillSlots(const std::vector<Ref<LoginBonusItem2>>& slots, const LoginBonusDTO& sheet);
  virtual Task AfterStamp() { co_return; }

  /// None when the sheet has no slot for today.
  Ref<LoginBonusItem2> m_today;
};

class NormalLoginBonus : public StampSheet {
  COMPONENT(NormalLoginBonus, StampSheet);

 public:
  void SetUp(const LoginBonusDTO& sheet, const std::vector<Shared<TotalLoginBonusDTO>>& totalBonuses, int totalDays);
  Ref<LoginBonusPage> Show() override;
  void Hide() override;
  void SkipAnimation() override;
  void PlayScriptLive2d() override { DispatchViewEvent(LoginBonusEvent::NormalPlayScript); }

 private:
  Task AfterStamp() override;

  std::vector<Ref<LoginBonusItem2>> m_Items;
  DigitRow m_LoginDays;
  Ref<TotalLoginBonus> m_TotalLoginBonus;
  Ref<Text> m_CharaComment;
  bool m_ExistsToTalLoginBonus = false;
};

class StartDashLoginBonus : public StampSheet {
  COMPONENT(StartDashLoginBonus, StampSheet);

 public:
  void SetUp(const LoginBonusDTO& sheet);

 private:
  std::vector<Ref<LoginBonusItem2>> m_Items;
  Ref<Text> m_LoginDays;
};

class ComebackLoginBonus : public StampSheet {
  COMPONENT(ComebackLoginBonus, StampSheet);

 public:
  void SetUp(const LoginBonusDTO& sheet);
  Ref<LoginBonusPage> Show() override;
  void Hide() override;
  void PlayScriptLive2d() override { DispatchViewEvent(LoginBonusEvent::ComebackPlayScript); }

 private:
  Ref<Text> m_CharaComment;
  Ref<Text> m_Period;
  /// The rows of the line indexes 1, 2 and 3.
  std::vector<Ref<GameObject>> m_Groups;
  Ref<LoginBonusItem2> m_NormalDayReward;
  Ref<LoginBonusItem2> m_LastDayReward;
};

/// One page shows all the day's special sheets, one for each Show.
class SpecialLoginBonus : public StampSheet {
  COMPONENT(SpecialLoginBonus, StampSheet);

 public:
  void SetUp(Shared<LoginBonusDTO> sheet) { m_LoginBonuses.push_back(std::move(sheet)); }
  Ref<LoginBonusPage> Show() override;
  void Hide() override;

 private:
  Ref<Text> m_Period;
  // Their parent lays them out, which puts a row that is alone in the middle.
  Ref<GameObject> m_TopGroup;
  Ref<GameObject> m_BottomGroup;
  Ref<LoginBonusItem2> m_RewardPrefab;
  std::vector<Shared<LoginBonusDTO>> m_LoginBonuses;
  std::vector<Ref<LoginBonusItem2>> m_slots;
  size_t m_BonusCount = 0;
};

}  // namespace tunora
