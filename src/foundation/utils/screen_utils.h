#pragma once

#include "engine/core/math.h"
#include "engine/core/object.h"

/// The safe area is switched off: the game uses the whole screen, and these give the neutral answers.
namespace tunora::ScreenUtils {

inline bool IsSafeAreaEnabled() { return false; }
/// As fractions of the screen.
inline Rect SafeArea() { return {{0, 0}, {1, 1}}; }
inline float HeightScale() { return 1; }
inline float SafeAreaRateY() { return 0; }

inline void Init() {}
inline void ApplySafeArea(const Ref<Object>& /*target*/) {}
inline void AdjustCanvasScalers() {}
inline void ChangeAnchorsToVirticalStrech(const Ref<Object>& /*target*/) {}
inline void RegisterCanvasScaler(const Ref<Object>& /*scaler*/) {}
inline void ResetSafeArea() {}

}  // namespace tunora::ScreenUtils
