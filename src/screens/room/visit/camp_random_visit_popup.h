#pragma once

#include "scenes/view/base_view.h"

namespace tunora {

class PopUpController;

/// The question before going to the room of a player chosen at random: yes tells the scene to go, no closes it.
class CampRandomVisitPopup : public BaseView {
  COMPONENT(CampRandomVisitPopup, BaseView);

 public:
  void Go();
  void Cancel();

 private:
  Ref<PopUpController> m_Controller;
};

}  // namespace tunora
