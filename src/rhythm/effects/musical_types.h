#pragma once

namespace tunora::MusicalTypes {

/// The file code of each effect that a timeline may name: "p_stay" is "29_7001_4001".
std::map<std::string, std::string> CreateNormalEffectFileTable();

}  // namespace tunora::MusicalTypes
