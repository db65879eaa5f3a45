#pragma once

#include "foundation/async/answer.h"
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
  Answer<Shared<PresentBoxesDTO>> RequestPresentBoxes(int requestPage, int sortType);
  Answer<std::vector<Shared<PresentReceivedBoxDTO>>> RequestReceivedPresentBoxes();
  Answer<Shared<PresentBoxCountVO>> RequestPresentBoxCount();

  // Both bring `login` up to date before they answer.
  Answer<Shared<PresentBoxOpenDTO>> RequestOpen(Shared<LoginDTO> login, int type, int id);
  Answer<Shared<PresentBoxOpenAllDTO>> RequestOpenAll(const std::vector<Shared<PresentBoxDTO>>& presents,
                                                      Shared<LoginDTO> login);

  /// Asks for a present to try the box with.
  Answer<> RequestDummyPresentBox();

  State GetPresentBoxState() const;
  void SetPresentBoxState(int currentPage, int sortType);
};

}  // namespace tunora
