#pragma once

#include "scenes/icons/decoration_icon.h"
#include "scenes/icons/icon_family.h"
#include "scenes/icons/icon_holders.h"

namespace tunora {

/// The decorations of a profile, as large as their pictures. With no binder, from the icon's own.
class DecorationIconBuilder : public IconFamily {
  COMPONENT(DecorationIconBuilder, IconFamily);

 public:
  Ref<DecorationIcon> CreateDecoration(Parent parent, const Shared<DecorationMasterDTO>& master, Binder binder);
  Ref<DecorationIcon> CreateDecorationS(Parent parent, const Shared<DecorationMasterDTO>& master, Binder binder);
  /// The picture waits for LoadCardTexture.
  Ref<DecorationIcon> CreateDecorationSCache(Parent parent, const Shared<DecorationMasterDTO>& master, Binder binder);

 private:
  Ref<UICommonIcon> m_DecorationIcon, m_DecorationIconS;
};

}  // namespace tunora
