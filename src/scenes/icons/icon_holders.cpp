/*
 * Registers the layout fields of UICommonIcon: the icon template must be set, while the list is
 * optional.
 */
#include "scenes/icons/icon_holders.h"

namespace tunora {

DESCRIBE(UICommonIcon) {
  REQUIRED_FIELDS(m_Icon);
  FIELDS(m_DataList);
}

}  // namespace tunora
