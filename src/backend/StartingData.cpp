/*
 * Brings the database in line with a folder of starting data, and can run again at each start.
 * Trees, remote config and files go through PublishChanges, which compares the folder with the
 * copy kept in the published table and writes only the differences. Starter documents take another
 * path: they are written once, where none exists yet. The published and files tables must exist
 * beforehand.
 */
#include "backend/StartingData.h"

#include <algorithm>

#include "backend/DocumentStore.h"
#include "backend/TreeStore.h"
#include "platform/base/Crypto.h"
#include "platform/base/Strings.h"
#include "platform/storage/Database.h"
#include "platform/storage/Files.h"

namespace pt::backend {

namespace {

namespace fs = std::filesystem;

// A missing file counts as empty, so PublishChanges then removes every member published from it
// earlier.
Json LoadIfPresent(const fs::path& file) { return fs::exists(file) ? Json::Load(file) : Json::EmptyObject(); }

std::vector<fs::path> SortedEntries(const fs::path& folder) {
  // With an error code, a missing folder gives no entries instead of an exception.
  std::error_code missing;
  std::vector<fs::path> entries(fs::directory_iterator(folder, missing), {});
  // The system lists a folder in no fixed order; sorting settles which file wins when two name the
  // same node.
  std::ranges::sort(entries);
  return entries;
}

// Calls write(key, value) for each member that differs from what was last published under the name, with null
// for one that is gone. What an operator has changed by hand under other keys stays.
template <class Write>
void PublishChanges(Database& database, const std::string& name, const Json& content, Write write) {
  const auto rows = database.Run("SELECT content FROM published WHERE name = ?", {name});
  const std::string text = content.Dump();
  if (!rows.empty() && rows[0].Text(0) == text) return;
  const Json before = rows.empty() ? Json::EmptyObject() : Json::Parse(rows[0].Text(0));
  // Removals come before writes: when "main/a" gives way to "main/a/b", clearing the old node
  // afterwards would take the new one with it.
  for (const auto& member : before.members()) {
    if (!content.Find(member.first)) write(member.first, Json());
  }
  for (const auto& [key, value] : content.members()) {
    if (before[key].Dump() != value.Dump()) write(key, value);
  }
  // Recorded only after the writes, so if one throws, the old record stays and the next run finds
  // the same differences again.
  database.Run(
      "INSERT INTO published VALUES (?, ?) ON CONFLICT (name) DO UPDATE SET content = excluded.content",
      {name, text});
}

// Each file of trees/<instance>/ maps node paths to their values.
Json LoadTrees(const fs::path& folder) {
  Json nodes = Json::EmptyObject();
  for (const fs::path& instanceFolder : SortedEntries(folder)) {
    const std::string instance = instanceFolder.filename();
    for (const fs::path& file : SortedEntries(instanceFolder)) {
      const Json content = Json::Load(file);
      for (const auto& [path, value] : content.members()) {
        nodes.Set(instance + "/" + path, value);
        // The development database starts as a copy of the players' one, apart from what trees/dev holds.
        if (instance == "main" && !nodes.Find("dev/" + path)) nodes.Set("dev/" + path, value);
      }
    }
  }
  return nodes;
}

// Each file under files/ by its path there, such as "notices/banner.png", with a digest of its content.
Json ListFiles(const fs::path& folder) {
  // Digests keep the published record small, while a changed file still shows up as a changed
  // member.
  Json files = Json::EmptyObject();
  std::error_code missing;
  std::vector<fs::path> paths;
  for (const auto& entry : fs::recursive_directory_iterator(folder, missing)) {
    if (entry.is_regular_file()) paths.push_back(entry.path());
  }
  std::ranges::sort(paths);
  for (const fs::path& file : paths) {
    const std::optional<Bytes> content = Files::Read(file);
    if (content)
      files.Set(fs::relative(file, folder).generic_string(), Crypto::ToHex(Crypto::Sha256(*content)));
  }
  return files;
}

}  // namespace

void PublishStartingData(Database& database, const fs::path& folder) {
  const Caller publisher = Caller::Operator();
  DocumentStore documents(database);
  TreeStore trees(database);

  PublishChanges(database, "trees", LoadTrees(folder / "trees"),
                 [&](const std::string& path, const Json& value) {
                   trees.Set(publisher, Strings::Split(path, '/'), value);
                 });
  PublishChanges(database, "remote_config", LoadIfPresent(folder / "remote_config.json"),
                 [&](const std::string& key, const Json& value) {
                   // Merges one field at a time, which leaves the config's other fields as they
                   // are.
                   const Json body = Json::Members{{"fields", Json::Members{{key, value}}}};
                   documents.Write(publisher, {Operation::MergeDocument, RemoteConfigPath(), body});
                 });

  PublishChanges(
      database, "files", ListFiles(folder / "files"), [&](const std::string& path, const Json& digest) {
        if (digest.isNull()) {
          database.Run("DELETE FROM files WHERE path = ?", {path});
          return;
        }
        // The record holds only the digest, so the content is read again here, and just for files
        // that changed.
        const std::optional<Bytes> content = Files::Read(folder / "files" / path);
        if (!content) return;
        database.Run(
            "INSERT INTO files VALUES (?, ?) ON CONFLICT (path) DO UPDATE SET content = excluded.content",
            {path, *content});
      });

  const Json starters = LoadIfPresent(folder / "documents.json");
  for (const auto& [name, fields] : starters.members()) {
    const Path path = Strings::Split(name, '/');
    // A version other than 0 means the document exists. It is left alone, so later edits to
    // documents.json reach only databases that lack the document.
    if (documents.Get(publisher, path)["version"].AsInt64() != 0) continue;
    documents.Write(publisher, {Operation::SetDocument, path, Json::Members{{"fields", fields}}});
  }
}

}  // namespace pt::backend
