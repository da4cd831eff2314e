/*
 * Saves and loads the window's size and fullscreen flag through real files in the system's
 * temporary folder. Loading gives a usable state whatever it finds: a missing, damaged, oversized
 * or irregular file leads to defaults or limits, not to an error.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/app/WindowState.h"

namespace {

// The folder is the same in every run, so files of an earlier run may still be there.
std::string TempPath(const std::string& name) {
    return (std::filesystem::temp_directory_path() / "krumbel-window-test" / name).string();
}

TEST(WindowStateTest, WhatIsSavedIsLoadedAgain) {
    const std::string path = TempPath("saved/window.ini");
    // Removes the folder as well as the file, so saving has to create it.
    std::filesystem::remove_all(std::filesystem::path(path).parent_path());
    ASSERT_TRUE(engine::SaveWindowState(path, {1600, 900, true}));
    const engine::WindowState state = engine::LoadWindowState(path);
    EXPECT_EQ(state.width, 1600);
    EXPECT_EQ(state.height, 900);
    EXPECT_TRUE(state.fullscreen);
}

TEST(WindowStateTest, AMissingOrDamagedFileGivesAUsableWindow) {
    EXPECT_EQ(engine::LoadWindowState(TempPath("none/window.ini")).width, 1280);
    const std::string path = TempPath("damaged.ini");
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // Each line is judged alone: 5 is raised to the minimum, the unreadable height falls back to
    // 720, and fullscreen still counts despite the garbage after it.
    std::ofstream(path) << "width = 5\nheight = banana\nfullscreen=1\n\x01\x02 garbage\n";
    const engine::WindowState state = engine::LoadWindowState(path);
    EXPECT_EQ(state.width, engine::kMinWindowSide);
    EXPECT_EQ(state.height, 720);
    EXPECT_TRUE(state.fullscreen);
}

TEST(WindowStateTest, OnlyASmallRegularFileIsRead) {
    std::filesystem::create_directories(TempPath(""));
    // A link to an endless device, and a file of more than a few lines, give the defaults.
    const std::string zero = TempPath("zero.ini");
    // A link left by an earlier run would make create_symlink throw.
    std::filesystem::remove(zero);
    std::filesystem::create_symlink("/dev/zero", zero);
    const std::string big = TempPath("big.ini");
    {
        // The block closes the stream, so the whole file is on disk before it is loaded.
        std::ofstream out(big);
        while (out.tellp() <= std::streamoff(engine::kMaxWindowStateBytes)) out << "width = 1600\n";
    }
    for (const std::string& path : {zero, big}) {
        const engine::WindowState state = engine::LoadWindowState(path);
        EXPECT_EQ(state.width, 1280) << path;
        EXPECT_EQ(state.height, 720) << path;
    }
    std::filesystem::remove(zero);
}

}  // namespace
