#pragma once
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/Image.h"
#include "platform/core/Input.h"
#include "platform/sdl/SdlApp.h"
#include "platform/sdl/SdlWindow.h"

namespace engine::testing {

// SDL with a window on an invisible video driver. The harness picks the drivers; run alone,
// the test picks them itself. Without any video driver the test is skipped.
class SdlWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        Input::Reset();
        try {
            app = std::make_unique<SdlApp>();
            window = std::make_unique<SdlWindow>();
        } catch (const std::exception& e) {
            GTEST_SKIP() << "no usable video driver: " << e.what();
        }
    }
    void TearDown() override {
        window.reset();
        app.reset();
        Input::Reset();
    }

    std::unique_ptr<SdlApp> app;
    std::unique_ptr<SdlWindow> window;
};

// A fresh folder for one test's files, removed afterwards.
class TempDir {
public:
    TempDir() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path = std::filesystem::temp_directory_path() /
               ("krumbel-" + std::to_string(getpid()) + "-" + info->name());
        std::filesystem::create_directories(path);
    }
    ~TempDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::string File(const std::string& name) const { return (path / name).string(); }
    std::string Path() const { return path.string(); }

private:
    std::filesystem::path path;
};

// Reads a PNG back as 0xRRGGBBAA pixels; an empty image when it cannot be read.
inline Image LoadPng(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return {};
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA8888, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return {};
    Image image(rgba->w, rgba->h);
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(
            static_cast<const Uint8*>(rgba->pixels) + size_t(y) * size_t(rgba->pitch));
        for (int x = 0; x < rgba->w; ++x) image.At(x, y) = row[x];
    }
    SDL_FreeSurface(rgba);
    return image;
}

}  // namespace engine::testing
