#pragma once

#include <filesystem>
#include <future>

// Qt keeps the layouts it has compiled, and the graphics driver its shaders, in cache folders. Both map their
// files back in trusting their length, so a disk that fills up under them crashes the game: at once, or at
// every start after, on a compiled layout that was cut off as it was written. So what is cut off is thrown
// away before Qt looks, and on a device with next to no room neither cache is written.

namespace pt::DiskCaches {

// Removes every compiled layout in the folder that is shorter or longer than its head says; returns how many.
int DiscardCutOffLayouts(const std::filesystem::path& folder);

// Readies the caches before the application object and the first drawing context are made. The compiled
// layouts are looked over on a thread of their own meanwhile: what it returns is to be waited for before the
// first layout is loaded.
[[nodiscard]] std::future<void> Prepare();

}  // namespace pt::DiskCaches
