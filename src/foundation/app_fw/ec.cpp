/*
 * Keeps one tally per key in a map shared by all callers until Clear.
 */
#include "foundation/app_fw/ec.h"

namespace tunora::AppFw::EC {
namespace {

std::map<std::string, int64_t> s_counter;

}  // namespace

// Counts before testing, so calls with a negative `max` also use up the key's allowance.
bool Check(const std::string& key, int max) { return ++s_counter[key] <= max || max < 0; }

bool Count(int count, std::source_location site) {
  return Check(fmt::format("{}:{}", site.file_name(), site.line()), count);
}

bool Once(std::source_location site) { return Count(1, site); }

void Clear() { s_counter.clear(); }

}  // namespace tunora::AppFw::EC
