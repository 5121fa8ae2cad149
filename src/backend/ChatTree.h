#pragma once

// The public chat's tree: a node of lines for each channel of each of the game's chat languages, one for all
// the channels of a language ("all"), one for everybody ("Global/1") and the operators' "config". A line is a
// child under a new key holding "chat", the sender's record as JSON text, and "timestamp", the server's time.
// Lines live for seconds: each game deletes its own, and the server sweeps away what is left.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/AccessRules.h"

namespace pt::backend {

class Service;
class TreeStore;

// The names of the chat languages, as a key pattern of the access rules: "Dutch|English|...".
const std::string& ChatLanguagePattern();
// The nodes of lines below the chat's root, as patterns of the access rules: a language's channels and its
// "all", and "Global/1".
const std::string& ChatChannelNodes();
inline constexpr std::string_view ChatGlobalNode = "chat/Global/1";

// A player's write below a node of lines (`node`, such as chat/English/2), judged beyond what the rows of the
// access table say of its paths: each new line is a record naming the caller by uid and friend code, timed
// by the server; a removed line is the caller's own; a channel is one that the configuration has; and the
// sender stays within their cap. Throws a Refusal. Writes elsewhere are left to the rows. A node is shared by
// everybody, so one that the write fills lets its oldest lines go: gives their keys, for the caller to
// delete.
std::vector<std::string> CheckChatWrite(const Caller& caller, const Path& node, const Json& children,
                                        TreeStore& trees, const std::function<std::string()>& callersCode);

// Removes every line older than the configured "expireTimeInSec", as of now, through the operator's
// rights, so that the listeners hear of it. Returns how many went.
int SweepChat(Service& service);

}  // namespace pt::backend
