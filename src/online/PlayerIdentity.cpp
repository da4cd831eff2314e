/*
 * Decides how the player is named to the server and recognised in its lists, from the stored
 * identifier and name.
 */
#include "online/PlayerIdentity.h"

#include "platform/core/Sha256.h"
#include "settings/PlayerPrefsManager.h"

namespace online {
namespace {
// The server makes the same cut, so changing this alone would stop IsOwnUid from matching
// pseudonyms.
constexpr size_t kPseudonymDigits = 16;
constexpr size_t kMaxNameLength = 20;
constexpr const char* kDefaultName = "Player";

bool IsNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ';
}
}  // namespace

std::string Pseudonym(const std::string& uid) {
    return engine::Sha256Hex("krumbel-player:" + uid).substr(0, kPseudonymDigits);
}

bool IsOwnUid(const std::string& uidField) {
    // Without this, an empty field would match an empty stored identifier.
    if (uidField.empty()) return false;
    const std::string uid = PlayerPrefsManager::GetPlayerID();
    return uidField == uid || uidField == Pseudonym(uid);
}

std::string PlayerNameForServer() {
    const std::string name = PlayerPrefsManager::GetPlayerName();
    return name.empty() ? kDefaultName : name;
}

std::string CleanPlayerName(const std::string& text) {
    std::string name;
    // The limit counts kept characters, so dropped ones use up no room: "J.-K. 7" becomes "JK 7".
    for (const char c : text)
        if (IsNameCharacter(c) && name.size() < kMaxNameLength) name += c;
    return name;
}

}  // namespace online
