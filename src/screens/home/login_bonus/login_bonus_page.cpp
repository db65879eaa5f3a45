/*
 * Show activates the page and returns it for the manager to keep.
 */
#include "screens/home/login_bonus/login_bonus_page.h"

namespace tunora {

DESCRIBE(LoginBonusPage) {}

Ref<LoginBonusPage> LoginBonusPage::Show() {
  SetActive(true);
  return this;
}

}  // namespace tunora
