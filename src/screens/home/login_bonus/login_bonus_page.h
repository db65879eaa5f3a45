#pragma once

#include "scenes/ui_scene/ui_base_page.h"

namespace tunora {

class BirthdayCharacterDTO;

namespace LoginBonusEvent {
inline constexpr ViewEvent<> MoveHome{"MoveHome"};
inline constexpr ViewEvent<> CreateNormalLive2d{"CreateNormalLive2d"};
inline constexpr ViewEvent<> NormalPlayScript{"NormalPlayScript"};
inline constexpr ViewEvent<> DeleteNormalLive2d{"DeleteNormalLive2d"};
inline constexpr ViewEvent<> CreateComebackLive2d{"CreateComebackLive2d"};
inline constexpr ViewEvent<> ComebackPlayScript{"ComebackPlayScript"};
inline constexpr ViewEvent<> DeleteComebackLive2d{"DeleteComebackLive2d"};
/// With the Shared<BirthdayCharacterDTO>.
inline constexpr ViewEvent<Shared<BirthdayCharacterDTO>> CreateBirthdayLive2d{"CreateBirthdayLive2d"};
// These two come with the voice's code and the costume's.
inline constexpr ViewEvent<std::string, std::string> BirthdayPlayScript{"BirthdayPlayScript"};
inline constexpr ViewEvent<std::string, std::string> SkipFadeLive2d{"SkipFadeLive2d"};
inline constexpr ViewEvent<> DeleteBirthdayLive2d{"DeleteBirthdayLive2d"};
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
