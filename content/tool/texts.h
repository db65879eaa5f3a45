#pragma once

#include "content/tool/sources.h"

namespace tunora::content {

using TextTable = std::map<std::string, Value>;

/// The text of each code in every *.texts.yaml. A code that is given twice is a fault.
TextTable ReadTexts(Sources& sources);

}  // namespace tunora::content
