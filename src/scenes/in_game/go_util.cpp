/*
 * Cuts a type name after its last colon, so tunora::DataMng gives DataMng.
 */
#include "scenes/in_game/go_util.h"

namespace tunora::GoUtil {

std::string ShortTypeName(const std::type_info& type) {
  const std::string name = TypeName(type);
  const size_t colon = name.rfind(':');
  return colon == std::string::npos ? name : name.substr(colon + 1);
}

}  // namespace tunora::GoUtil
