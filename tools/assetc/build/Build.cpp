/*
 * Runs a plan's jobs in parallel and records in a manifest which key and files each one left
 * behind. A job whose key and files still match the previous manifest is skipped; the others are
 * unpacked from the cache or compiled. The previous manifest stays fixed while jobs fill the new
 * one under a lock, and comparing the two afterwards shows which files to delete. The lists that
 * steps and subcommands add themselves to are kept here too.
 */
#include "build/Build.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>

#include "build/Files.h"
#include "mesh/Math.h"

namespace pt {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Lies in the output folder itself and is written last, so no job may have an output of this name.
constexpr std::string_view ManifestName = ".assetc.json";

/// What a job last wrote.
struct Record {
  uint64_t key = 0;
  std::vector<std::string> outputs;
};
// Reading a record that lacks a field throws, which ReadManifest turns into an empty manifest.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Record, key, outputs)
using Manifest = std::map<std::string, Record>;

Manifest ReadManifest(const fs::path& path) {
  try {
    return json::parse(ReadFile(path)).get<Manifest>();
  } catch (const std::exception&) {
    return {};  // A first build, or a damaged manifest: either way everything is rebuilt.
  }
}

// A damaged entry counts as a miss, so the job runs and its entry is written again.
std::optional<std::vector<Output>> ReadCached(const fs::path& path) {
  if (!exists(path)) return std::nullopt;
  try {
    const json files = json::from_cbor(ReadFile(path));
    std::vector<Output> outputs;
    for (const auto& [name, bytes] : files.items()) {
      outputs.push_back({name, {bytes.get_binary().begin(), bytes.get_binary().end()}});
    }
    return outputs;
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

void WriteCached(const fs::path& path, const std::vector<Output>& outputs) {
  // Keyed by path, so outputs come back from the cache sorted by path, whatever order the job
  // listed them in.
  json files = json::object();
  for (const auto& [name, bytes] : outputs)
    files[name] = json::binary(std::vector<uint8_t>(bytes.begin(), bytes.end()));
  std::string packed;
  json::to_cbor(files, packed);
  WriteFile(path, packed);
}

class Builder {
 public:
  explicit Builder(const BuildSettings& settings)
      : settings(settings), before(ReadManifest(settings.output / ManifestName)) {}

  BuildReport Run(const Plan& plan) {
    report.faults = plan.faults;
    // Faults are caught inside the work, so one broken job neither stops the others nor loses its
    // name in the report.
    ForEachInParallel(plan.jobs.size(), [&](size_t index) {
      try {
        RunJob(plan.jobs[index]);
      } catch (const std::exception& error) {
        const std::scoped_lock guard(lock);
        report.faults.push_back(fmt::format("{}\n  while making {}", error.what(), plan.jobs[index].name));
      }
    });
    // After a fault, what is missing may only be broken for now, so its last good output stays.
    if (!report.faults.empty()) after.insert(before.begin(), before.end());
    // Needs the finished `after`, so it waits for all jobs. The insertion above does not replace
    // records that are already there: jobs that succeeded keep their new ones.
    RemoveStaleOutputs();
    WriteFile(settings.output / ManifestName, json(after).dump());
    return report;
  }

 private:
  bool IsCurrent(const Job& job, uint64_t key) const {
    const auto found = before.find(job.name);
    return found != before.end() && found->second.key == key &&
           std::ranges::all_of(found->second.outputs,
                               [&](const std::string& path) { return exists(settings.output / path); });
  }

  void RunJob(const Job& job) {
    // The name keeps two jobs with equal inputs from sharing a cache entry, and the compiler's
    // hash makes a new compiler rebuild everything.
    const uint64_t key = HashBytes(fmt::format("{} {}", job.name, job.inputs), settings.compiler);
    if (IsCurrent(job, key)) return Finish(job, before.at(job.name), report.upToDate);

    // Padded to 16 digits: key 255 becomes "00000000000000ff".
    const fs::path cached = settings.cache / fmt::format("{:016x}", key);
    std::optional<std::vector<Output>> outputs = settings.cache.empty() ? std::nullopt : ReadCached(cached);
    // Chosen before the job runs, because afterwards `outputs` is filled in either case.
    size_t& counter = outputs ? report.fromCache : report.compiled;
    if (!outputs) {
      outputs = job.run();
      if (!settings.cache.empty()) WriteCached(cached, *outputs);
    }
    Record record{key, {}};
    for (const auto& [path, bytes] : *outputs) {
      WriteFile(settings.output / path, bytes);
      record.outputs.push_back(path);
    }
    Finish(job, record, counter);
  }

  void Finish(const Job& job, const Record& record, size_t& counter) {
    // Jobs end on several threads, and both the map and the counters are shared.
    const std::scoped_lock guard(lock);
    after[job.name] = record;
    ++counter;
  }

  void RemoveStaleOutputs() const {
    std::set<std::string> wanted;
    for (const auto& [name, record] : after) wanted.insert(record.outputs.begin(), record.outputs.end());
    for (const auto& [name, record] : before) {
      for (const std::string& path : record.outputs) {
        // Compared by path and not by job, so a file that another job now makes is kept.
        if (!wanted.contains(path)) fs::remove(settings.output / path);
      }
    }
  }

  // Held by reference, so the settings must outlive the builder.
  const BuildSettings& settings;
  const Manifest before;
  Manifest after;
  BuildReport report;
  std::mutex lock;
};

template <class T>
std::vector<T>& Registry() {
  // Created on first use, so entries can register during static initialization, whichever source
  // file is initialized first.
  static std::vector<T> entries;
  return entries;
}

}  // namespace

BuildReport RunBuild(const Plan& plan, const BuildSettings& settings) { return Builder(settings).Run(plan); }

BuildStep::BuildStep(Planner planner) { Registry<Planner>().push_back(planner); }

const std::vector<BuildStep::Planner>& BuildStep::All() { return Registry<Planner>(); }

Subcommand::Subcommand(std::string name, std::string usage, Main main)
    : name(std::move(name)), usage(std::move(usage)), main(main) {
  // Keeps the address, so a subcommand must neither move nor end while the list is in use.
  Registry<const Subcommand*>().push_back(this);
}

const std::vector<const Subcommand*>& Subcommand::All() { return Registry<const Subcommand*>(); }

}  // namespace pt
