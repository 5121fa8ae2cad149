/*
 * Keeps parsed documents and sessions in memory, with one mutex guarding both. Finding a document
 * moves its path to the back of a list, and storing one drops entries from the front until the new
 * text fits. Sessions rely instead on a counter, read before the database is and handed back with
 * the result.
 */
#include "backend/DocumentCache.h"

namespace pt::backend {

namespace {

// Sessions are small; a server with more players at once than this begins again.
constexpr size_t MaxSessions = 200'000;

}  // namespace

std::optional<DocumentCache::Document> DocumentCache::Find(const std::string& path) {
  const std::scoped_lock lock(mutex);
  const auto found = documents.find(path);
  if (found == documents.end()) return std::nullopt;
  // Relinks the node without copying it, so the iterator kept in the entry stays valid.
  ages.splice(ages.end(), ages, found->second.age);
  return found->second.document;
}

void DocumentCache::Keep(const std::string& path, int64_t version, Json fields, size_t size) {
  auto shared = version == 0 ? nullptr : std::make_shared<const Json>(std::move(fields));
  const std::scoped_lock lock(mutex);
  auto found = documents.find(path);
  if (found != documents.end()) {
    // Threads may arrive out of order: with version 9 held, a late 8 changes nothing.
    if (version != 0 && found->second.document.version > version) return;
    Drop(found);
  }
  // The older entry is already gone, so a document too large to keep, over 16 MiB by default,
  // leaves no outdated one behind.
  if (version == 0 || size > maxBytes / 4) return;
  while (bytes + size > maxBytes && !ages.empty()) Drop(documents.find(ages.front()));
  ages.push_back(path);
  documents.emplace(path, Entry{{version, std::move(shared)}, size, std::prev(ages.end())});
  bytes += size;
}

void DocumentCache::Drop(std::unordered_map<std::string, Entry>::iterator entry) {
  bytes -= entry->second.bytes;
  ages.erase(entry->second.age);
  documents.erase(entry);
}

std::optional<DocumentCache::Session> DocumentCache::FindSession(const std::string& hash) {
  const std::scoped_lock lock(mutex);
  const auto found = sessions.find(hash);
  if (found == sessions.end()) return std::nullopt;
  return found->second;
}

std::optional<std::string> DocumentCache::UidOfSession(const std::string& hash, int64_t now) {
  const std::scoped_lock lock(mutex);
  const auto found = sessions.find(hash);
  if (found == sessions.end() || found->second.expires <= now) return std::nullopt;
  return found->second.uid;
}

void DocumentCache::KeepSession(const std::string& hash, Session session, uint64_t epoch) {
  const std::scoped_lock lock(mutex);
  if (epoch != sessionEpoch) return;
  if (sessions.size() >= MaxSessions) sessions.clear();
  sessions.insert_or_assign(hash, std::move(session));
}

uint64_t DocumentCache::SessionEpoch() {
  const std::scoped_lock lock(mutex);
  return sessionEpoch;
}

void DocumentCache::ForgetSession(const std::string& hash) {
  const std::scoped_lock lock(mutex);
  // Counts even when the hash is not remembered, as another thread may have read the session but
  // not stored it yet: its epoch 7 then meets 8, and KeepSession ignores it.
  ++sessionEpoch;
  sessions.erase(hash);
}

void DocumentCache::ForgetSessionsOf(const std::string& uid) {
  const std::scoped_lock lock(mutex);
  ++sessionEpoch;
  std::erase_if(sessions, [&](const auto& entry) { return entry.second.uid == uid; });
}

void DocumentCache::ForgetAllSessions() {
  const std::scoped_lock lock(mutex);
  ++sessionEpoch;
  sessions.clear();
}

}  // namespace pt::backend
