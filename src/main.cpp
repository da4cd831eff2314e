#include <string>
#include <vector>

#include "shell/HeadlessRunner.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    for (const auto& a : args)
        if (a == "--headless") return shell::RunHeadless(args);
    return shell::RunHeadless(args);
}
