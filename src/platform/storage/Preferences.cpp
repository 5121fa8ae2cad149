#include "platform/storage/Preferences.h"

#include "platform/scene/Runtime.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/PreferenceStore.h"

namespace pt::Preferences {

namespace {

struct DeviceStore : Object, PreferenceStore {
  // The store is the first thing that a start writes, so a store that can't be opened though it is whole, as
  // on a full device, is told of as a folder that can't be written.
  DeviceStore() try : PreferenceStore(DataFolder::Path("preferences.db")) {
    Runtime::OnPause().Add(this, [this] { PreferenceStore::Flush(); });
  } catch (const DataFolder::Unwritable&) {
    throw;
  } catch (const std::exception& error) {
    throw DataFolder::Unwritable(DataFolder::Location(), error.what());
  }
};

ProcessState<DeviceStore> store;

template <class T>
T Get(std::string_view key, T fallback) {
  const T* value = std::get_if<T>(store->Find(key));
  return value ? *value : fallback;
}

}  // namespace

void Open() { static_cast<void>(*store); }
bool HasKey(std::string_view key) { return store->Find(key) != nullptr; }

int GetInt(std::string_view key, int fallback) { return Get(key, fallback); }
float GetFloat(std::string_view key, float fallback) { return Get(key, fallback); }
std::string GetString(std::string_view key, std::string_view fallback) {
  return Get(key, std::string(fallback));
}

void SetInt(std::string_view key, int value) { store->Set(key, value); }
void SetFloat(std::string_view key, float value) { store->Set(key, value); }
void SetString(std::string_view key, std::string value) { store->Set(key, std::move(value)); }

void Delete(std::string_view key) { store->Delete(key); }
void DeleteAll() { store->DeleteAll(); }
bool Flush() { return store->Flush(); }
std::filesystem::path TakeSetAsideFile() { return store->TakeSetAsideFile(); }
const std::filesystem::path& SetAsideFile() { return store->SetAsideFile(); }

}  // namespace pt::Preferences
