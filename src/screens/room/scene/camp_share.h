#pragma once

#include <functional>
#include <string>

#include "scenes/view/base_page.h"

namespace tunora {

class CampScreenShotCapture;

/// The share of a picture of the room: taken by its capture, shared once the server has been told of it and has no
/// objection; the room stays usable when the picture cannot be written, and a device without a share sheet is told
/// where the picture went. It takes the main menu's share event, which the scene hands on.
class CampShare : public BasePage {
  COMPONENT(CampShare, BasePage);

 public:
  /// What the room tells and does for its share.
  struct Room {
    /// The room's main canvas, whose width the picture fits.
    std::function<Ref<GameObject>()> canvas;
    /// The room's dialog with an OK button (an empty title leaves out its band).
    std::function<void(const std::string& title, const std::string& text, Action<> ok)> okDialog;
  };
  void Setup(Room room);

  void ShareScreenShot();

 protected:
  void OnCreate() override;

 private:
  /// Asks the server whether the picture may be posted, shows its objection if it has one, and then finishes.
  Task ConfirmShare(Action<> finish);

  Ref<CampScreenShotCapture> m_capture;
  Room m_room;
};

}  // namespace tunora
