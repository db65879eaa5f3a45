#pragma once

#include "screens/home/login_bonus/birthday_login_bonus.h"
#include "screens/home/login_bonus/stamp_sheets.h"

namespace engine {
class Button;
}

namespace tunora {

class LoginBonusListDTO;

/// Shows the day's bonuses one full-screen page after another, and raises MoveHome after the last.
class LoginBonusManager : public UIBasePage {
  COMPONENT(LoginBonusManager, UIBasePage);

 public:
  /// The list must yield at least one page.
  void Init(const Shared<LoginBonusListDTO>& list);
  /// Where the pages' character stands.
  const Ref<GameObject>& Stand() const { return m_Stand; }

 private:
  struct Page {
    std::string background;
    std::function<Ref<LoginBonusPage>()> show;
  };

  void OnStart() override;
  void AddBirthday(const Shared<BirthdayCharacterDTO>& character);
  void ShowNextPage();
  Task ShowPages();
  Task RunPage();
  /// The screen's tap while the page's animation runs.
  void OnClickSkipAnimation();

  Ref<NormalLoginBonus> m_Normal;
  Ref<StartDashLoginBonus> m_StartDash;
  Ref<SpecialLoginBonus> m_Special;
  Ref<ComebackLoginBonus> m_Comeback;
  Ref<BirthdayNormalLoginBonus> m_BirthdayNormal;
  Ref<BirthdayGorgeousLoginBonus> m_BirthdayGorgeous;
  Ref<Image> m_FadeImage;
  Ref<Button> m_Touch;
  Ref<GameObject> m_TapToNext;
  Ref<Image> m_Background;
  Ref<GameObject> m_BirthdayDotBg;
  Ref<GameObject> m_Stand;
  std::vector<RibbonAndSeal> m_RibbonSeal;

  std::vector<Page> m_pages;
  /// How many have been shown.
  size_t m_PageCount = 0;
  Ref<LoginBonusPage> m_LoginBonusPage;
  TaskHandle m_LoginAnimation;
};

}  // namespace tunora
