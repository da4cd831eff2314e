#include "content/scenes/PanelGalleryScene.h"

#include "content/board/BoardScene.h"
#include "content/board/ClassicLevels.h"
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
        engine::Destroy(object());
    }
};

}  // namespace

void RegisterPanelGalleryScenes() {
    engine::World::RegisterScenePrefix(kPrefix, [](const std::string& name) {
        const std::string path = "Prefabs/" + name.substr(std::string(kPrefix).size());
        const auto& levels = ClassicLevelTexts();
        if (!engine::Resources::Has(path) || levels.empty()) return false;
        std::string error;
        auto board = ParseBoard(levels.begin()->second, "gallery.board", error);
        if (!board) return false;
        BuildBoardScene(*board);
        engine::World::Current().CreateObject("ShowTemplate")->AddComponent<ShowTemplate>()->path =
            path;
        return true;
    });
}

}  // namespace content
