/*
 * Checks its height each frame, creating its element inside the band and destroying it outside
 * unless selected.
 */
#include "foundation/app_fw/elements/hanger_element.h"

#include "foundation/app_fw/go_util.h"

namespace tunora::AppFw {

DESCRIBE(HangerElement) { FIELDS(checkSize); }

void HangerElement::SetParam(const iParam& param) {
  Setup(param.RecordId, param.CreateParam);
  Param = param;
}

// The band is centred on zero: with a size of 800, y from -400 to 400 counts, ends included.
bool HangerElement::IsEnablePos() const { return std::abs(GetTransform().WorldPosition().y) <= checkSize / 2; }

void HangerElement::OnUpdate() {
  if (!IsEnablePos()) {
    if (Element && !Element->IsSelect) std::exchange(Element, nullptr)->Owner().Destroy();
  } else if (!Element) {
    Element = GoUtil::CreateGo<ElementBase>(Param.Path, GetObject());
    if (Element) Element->Setup(Param.RecordId, Param.CreateParam);
  }
}

}  // namespace tunora::AppFw
