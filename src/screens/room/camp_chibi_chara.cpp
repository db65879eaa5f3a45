/*
 * Passes questions about clips and attachment nodes on to the figure's body, answering "" or none
 * while no body is set.
 */
#include "screens/room/camp_chibi_chara.h"

#include "presentation/chibi/chibi_chara_base.h"

namespace tunora {

DESCRIBE(CampChibiChara) {}

std::string CampChibiChara::GetClipName2State(const std::string& state) const {
  return chibiChara ? chibiChara->GetClipName2State(state) : "";
}

Ref<GameObject> CampChibiChara::GetAttachParent(const std::string& name) const {
  return chibiChara ? chibiChara->GetParentTransform(name) : nullptr;
}

}  // namespace tunora
