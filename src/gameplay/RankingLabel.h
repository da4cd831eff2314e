#pragma once
#include <memory>
#include <string>

#include "online/ScoresClient.h"
#include "platform/core/Ref.h"
#include "platform/core/World.h"
#include "platform/services/HttpClient.h"
#include "platform/ui/UiText.h"

class GameplayManager;

// What the two player-centred ranking labels of the panels that end a play share: the label
// they sit on, the name field shown once a ranking has been shown, the hint beside an empty
// list, and the gameplay manager of the scene.
class RankingLabel : public engine::Component {
public:
    engine::Ref<engine::ui::UiText> text;
    engine::Ref<engine::Object> EnterNameField;
    engine::Ref<GameplayManager> gameplayManager;
    // "no entries yet", shown instead of an empty box while the list that came is empty.
    engine::Ref<engine::Object> emptyListHint;

    void Awake() override;
    // Reports the player's result again and shows the ranking anew (after a change of name).
    virtual void Refresh() = 0;

protected:
    // A message in place of the list.
    void ShowMessage(const std::string& message);
    // A list's text (empty for an empty list), then the name field.
    void ShowList(const std::string& listText);
    void ShowEnterNameField(bool shown);
    // Whether a request failed once it is done.
    static bool Failed(const std::shared_ptr<engine::HttpRequest>& request) {
        return !request || request->Failed();
    }
    // The answer of the player-centred list asked for: the download error when it failed, the
    // rows when it holds them; an answer of the wrong form leaves what the label shows.
    void ShowAnswer(const std::shared_ptr<engine::HttpRequest>& list, online::RankingValue kind);
};
