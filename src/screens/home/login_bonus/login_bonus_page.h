#pragma once

#include "scenes/ui_scene/ui_base_page.h"

namespace tunora {

namespace LoginBonusEvent {
inline constexpr char MoveHome[] = "MoveHome";
inline constexpr char CreateNormalLive2d[] = "CreateNormalLive2d";
inline constexpr char NormalPlayScript[] = "NormalPlayScript";
inline constexpr char DeleteNormalLive2d[] = "DeleteNormalLive2d";
inline constexpr char CreateComebackLive2d[] = "CreateComebackLive2d";
inline constexpr char ComebackPlayScript[] = "ComebackPlayScript";
inline constexpr char DeleteComebackLive2d[] = "DeleteComebackLive2d";
/// With the Shared<BirthdayCharacterDTO>.
inline constexpr char CreateBirthdayLive2d[] = "CreateBirthdayLive2d";
// These two come with the voice's code and the costume's.
inline constexpr char BirthdayPlayScript[] = "BirthdayPlayScript";
inline constexpr char SkipFadeLive2d[] = "SkipFadeLive2d";
inline constexpr char DeleteBirthdayLive2d[] = "DeleteBirthdayLive2d";
}  // namespace LoginBonusEvent

/// The base of the full-screen pages that the login bonus scene shows in turn.
class LoginBonusPage : public UIBasePage {
  COMPONENT(LoginBonusPage, UIBasePage);

 public:
  virtual Ref<LoginBonusPage> Show();
  virtual void Hide() { SetActive(false); }
  virtual void SkipAnimation() {}
  /// The scene watches InAnimation, not the end of this task.
  virtual Task LoginBonusAnimation() { co_await NextFrame{}; }
  virtual void PlayScriptLive2d() {}
  bool InAnimation() const { return m_InAnimation; }

 protected:
  bool m_InAnimation = false;
};

}  // namespace tunora
