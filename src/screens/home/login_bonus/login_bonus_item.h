#pragma once

#include "engine/animation/clip_player.h"
#include "engine/graphics/image.h"
#include "engine/text/text.h"

namespace tunora {

/// One day's slot on a stamp sheet.
class LoginBonusItem2 : public Component {
  COMPONENT(LoginBonusItem2, Component);

 public:
  /// Where the reward's icon goes.
  const Ref<GameObject>& Item() const { return m_Item; }
  void SetInfo(bool isReceived, int quantity);
  /// Stamps it.
  Task Play();
  void SkipAnimation();

 private:
  void GotItem();

  Ref<GameObject> m_Item;
  Ref<Image> m_Settled;
  Ref<Image> m_GetLabel;
  Ref<Text> m_Quantity;
  Ref<ClipPlayer> m_Animation;
};

/// A number with a picture for each digit. Leading places show 0, and digits that do not fit are dropped.
struct DigitRow {
  void Show(int number) const;

  std::vector<Ref<Image>> places;
  std::vector<Shared<Sprite>> numbers;
  RECORD_FIELDS(places, numbers)
};

/// The badge for a total number of login days.
class TotalLoginBonus : public Component {
  COMPONENT(TotalLoginBonus, Component);

 public:
  const Ref<GameObject>& Item() const { return m_Item; }
  void SetUp(int days, int quantity);
  Task Play();
  void SkipAnimation();

 private:
  Ref<GameObject> m_Item;
  DigitRow m_LoginDays;
  Ref<Text> m_Quantity;
  Ref<ClipPlayer> m_Animation;
};

}  // namespace tunora
