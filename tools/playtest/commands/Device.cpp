// The commands that pass time and work the device.

#include <fmt/format.h>
#include <malloc.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "platform/base/Clock.h"
#include "platform/storage/PreferenceStore.h"
#include "playtest/Playtest.h"
#include "playtest/Registry.h"

namespace pt {
namespace {

void SwitchNetwork(Playtest& playtest, const ScriptLine& line) {
  if (line.arguments[0] != "on" && line.arguments[0] != "off")
    throw std::runtime_error("it is either on or off");
  playtest.SetNetwork(line.arguments[0] == "on");
}

// The process's memory now and at its highest, as the system counts it, and what of it the heap has handed
// out and not had back: a long run prints it now and then to show that it does not grow. Resident memory that
// rises while the heap in use stays level is the allocator keeping what a busy moment freed.
void PrintMemory(Playtest&, const ScriptLine&) {
  std::ifstream status("/proc/self/status");
  long resident = -1;
  long peak = -1;
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) resident = std::stol(line.substr(6));
    if (line.starts_with("VmHWM:")) peak = std::stol(line.substr(6));
  }
  if (resident < 0 || peak < 0) throw std::runtime_error("the system does not say");
  const struct mallinfo2 heap = mallinfo2();
  constexpr double Megabyte = 1024.0 * 1024.0;
  fmt::print("memory\t{}\t{:.1f}\t{:.1f}\t{:.1f}\n", Clock::TrueUtcNow().ToString(), resident / 1024.0,
             peak / 1024.0, static_cast<double>(heap.uordblks + heap.hblkhd) / Megabyte);
}

// "-365d", "+2h", "90m", "0": how far the device's clock is set from the true time.
TimeSpan ParseOffset(const std::string& text) {
  size_t used = 0;
  const double amount = std::stod(text, &used);
  const std::string unit = text.substr(used);
  if (unit == "d") return TimeSpan::FromExactSeconds(amount * 86400);
  if (unit == "h") return TimeSpan::FromExactSeconds(amount * 3600);
  if (unit == "m") return TimeSpan::FromExactSeconds(amount * 60);
  if (unit == "s" || unit.empty()) return TimeSpan::FromExactSeconds(amount);
  throw std::runtime_error("an offset is a number with d, h, m or s, as -365d");
}

const Command clock(
    "clock", "OFFSET",
    "sets the device's clock that far from the true time, as -365d, +2h or 0; the server's "
    "clock stays true",
    [](Playtest&, const ScriptLine& line) { Clock::SetDeviceOffset(ParseOffset(line.arguments[0])); },
    Command::Needs::Nothing);
const Command zone(
    "zone", "NAME", "moves the device to that time zone, as Pacific/Tongatapu",
    [](Playtest&, const ScriptLine& line) {
      if (!Clock::SetZone(line.arguments[0])) throw std::runtime_error("no such time zone");
    },
    Command::Needs::Nothing);
const Command wait("wait", "SECONDS", "plays on",
                   [](Playtest& playtest, const ScriptLine& line) { playtest.Wait(line.Seconds(0)); });
const Command background("background", "SECONDS", "goes to the background for that long",
                         [](Playtest& playtest, const ScriptLine& line) {
                           playtest.Background(line.Seconds(0));
                         });
const Command restart(
    "restart", "[SECONDS]", "quits, stays away that long and starts again",
    [](Playtest& playtest, const ScriptLine& line) { playtest.Restart(line.Seconds(0)); },
    Command::Needs::Nothing);
const Command network("network", "on|off", "mends or cuts the line", SwitchNetwork, Command::Needs::Nothing);
const Command printMemory("print memory", "",
                          "the time, then the resident, the peak and the heap in use, in MB", PrintMemory,
                          Command::Needs::Nothing);
// For the tests that kill the game: the game stops where it is, as a phone's system stops a game that it is
// about to kill, and the driver says "frozen" and waits for the kill.
const Command freeze("freeze", "", "says \"frozen\" and stops the game where it is, to be killed",
                     [](Playtest&, const ScriptLine&) {
                       std::fputs("frozen\n", stdout);
                       std::fflush(stdout);
                       for (;;) pause();
                     });
// For the tests that kill the game in the middle of a save: the count of the device's writes so far, and the
// write at which the game dies.
const Command printDeviceWrites(
    "print device-writes", "", "how many times the device's store has been written",
    [](Playtest&, const ScriptLine&) {
      std::printf("device-writes\t%d\n", PreferenceStore::Writes());
      std::fflush(stdout);
    },
    Command::Needs::Nothing);
const Command dieAtWrite(
    "die-at-write", "N", "the Nth write of the device's store from now kills the game",
    [](Playtest&, const ScriptLine& line) {
      std::fflush(stdout);
      PreferenceStore::DieAtWrite(std::stoi(line.arguments[0]));
    },
    Command::Needs::Nothing);
const Command allowError(
    "allow-error", "TEXT", "error lines that contain TEXT no longer fail the run",
    [](Playtest& playtest, const ScriptLine& line) { playtest.errors().Allow(line.arguments[0]); },
    Command::Needs::Nothing);

}  // namespace
}  // namespace pt
