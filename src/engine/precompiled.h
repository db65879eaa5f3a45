#pragma once

// What nearly every source file needs. A change to any of these headers recompiles the whole project.

#include <algorithm>
#include <any>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <coroutine>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <numeric>
#include <optional>
#include <ranges>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <variant>
#include <vector>

#include <fmt/format.h>
#include <boost/json/value.hpp>
#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/record.h"
#include "engine/core/signal.h"
#include "engine/core/transform.h"
