#pragma once

#include "records/present/present_box_dto.h"
#include "records/present/present_box_open_dto.h"
#include "server/proxy/master_usable_proxy.h"

namespace tunora {

struct PresentBoxCountVO;

/// Lists and receives presents, and remembers the page that the player last looked at.
class PresentBoxProxy : public MasterUsableProxy {
 public:
  static constexpr char CurrentPageKey[] = "CurrentPageKey";

  struct State {
    int currentPage = 1;
    /// 1 lists the newest first, 2 the oldest.
    int sortType = 1;
  };

  /// Stores the page and the order once the answer is there.
  void RequestPresentBoxes(int requestPage, int sortType, Action<Shared<PresentBoxesDTO>> onFinish);
  void RequestReceivedPresentBoxes(Action<std::vector<Shared<PresentReceivedBoxDTO>>> onFinish);
  void RequestPresentBoxCount(Action<Shared<PresentBoxCountVO>> onFinish);

  // Both bring `login` up to date before they call back.
  void RequestOpen(Shared<LoginDTO> login, int type, int id, Action<Shared<PresentBoxOpenDTO>> onFinish);
  void RequestOpenAll(const std::vector<Shared<PresentBoxDTO>>& presents, Shared<LoginDTO> login,
                      Action<Shared<PresentBoxOpenAllDTO>> onFinish);

  /// Asks for a present to try the box with.
  void RequestDummyPresentBox(Action<> onFinish);

  State GetPresentBoxState() const;
  void SetPresentBoxState(int currentPage, int sortType);
};

}  // namespace tunora
