/*
 * Spells type names with dots: "AppFw::MenuMng" becomes "AppFw.MenuMng".
 */
#include "foundation/app_fw/mb_singleton.h"

#include "engine/format/strings.h"

namespace tunora::AppFw {

std::string FullTypeName(const std::type_info& type) { return ReplaceAll(TypeName(type), "::", "."); }

}  // namespace tunora::AppFw
