#pragma once

namespace tunora {

/// The three card parameters, tension and luck: as totals, or as bonus rates.
struct Parameters {
  void Clear() { *this = {}; }
  void Add(int a, int b, int c, int tension = 0, int luck = 0) {
    *this = {A + a, B + b, C + c, Tension + tension, Luck + luck};
  }
  bool operator==(const Parameters&) const = default;

  int A = 0;
  int B = 0;
  int C = 0;
  int Tension = 0;
  int Luck = 0;
};

}  // namespace tunora
