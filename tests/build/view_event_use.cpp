// A page that sends and handles declared view events. Built as it is, it compiles; built with one of the MISUSE_
// definitions, it must not, for the reason that its test in CMakeLists.txt looks for.
#include "scenes/view/base_page.h"

namespace tunora {
namespace {

inline constexpr ViewEvent<int, std::string> Picked{"Picked"};
inline constexpr ViewEvent<Ref<BaseView>> Tapped{"Tapped"};
inline constexpr ViewEvent<> Closed{"Closed"};

class PickerPage : public BasePage {
 public:
  void Handle() {
    AddViewEventHandler(Picked, &PickerPage::OnPicked);
    AddViewEventHandler(Picked, [](int, const std::string&) {});
    AddViewEventHandler(Tapped, [](const Ref<BaseView>&) {});
    AddViewEventHandler(Closed, [] {});
    AddViewEventHandler(Closed, [](const Ref<BaseView>&) {});
#if defined(MISUSE_HANDLER_TYPES)
    AddViewEventHandler(Picked, [](const std::string&, int){});
#elif defined(MISUSE_HANDLER_COUNT)
    AddViewEventHandler(Picked, &PickerPage::OnCount);
#elif defined(MISUSE_UNDECLARED_HANDLER)
    AddViewEventHandler("Picked", &PickerPage::OnPicked);
#endif
  }

  void Send() {
    DispatchViewEvent(Picked, 3, "three");
    DispatchViewEvent(Tapped, this);
    DispatchViewEvent(Closed);
    DispatchOptionalViewEvent(Closed);
#if defined(MISUSE_DISPATCH_COUNT)
    DispatchViewEvent(Picked, 3);
#elif defined(MISUSE_DISPATCH_TYPES)
    DispatchViewEvent(Picked, "three", 3);
#elif defined(MISUSE_UNDECLARED_DISPATCH)
    DispatchViewEvent("Picked", 3, std::string("three"));
#endif
  }

 private:
  void OnPicked(int /*count*/, const std::string& /*name*/) {}
  void OnCount(int /*count*/) {}
};

}  // namespace
}  // namespace tunora
