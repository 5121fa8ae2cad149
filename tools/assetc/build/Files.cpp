/*
 * Reads and writes whole files, lists folders and shares numbered work among threads. Failures are
 * reported as exceptions, which the parallel loop holds back until its threads have joined.
 */
#include "build/Files.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <mutex>
#include <random>
#include <sstream>
#include <thread>

namespace pt {

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error(fmt::format("can't read {}", path.string()));
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  if (path.has_parent_path()) create_directories(path.parent_path());
  // The random suffix keeps two writers of one path apart, and staying in the same folder keeps
  // the rename within one file system.
  const std::filesystem::path partial = fmt::format("{}.{:x}.partial", path.string(), std::random_device()());
  std::ofstream file(partial, std::ios::binary);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closed before the check, so that a failed flush is noticed too.
  file.close();
  if (!file) throw std::runtime_error(fmt::format("can't write {}", path.string()));
  std::filesystem::rename(partial, path);
}

std::vector<std::filesystem::path> FindFiles(const std::filesystem::path& folder,
                                             std::string_view extension) {
  std::vector<std::filesystem::path> files;
  if (!is_directory(folder)) return files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
  }
  // Directory order is unspecified; sorting makes it repeatable.
  std::sort(files.begin(), files.end());
  return files;
}

void ForEachInParallel(size_t count, const std::function<void(size_t)>& work) {
  std::atomic<size_t> next = 0;
  std::exception_ptr firstFault;
  std::mutex faultLock;
  const auto drain = [&] {
    for (size_t index = next++; index < count; index = next++) {
      try {
        work(index);
      } catch (...) {
        const std::scoped_lock lock(faultLock);
        if (!firstFault) firstFault = std::current_exception();
      }
    }
  };
  {
    std::vector<std::jthread> helpers;
    // Starts at 1 because the caller works too: 3 items on 8 cores start 2 helpers. An unknown
    // core count of 0 starts none.
    for (size_t i = 1; i < std::min<size_t>(count, std::thread::hardware_concurrency()); ++i)
      helpers.emplace_back(drain);
    drain();
  }
  // The helpers joined at the end of the block, so no lock is needed.
  if (firstFault) std::rethrow_exception(firstFault);
}

}  // namespace pt
