#pragma once

namespace tunora {

/// Two values. Holders that must see each other's changes keep a Shared<Pair<...>>.
template <class T1, class T2>
struct Pair {
  T1 First{};
  T2 Second{};
};

}  // namespace tunora
