#pragma once
#include <string>
#include <vector>

namespace online {

// How lists on the server show a player: the first 16 hex digits of SHA-256 of
// "krumbel-player:" + uid. The uid itself is all that proves who a player is, so the server
// never shows it to others; the server computes the same pseudonym.
std::string Pseudonym(const std::string& uid);

// True when a uid field of a ranking or list names this player: their identifier, or the
// pseudonym the server shows for it.
bool IsOwnUid(const std::string& uidField);

// The name sent with scores and stars: the stored name, or "Player" when it reads empty.
std::string PlayerNameForServer();

// A name as it may be saved: only a to z, A to Z, 0 to 9 and space kept, at most 20 of them.
std::string CleanPlayerName(const std::string& text);

// The characters of a typed name that CleanPlayerName leaves out, each once, in the order they
// first appear (a byte that starts no UTF-8 character counts as one).
std::vector<std::string> LeftOutOfName(const std::string& text);

}  // namespace online
