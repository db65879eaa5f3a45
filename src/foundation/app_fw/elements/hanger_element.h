#pragma once

#include "foundation/app_fw/elements/element_base.h"

namespace tunora::AppFw {

/// An empty row of a long table, which holds its real element only while it is near the middle of the world or the
/// element is selected.
class HangerElement : public ElementBase {
  COMPONENT(HangerElement, ElementBase);

 public:
  struct iParam {
    std::string Path;
    int64_t RecordId = 0;
    std::string CreateParam;
  };

  void SetParam(const iParam& param);
  /// The height of the band in which the element exists.
  void SetCheckSize(float size) { checkSize = size; }
  bool IsEnablePos() const;

  iParam Param;
  Ref<ElementBase> Element;

 private:
  void OnUpdate() override;

  float checkSize = 800;
};

}  // namespace tunora::AppFw
