#pragma once

#include "engine/core/named_enum.h"

namespace tunora {
using namespace engine;

NAMED_ENUM(HttpMethods, Get, Put, Post);

/// Names and values, in the order in which they are sent.
using QueryPairs = std::vector<std::pair<std::string, std::string>>;

}  // namespace tunora
