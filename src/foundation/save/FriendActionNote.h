#pragma once

// The note that a fetch keeps, in the save, of what it read from its documents until they have let go of it:
// for each sender's entry, what it takes to remove exactly that from the entry again after a stop, and no
// more. Every save write carries it, so it is small: a digest of the entry's text, and of what the entry held
// the digests of the plain actions' ids, or the compact record with the leading digits of a digest in place
// of each chat line, those of a day run together.

#include <string>
#include <string_view>

namespace pt {
struct FriendActionList;
struct FriendActionListOptimized;
}  // namespace pt

namespace pt::FriendActionNote {

// Sixteen hexadecimal digits.
std::string Digest(std::string_view text);
// The leading digits of a chat line's digest, which the note holds in its place; and whether a noted line,
// of this game or of an older one, which kept all sixteen, is this line's.
std::string LineDigest(std::string_view line);
bool IsLineDigestOf(std::string_view noted, std::string_view line);

// The note of one entry as it was read. It touches no game state, so the worker may make it.
std::string Of(const std::string& text, bool compact);
// The same from the entry already read into its record, or none when it does not read.
std::string Of(const std::string& text, const FriendActionList* read);
std::string Of(const std::string& text, const FriendActionListOptimized* read);

// What taking the noted entry out of the entry as it is now leaves: nothing, so that its field goes; what is
// left of it; or the entry as it is, when it has become one that does not read. A note of an older game holds
// the whole text that was read, and clears the same.
struct Left {
  enum class Kind { Nothing, Rest, Unchanged };
  Kind kind = Kind::Unchanged;
  std::string rest;
};
Left Clear(const std::string& now, const std::string& noted, bool compact);

}  // namespace pt::FriendActionNote
