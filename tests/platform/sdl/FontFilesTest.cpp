/*
 * Checks which font files are picked from an ordered list of folders, using temporary folders with
 * dummy files, and which folders are searched by default.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "SdlTestSupport.h"
#include "platform/sdl/FontFiles.h"

namespace engine::testing {
namespace {

// The temporary stream closes at the end of the statement, so the file is on disk before a search
// starts.
void Touch(const std::string& path) {
    std::ofstream(path) << "x";
}

TEST(FontFilesTest, TheFirstFolderHoldingEachFaceWins) {
    TempDir first, second;
    Touch(first.File(FontFiles::kRegularName));
    Touch(second.File(FontFiles::kRegularName));
    Touch(second.File(FontFiles::kBoldName));
    // A missing folder is passed over. Each face is searched for separately, so bold may come from
    // a later folder than regular.
    const FontFiles found = FontFiles::Find({"/no/such/folder", first.Path(), second.Path()});
    EXPECT_EQ(found.regular, first.File(FontFiles::kRegularName));
    EXPECT_EQ(found.bold, second.File(FontFiles::kBoldName));
}

TEST(FontFilesTest, MissingFacesAreEmpty) {
    TempDir empty;
    std::filesystem::create_directory(empty.File(FontFiles::kBoldName));  // a folder, not a font
    const FontFiles found = FontFiles::Find({empty.Path()});
    EXPECT_TRUE(found.regular.empty());
    EXPECT_TRUE(found.bold.empty());
}

TEST(FontFilesTest, TheEnvironmentFolderIsSearchedFirst) {
    const char* previous = std::getenv("KRUMBEL_FONT_DIR");
    // Copied because setenv may invalidate the pointer from getenv.
    const std::string saved = previous ? previous : "";
    setenv("KRUMBEL_FONT_DIR", "/opt/krumbel-fonts", 1);
    const auto dirs = FontFiles::DefaultSearchDirs();
    // Restored before the assertions, since a failing ASSERT leaves the test at once.
    if (previous)
        setenv("KRUMBEL_FONT_DIR", saved.c_str(), 1);
    else
        unsetenv("KRUMBEL_FONT_DIR");
    ASSERT_FALSE(dirs.empty());
    EXPECT_EQ(dirs.front(), "/opt/krumbel-fonts");
    EXPECT_NE(std::find(dirs.begin(), dirs.end(), "/usr/share/fonts/truetype/dejavu"), dirs.end());
}

}  // namespace
}  // namespace engine::testing
