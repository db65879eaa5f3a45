#pragma once

#include "content/tool/catalog.h"
#include "foundation/settings/settings.h"

namespace tunora::content {

/// The zip that engine::Pack opens. The same contents always give the same bytes.
Blob PackFile(const Catalog::PackContents& contents);

Blob Encrypted(const Blob& plain, const Settings::CipherKey& key);

}  // namespace tunora::content
