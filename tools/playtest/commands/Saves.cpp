// The commands and options that reach the save and the catalogue.

#include <fmt/format.h>

#include <fstream>
#include <sstream>

#include "foundation/catalogue/CatalogueFiles.h"
#include "foundation/player/PlayData.h"
#include "platform/storage/Preferences.h"
#include "playtest/Playtest.h"
#include "playtest/Registry.h"

namespace pt {
namespace {

// Two options set up what the game starts from, and two commands print what it holds. The save
// file is copied in only on the first start, so a later start does not overwrite progress made
// since. Both print commands go through PrintAsOneLine, which gives a script one line to read
// whatever state the save is in.
void PutSaveInPlace(Playtest& playtest, const std::string& path) {
  if (!playtest.isFirstStart()) return;
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path);
  // The bytes go in unparsed, so a damaged save reaches the game just as it is in the file.
  Preferences::SetString(PlayData::SaveFileName, (std::ostringstream() << file.rdbuf()).str());
  Preferences::Flush();
}

// A save that was put in place by hand may be spread over many lines, or not be JSON at all.
void PrintAsOneLine(const std::string& text) {
  try {
    const Json parsed = text.empty() ? Json() : Json::Parse(text);
    // Text already on one line is printed untouched, with its own spacing; text holding a newline
    // is written anew from the parsed value.
    fmt::print("{}\n", parsed.isNull() || text.find('\n') != text.npos ? parsed.Dump() : text);
  } catch (const JsonError&) {
    // Text that does not parse is printed as a JSON string, where its line breaks are escaped.
    fmt::print("{}\n", Json(text).Dump());
  }
}

const Option save("--save", "FILE", "a save to put on the device before the first start", PutSaveInPlace);

const Option catalogue("--catalogue", "FILE", "a JSON object to lay over the catalogue",
                       [](Playtest&, const std::string& path) {
                         CatalogueFiles::SetOverlay("GameData", Json::Load(path));
                       });

const Command printSave("print save", "", "the player's own save as it stands",
                        [](Playtest&, const ScriptLine&) {
                          PrintAsOneLine(PlayData::HasMyData() ? PlayData::ToJson() : "");
                        });

const Command printDeviceSave("print device-save", "", "the save that the device holds",
                              [](Playtest&, const ScriptLine&) {
                                PrintAsOneLine(PlayData::GetRawJsonString());
                              });

}  // namespace
}  // namespace pt
