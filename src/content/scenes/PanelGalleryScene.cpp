/*
 * Turns a scene name into a board with one UI template laid over it. The registered handler splits
 * the name into template and level, builds the board, and leaves behind a helper object that adds
 * the template on its first update.
 */
#include "content/scenes/PanelGalleryScene.h"

#include <cstdlib>

#include "content/board/BoardScene.h"
#include "content/board/ClassicLevels.h"
#include "level/BoardText.h"
#include "platform/core/World.h"

namespace content {
namespace {

constexpr const char* kPrefix = "gallery_";

// Shows its template under the canvas in the first frame, after the HUD has been built.
class ShowTemplate : public engine::Component {
public:
    std::string path;
    void Update() override {
        engine::Instantiate(engine::Resources::Load(path), {},
                            engine::World::Current().Find("Canvas"));
        // Removes the helper's own object, so the template is created just once.
        engine::Destroy(object());
    }
};

}  // namespace

void RegisterPanelGalleryScenes() {
    engine::World::RegisterScenePrefix(kPrefix, [](const std::string& name) {
        std::string templateName = name.substr(std::string(kPrefix).size());
        // "gallery_PausePanel_3" shows the panel over the board of level 3.
        int level = 0;
        // "PausePanel_3" splits at its last underscore into "PausePanel" and 3; with no underscore
        // the level stays 0.
        const size_t underscore = templateName.rfind('_');
        if (underscore != std::string::npos) {
            level = std::atoi(templateName.c_str() + underscore + 1);
            templateName.resize(underscore);
        }
        const std::string path = "Prefabs/" + templateName;
        const auto& levels = ClassicLevelTexts();
        auto board = levels.find(level);
        if (board == levels.end()) board = levels.begin();
        // Both refusals come before the board is built, so a rejected name creates no objects. The
        // second test holds only when the level table is empty.
        if (!engine::Resources::Has(path) || board == levels.end()) return false;
        std::string error;
        auto parsed = level::ReadBoardText(board->second, "gallery.board", error);
        if (!parsed) return false;
        BuildBoardScene(*parsed);
        engine::World::Current().CreateObject("ShowTemplate")->AddComponent<ShowTemplate>()->path =
            path;
        return true;
    });
}

}  // namespace content
