/*
 * Holds the rules for how a player is recognised and named. Identity rests on the stored player id
 * and a hash of it, and names on one character test shared by the cleaning and the listing of
 * refused characters.
 */
#include "online/PlayerIdentity.h"

#include <algorithm>

#include "platform/core/Sha256.h"
#include "platform/ui/Utf8.h"
#include "settings/PlayerPrefsManager.h"

namespace online {
namespace {
constexpr size_t kPseudonymDigits = 16;
// SaveNameButton::kNameLimit holds the same 20 for the input field; change both together.
constexpr size_t kMaxNameLength = 20;
constexpr const char* kDefaultName = "Player";

bool IsNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ';
}
}  // namespace

std::string Pseudonym(const std::string& uid) {
    return engine::Sha256Hex("krumbel-player:" + uid).substr(0, kPseudonymDigits);
}

// Without the empty test, a row with no uid would match a player whose stored id is empty.
bool IsOwnUid(const std::string& uidField) {
    if (uidField.empty()) return false;
    const std::string uid = PlayerPrefsManager::GetPlayerID();
    return uidField == uid || uidField == Pseudonym(uid);
}

std::string PlayerNameForServer() {
    const std::string name = PlayerPrefsManager::GetPlayerName();
    return name.empty() ? kDefaultName : name;
}

// Works byte by byte: both bytes of "ë" fail the test, so "Zoë" becomes "Zo".
std::string CleanPlayerName(const std::string& text) {
    std::string name;
    for (const char c : text)
        if (IsNameCharacter(c) && name.size() < kMaxNameLength) name += c;
    return name;
}

std::vector<std::string> LeftOutOfName(const std::string& text) {
    std::vector<std::string> left;
    for (size_t pos = 0; pos < text.size();) {
        // At least one byte is taken each time, so the loop always advances, even where no
        // character starts.
        const size_t length = std::max<size_t>(1, engine::ui::utf8::CharLength(text, pos));
        const std::string character = text.substr(pos, length);
        pos += length;
        if (length == 1 && IsNameCharacter(character[0])) continue;
        if (std::find(left.begin(), left.end(), character) == left.end()) left.push_back(character);
    }
    return left;
}

}  // namespace online
