#pragma once

// The machine that the game runs on, and the installed app. A run on the simulated clock leaves the desktop
// alone: it opens no link and has a clipboard of its own.

#include <string>
#include <string_view>
#include <vector>

#include "platform/services/SystemLanguage.h"

namespace pt {

// Whose sign-in and game service the game uses. Other has none.
NAMED_ENUM(DevicePlatform, Android, IPhone, Editor, Other);

namespace Device {

// The setting "platform". A desktop takes the Android road by default.
DevicePlatform Platform();
// The setting "language", or else the desktop's.
SystemLanguage Language();
std::string Model();
std::string OperatingSystem();

std::string ProductName();
std::string PackageId();
std::string AppVersion();
// Grows with every version: 1.2.3 is 10203.
int VersionCode();
// Made at the first start on a data folder.
std::string InstallationId();

// The embedded backend is always within reach, unless a test cuts the line. That lasts across a restart. A
// backend server is out of reach from a request that found it gone until it answers again.
bool IsNetworkReachable();
void SetNetworkReachable(bool reachable);

// Hands an http, https or mailto address to the desktop. Anything else is refused with a warning.
bool OpenLink(std::string_view address);
const std::vector<std::string>& OpenedLinks();
// For a text that becomes part of an address.
std::string EscapeForLink(std::string_view text);

void SetClipboard(std::string_view text);
std::string Clipboard();

// A desktop decides for itself when its screen sleeps, so the wish is only kept.
void SetKeepAwake(bool keepAwake);
bool KeepAwake();

}  // namespace Device
}  // namespace pt
