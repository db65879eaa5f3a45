#include "proxies/login_bonus/login_bonus_proxy.h"
#include "tests/support/proxy_test.h"

namespace tunora {
namespace {

class LoginBonusProxyTest : public ProxyTest {
 protected:
  Shared<LoginBonusListDTO> Claim() {
    Result<Shared<LoginBonusListDTO>> list;
    Proxy<LoginBonusProxy>().RequestLoginBonus(list.Setter());
    return Await(list);
  }
};

TEST_F(LoginBonusProxyTest, EachGameDayStampsOnePanelAndTheSheetStartsOver) {
  EXPECT_TRUE(Claim()->Normal()->VoiceMaster());
  EXPECT_FALSE(Claim());

  Shared<LoginBonusListDTO> list;
  for (int day = 2; day <= 10; ++day) {
    Server().AdvanceTime(TimeSpan::DAY);
    list = Claim();
    EXPECT_EQ(list->TotalLoginBonus().size(), day == 10 ? 1u : 0u) << day;
  }
  EXPECT_EQ(list->Normal()->PanelNumber(), 3);
  EXPECT_EQ(list->TotalLoginDays(), 10);
}

}  // namespace
}  // namespace tunora
