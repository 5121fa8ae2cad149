#pragma once

// How much one request may ask for or leave behind.

#include <cstddef>
#include <string_view>

#include "backend/Protocol.h"
#include "platform/base/DateTime.h"

namespace pt::backend {

inline constexpr size_t MaxKeyBytes = 768;
inline constexpr size_t MaxPathKeys = 16;
inline constexpr size_t MaxDocumentBytes = 4 << 20;
inline constexpr size_t MaxTreeWriteBytes = 256 << 10;
// Below one player's own node of a tree, as their audit log of a month.
inline constexpr size_t MaxLeavesPerPlayer = 20'000;
inline constexpr size_t MaxFileBytes = 1 << 20;
inline constexpr int MaxQueryResults = 500;
inline constexpr size_t MaxReportBytes = 8 << 10;
inline constexpr size_t MaxReportsPerRequest = 500;
inline constexpr int MaxReportsPerSink = 10'000;
// What one sender's entry in another player's friend actions may hold, in 16-bit units: far more than the
// game's own sending makes in a day, and far less than a document's cap, so that no sender fills one alone.
inline constexpr size_t MaxFriendActionsOfOneSender = 65'536;
// One cat's diary: its batches of chat lines, and what one batch holds.
inline constexpr size_t MaxDiaryBatches = 1'000;
inline constexpr size_t MaxDiaryBatchBytes = 64 << 10;
inline constexpr int MaxSessionsPerAccount = 20;
inline constexpr TimeSpan SessionLifetime(60, 0, 0, 0);
// The public chat: the channels a language may have, a line's text and sender's name in UTF-16 units, the
// record that holds them, and the lines that one node, and one sender in it, may hold at once.
inline constexpr int MaxChatChannels = 10;
inline constexpr int MaxChatLineChars = 500;
inline constexpr int MaxChatNameChars = 64;
inline constexpr size_t MaxChatRecordBytes = 4 << 10;
inline constexpr size_t MaxChatKeyBytes = 64;
inline constexpr int MaxChatLinesPerNode = 100;
inline constexpr int MaxChatLinesPerSender = 20;

// These throw a Refusal.
void CheckSize(size_t size, size_t limit, std::string_view what);
void CheckKey(std::string_view key);
bool IsUtf8(std::string_view text);
// Every text and name in the value, however deep.
void CheckText(const Json& value);
void CheckPath(const Path& path);

// The path as one text, for storing. Only sound for a checked path.
std::string JoinPath(const Path& path);

}  // namespace pt::backend
