// Whole-file reading and writing, and running work on every core.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace pt {

std::string ReadFile(const std::filesystem::path& path);
/// Makes the folders, and replaces the file in one step so that no reader sees half of it.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);
/// Every file under `folder` with this extension, sorted; none if there is no such folder.
std::vector<std::filesystem::path> FindFiles(const std::filesystem::path& folder, std::string_view extension);

/// Calls `work` for 0 to count - 1, and rethrows the first exception once all have ended.
void ForEachInParallel(size_t count, const std::function<void(size_t)>& work);

}  // namespace pt
