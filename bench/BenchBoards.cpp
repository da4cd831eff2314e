/*
 * Builds the boards as level text: a goal line, a map line, then one line per row. A board starts
 * as a solid square of bricks, its interior is overwritten cell by cell, and the player goes into
 * cell (1, 1) after that fill. Random boards use fixed seeds, so the same side gives the same text
 * on every call.
 */
#include "BenchBoards.h"

#include <random>
#include <vector>

namespace bench {
namespace {
using Rows = std::vector<std::string>;

Rows Framed(int side) {
    return Rows(size_t(side + 2), std::string(size_t(side + 2), '#'));
}

std::string Text(const Rows& rows) {
    std::string text = "goal 1000\nmap\n";
    for (auto& r : rows) text += r + "\n";
    return text;
}

Rows BusyRows(int side, bool withMovers) {
    std::mt19937 rng(5);
    Rows rows = Framed(side);
    for (int y = 1; y <= side; ++y)
        for (int x = 1; x <= side; ++x) {
            // One draw per cell whatever withMovers says, so both variants share their layout: 183
            // gives 'B' in one and a blank in the other, and 460 to 999 stay blank in both.
            const int r = int(rng() % 1000);
            char c = ' ';
            if (r < 90)
                c = 'o';
            else if (r < 180)
                c = '*';
            else if (r < 186)
                c = withMovers ? 'B' : ' ';
            else if (r < 400)
                c = '.';
            else if (r < 460)
                c = '=';
            rows[size_t(y)][size_t(x)] = c;
        }
    if (withMovers) {
        // From side 5 up both cells lie inside the border: side 57 puts them at row 28, column 28
        // and row 29, column 31.
        rows[size_t(side / 2)][size_t(side / 2)] = 'L';
        rows[size_t(side / 2) + 1][size_t(side / 2) + 3] = 'L';
    }
    rows[1][1] = 'P';
    return rows;
}
}  // namespace

std::string RestingBoard(int side) {
    std::mt19937 rng(11);
    Rows rows = Framed(side);
    for (int y = 1; y <= side; ++y)
        for (int x = 1; x <= side; ++x) {
            const int r = int(rng() % 100);
            char c = r < 70 ? '.' : r < 82 ? '=' : r < 91 ? 'o' : r < 99 ? '*' : 'S';
            // Stones and diamonds rest on soil, so nothing falls or rolls.
            if ((c == 'o' || c == '*') && y < side) rows[size_t(y + 1)][size_t(x)] = '.';
            rows[size_t(y)][size_t(x)] = c;
        }
    rows[1][1] = 'P';
    return Text(rows);
}

std::string BusyBoard(int side) {
    return Text(BusyRows(side, true));
}

std::string SettlingBoard(int side) {
    return Text(BusyRows(side, false));
}

std::string LavaCavity(int side) {
    Rows rows = Framed(side);
    for (int y = 1; y <= side; ++y)
        for (int x = 1; x <= side; ++x) rows[size_t(y)][size_t(x)] = 'L';
    rows[1][1] = 'P';
    // Placed after the fill, which would overwrite them; the border closes the corner's other
    // sides.
    rows[1][2] = rows[2][1] = rows[2][2] = '#';
    return Text(rows);
}

std::string ButterflyBoard(int side, bool checkered) {
    Rows rows = Framed(side);
    for (int y = 1; y <= side; ++y)
        for (int x = 1; x <= side; ++x)
            rows[size_t(y)][size_t(x)] = !checkered || (x + y) % 2 == 0 ? 'B' : ' ';
    // The player stands walled off in a corner, where no butterfly reaches them.
    rows[1][1] = 'P';
    rows[1][2] = rows[2][1] = rows[2][2] = '#';
    return Text(rows);
}

}  // namespace bench
