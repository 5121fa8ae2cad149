#pragma once

// The device's key-value store, which also holds the save. A key holds an integer, a float or a text; reading
// a missing key, or one of another kind, gives the fallback. Changes reach the disk at Flush, when the game
// goes to the background and when it quits.

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/base/Action.h"

namespace pt::Preferences {

// One of the store's files can't be written though its folder can, as one made read-only: every save would
// fail, so the store is not opened.
struct ReadOnly : std::runtime_error {
  explicit ReadOnly(std::filesystem::path file);
  std::filesystem::path file;
};

// Happens by itself at the first use. Throws, with a sentence for the player, when another game has the data
// folder (DataFolder::InUse), a file of the store is read-only (ReadOnly) or the folder or store cannot be
// written (DataFolder::Unwritable).
void Open();

bool HasKey(std::string_view key);

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string value);

void Delete(std::string_view key);
void DeleteAll();

// All changes or none. A failure is logged as an error and leaves the old values on the disk. While a batch
// is open it only asks for the flush that the batch makes as it closes, and says yes.
bool Flush();
// Flushes even while a batch is open, for a record that must be on the disk before something else happens, as
// a claim before the request that it guards. A batch's other changes go with it.
bool FlushNow();
// FlushNow without waiting for the disk, for a frame that must not: the changes so far go to the store's own
// thread, and `done` hears in a later frame whether they, and every flush before them, are on the disk. No
// flush made after it reaches the disk before it, and quitting waits for it.
void FlushApart(Action<bool> done);

// Everything that one frame changes reaches the disk in one transaction, so that a tap's price, its goods and
// the record that it was taken are kept all together or not at all. While a batch is open, flushes wait; as
// the last one closes, the steps put off until then run, and one flush writes what they and the batch
// changed.
class Batch {
 public:
  Batch();
  ~Batch();
  Batch(const Batch&) = delete;
  Batch& operator=(const Batch&) = delete;
};
bool InBatch();
// Runs the step as the last open batch closes, before its flush; at once when none is open.
void WhenBatchEnds(std::function<void()> step);

// The first of the store's files that can't be written, as one made read-only since the start; empty when
// each can be. It tells why a flush failed.
std::filesystem::path ReadOnlyFile();

// Where the store was set aside at this start because it was damaged, so that the player can be told; given
// once, and empty when the store was whole.
std::filesystem::path TakeSetAsideFile();
// The same, without giving it.
const std::filesystem::path& SetAsideFile();

}  // namespace pt::Preferences
