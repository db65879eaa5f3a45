#pragma once

#include <string>
#include <vector>

namespace tunora {

class IMasterFinder;

/// The packs of the voices that the settings play as samples.
std::vector<std::string> SampleVoicePacks(IMasterFinder& finder);
/// What downloading all data fetches, each pack once: voices, the rarer cards and costumes.
std::vector<std::string> CommonPacks(IMasterFinder& finder);

}  // namespace tunora
