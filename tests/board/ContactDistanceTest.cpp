#include <gtest/gtest.h>

#include <string>

#include "gameplay/GameplayManager.h"
#include "support/BoardFixture.h"

namespace {

// The player walks right from column x into the cell holding the element; positions drift by
// millionths on the way, differently in every column, and the contact must come at the same
// step everywhere.
struct ContactCase {
    const char* name;
    char cell;
    // Steps after which the contact has not happened yet, and has.
    int notYet, happened;
};

struct ColumnCase {
    ContactCase contact;
    int column;
};

class ContactDistanceTest : public BoardFixture, public ::testing::WithParamInterface<ColumnCase> {
protected:
    bool Happened(char cell) {
        switch (cell) {
            case '.':
                return Count("Grass") == 0;
            case '*':
                return gm()->diamondsCollected == 1;
            case 'G':
                return gm()->enteredGate;
            default:
                return gm()->isGameOver;
        }
    }
};

TEST_P(ContactDistanceTest, HappensAtTheSameStepInEveryColumn) {
    const ColumnCase& c = GetParam();
    constexpr int kWidth = 60;
    std::string row(kWidth, ' ');
    row.front() = row.back() = '#';
    row[size_t(c.column)] = 'P';
    row[size_t(c.column + 1)] = c.contact.cell;
    const std::string wall(kWidth, '#');
    Load("lives 0\ngoal 0\nmap\n" + wall + "\n" + row + "\n" + wall + "\n");
    Press("right");
    Step(c.contact.notYet);
    EXPECT_FALSE(Happened(c.contact.cell));
    Step(c.contact.happened - c.contact.notYet);
    EXPECT_TRUE(Happened(c.contact.cell));
}

std::vector<ColumnCase> Cases() {
    // Digging and collecting come halfway into the cell, the gate is entered within a tenth of
    // its centre, lava hits on arrival.
    const ContactCase contacts[] = {
        {"Dig", '.', 4, 5}, {"Collect", '*', 4, 5}, {"Gate", 'G', 8, 9}, {"Lava", 'L', 9, 10}};
    std::vector<ColumnCase> out;
    for (const ContactCase& contact : contacts)
        for (int column : {1, 2, 7, 33, 55}) out.push_back({contact, column});
    return out;
}

INSTANTIATE_TEST_SUITE_P(Columns, ContactDistanceTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) {
                             return std::string(info.param.contact.name) + "From" +
                                    std::to_string(info.param.column);
                         });

}  // namespace
