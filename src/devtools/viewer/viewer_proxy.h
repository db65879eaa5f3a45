#pragma once

#include "devtools/viewer/viewer_dto.h"
#include "foundation/async/answer.h"
#include "server/proxy/master_usable_proxy.h"

namespace tunora {

class AppealAnimationDTO;

/// Null until the first list of its table has come, and null where a server answer was only written to its file.
template <class DTO>
using ViewerList = Shared<std::vector<Shared<DTO>>>;

/// Fetches the tables of the developers' motion viewer, and keeps the last list of each. With `saveJson` a table is
/// written to its file in OutputJsonPath(), from which the readers without it take it back without the server. Only
/// a developer's server answers.
class ViewerProxy : public MasterUsableProxy {
 public:
  /// The cache folder's "Debug/Viewer/", with a "/" at the end: that of the device in use.
  static std::string OutputJsonPath();

  /// Written with `saveJson`, which answers null and keeps the earlier list.
  Answer<ViewerList<ViewerGroupDTO>> RequestViewerGroups(bool saveJson);
  /// Written with `saveJson`, and answered either way.
  Answer<ViewerList<ViewerMemberDTO>> RequestViewerMembers(bool saveJson);
  /// An answer without its list gives null and writes nothing; otherwise written with `saveJson`, and answered.
  Answer<ViewerList<ViewerActionDTO>> RequestViewerActions(bool saveJson);
  Answer<ViewerList<ViewerActionCharacterDTO>> RequestViewerActionDetails(bool saveJson);
  // Written with `saveJson`, which answers null and keeps the earlier list.
  Answer<ViewerList<ViewerMotionDTO>> RequestViewerMotions(bool saveJson);
  Answer<ViewerList<ViewerMotionAttachDTO>> RequestViewerMotionAttachs(bool saveJson);
  Answer<ViewerList<ViewerActionObjectDTO>> RequestViewerMotionObject(bool saveJson);
  /// Never written.
  Answer<ViewerList<AppealAnimationDTO>> RequestAppealAnimation();

  // Read their files, and throw when one is missing or is not such a table.
  ViewerList<ViewerGroupDTO> RequestViewerGroups();
  ViewerList<ViewerMemberDTO> RequestViewerMembers();
  ViewerList<ViewerActionDTO> RequestViewerActions();
  ViewerList<ViewerActionCharacterDTO> RequestViewerActionDetails();
  ViewerList<ViewerActionObjectDTO> RequestViewerMotionObject();

  const ViewerList<ViewerGroupDTO>& GetViewerGroupDTOs() const { return m_ViewerGroupDTOs; }
  const ViewerList<ViewerMemberDTO>& GetViewerMemberDTOs() const { return m_ViewerMemberDTOs; }
  const ViewerList<ViewerActionDTO>& GetViewerActionDTOs() const { return m_ViewerActionDTOs; }
  const ViewerList<ViewerActionCharacterDTO>& GetViewerActionDetailDTOs() const { return m_ViewerActionCharacterDTOs; }
  const ViewerList<ViewerMotionDTO>& GetViewerMotionDTOs() const { return m_ViewerMotionDTOs; }
  const ViewerList<ViewerMotionAttachDTO>& GetViewerMotionAttachDTOs() const { return m_ViewerMotionAttachDTOs; }
  const ViewerList<ViewerActionObjectDTO>& GetViewerActionObject() const { return m_ViewerActionObjectDTOs; }

 private:
  ViewerList<ViewerGroupDTO> m_ViewerGroupDTOs;
  ViewerList<ViewerMemberDTO> m_ViewerMemberDTOs;
  ViewerList<ViewerActionDTO> m_ViewerActionDTOs;
  ViewerList<ViewerActionCharacterDTO> m_ViewerActionCharacterDTOs;
  ViewerList<ViewerMotionDTO> m_ViewerMotionDTOs;
  ViewerList<ViewerMotionAttachDTO> m_ViewerMotionAttachDTOs;
  ViewerList<ViewerActionObjectDTO> m_ViewerActionObjectDTOs;
  ViewerList<AppealAnimationDTO> m_AppealAnimationDTOs;
};

}  // namespace tunora
