#pragma once

#include <memory>

#include "engine/core/task.h"

namespace tunora {

class BasePage;

/// Fetches a series song's pack and tries it, and tells once whether it can be played. A damaged pack is deleted and
/// the player asked to fetch it again, which runs with the page; they then start once more. The root's question about
/// a large download can be left out meanwhile.
Task DownloadSeriesSong(BasePage& page, std::string songName, bool suspendsCheck, std::shared_ptr<bool> isPlayable);

}  // namespace tunora
