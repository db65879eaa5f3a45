#pragma once

namespace engine {

/// For the start of a test program's main(). Asked for its schema, it writes that and exits; otherwise it lays the
/// program's test content over the built-in resources.
void PrepareTestContent(int argc, char** argv);

}  // namespace engine
