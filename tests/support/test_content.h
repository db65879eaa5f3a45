#pragma once

namespace engine {

/// Lays the test program's own content over the built-in resources.
void MountTestContent();

}  // namespace engine
