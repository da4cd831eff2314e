#pragma once
#include "platform/core/Ref.h"
#include "platform/core/World.h"
#include "platform/ui/UiImage.h"

// A row's logo: when first active it shows a picture drawn uniformly from the icon sprites of
// the first row holder of the scene.
class GetRandomImageAsLevelLogo : public engine::Component {
public:
    engine::Ref<engine::ui::UiImage> image;

    void Start() override;
};
