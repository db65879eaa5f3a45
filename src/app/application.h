#pragma once

#include <string>

namespace tunora::Application {

/// Connects the hooks through which lower tiers reach higher ones, and loads the first scene: by default the build's.
/// The settings and the device must be in place. The frame loop does the rest.
void Start(const std::string& firstScene = "");

}  // namespace tunora::Application
