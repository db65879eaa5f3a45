#pragma once

#include <map>
#include <string>
#include <vector>

namespace tunora {

/// Some columns of one row of a master table.
struct PickMaster {
  /// From "key:value,key:value".
  static PickMaster Parse(const std::string& text);
  /// Empty for a column that it lacks.
  std::string GetValue(const std::string& key) const;

  std::map<std::string, std::string> ParamDic;
};

struct PickMasterDictionary {
  std::vector<PickMaster> ParamDict;
};

}  // namespace tunora
