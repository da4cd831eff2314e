// The gameplay manager's time-challenge part: the set-up of a level, the board generator and the
// clock. The rest of the manager is in GameplayManager.cpp.
#include <cmath>
#include <vector>

#include "board/Gate.h"
#include "board/Player.h"
#include "gameplay/GameManager.h"
#include "gameplay/GameplayManager.h"
#include "platform/core/Animator.h"
#include "platform/core/Random.h"
#include "platform/ui/Slider.h"
#include "settings/PlayerPrefsManager.h"

using engine::Vec3;

namespace {
// The clock's start: ten units a level on top of twenty.
constexpr int kClockPerLevel = 10;
constexpr int kClockBase = 20;
// The clock loses one physics step's worth each step; at 40 steps a second a unit is a second.
constexpr double kClockStep = 0.025;
// From this many units left the slider shows that time is running out.
constexpr float kRunningOutAt = 10;
// Drawn cells: r from 1 to 99 against the chances of soil, wall and boulder; above them, diamond.
constexpr int kDiceMin = 1, kDiceEnd = 100;
// A skull's shaft centre is drawn from 4 to n - 5 each way, so the whole shaft stays among the
// drawn cells, clear of the soil corners.
constexpr int kSkullLow = 4;
constexpr int kSkullHighBelowSide = 5;
// The board side grows by one a level from eight at level 1.
constexpr int kSideOverLevel = 7;

int SkullCount(int n) {
    if (n <= 10) return 0;
    if (n <= 20) return 1;
    if (n <= 30) return 2;
    if (n <= 40) return 3;
    return 4;
}
}  // namespace

void GameplayManager::SetUpTimeChallenge() {
    bombButton = engine::Resources::Load("Prefabs/BombButton");
    grass = engine::Resources::Load("Prefabs/Grass");
    brick = engine::Resources::Load("Prefabs/Brick");
    wall = engine::Resources::Load("Prefabs/Wall");
    stone = engine::Resources::Load("Prefabs/Stone");
    timeChallengeEnemy = engine::Resources::Load("Prefabs/Skull");
    timeSlider = engine::Resources::Load("Prefabs/TimeSlider");
    helpImage = engine::Resources::Load("Prefabs/HelpImage");
    if (engine::Object* o = engine::Instantiate(timeSlider, {}, canvas.get()))
        slider = o->GetComponentInChildren<engine::ui::Slider>();
    const int level = GameManager::Instance().LevelTimeChallenge();
    timeToComplete = float(level * kClockPerLevel + kClockBase);
    if (slider) {
        slider->maxValue = timeToComplete;
        slider->minValue = 0;
        slider->wholeNumbers = false;
    }
}

void GameplayManager::StartTimeChallenge() {
    const int level = GameManager::Instance().LevelTimeChallenge();
    if (!isBoardFromFile) PrepareTimeChallengeScene(level);
    bombButtonInst = CreateHudObject(bombButton);
    if (level == 1 && PlayerPrefsManager::GetHelpDone() != 1) {
        helpImageInst = engine::Instantiate(helpImage, {}, canvas.get());
        engine::Time::SetTimeScale(0);
    }
}

void GameplayManager::PrepareTimeChallengeScene(int level) {
    const int n = level + kSideOverLevel;
    boardSize = n;
    boardExtent = {0, 0, n + 1, n + 1};
    auto put = [](const engine::Prefab* prefab, int x, int y) {
        return engine::Instantiate(prefab, {float(x), float(y), 0});
    };

    for (int x = 0; x <= n + 1; ++x) brickInst = put(brick, x, 0);
    for (int x = 0; x <= n + 1; ++x) brickInst = put(brick, x, n + 1);
    for (int y = 1; y <= n; ++y) brickInst = put(brick, 0, y);
    for (int y = 1; y <= n; ++y) brickInst = put(brick, n + 1, y);

    if (!player) player = engine::FindObjectOfType<Player>();
    if (!gate) gate = engine::FindObjectOfType<Gate>();
    std::vector<engine::Object*> drawn;
    for (int x = 1; x <= n; ++x)
        for (int y = 1; y <= n; ++y) {
            if (x == 1 && y == 1) {
                if (player) player->SetPosition({float(x), float(y), 0});
            } else if (x == n && y == n) {
                if (gate) gate->SetPosition({float(x), float(y), 0});
            } else if ((x <= 2 && y <= 2) || (x >= n - 2 && y >= n - 2)) {
                // Room to move at the start and round the gate.
                grassInst = put(grass, x, y);
            } else {
                const int r = engine::Random::Range(kDiceMin, kDiceEnd);
                engine::Ref<engine::Object>* last = &diamondInst;
                const engine::Prefab* kind = diamond;
                if (r <= grassChance) {
                    last = &grassInst, kind = grass;
                } else if (r <= wallChance) {
                    last = &wallInst, kind = wall;
                } else if (r <= stoneChance) {
                    last = &stoneInst, kind = stone;
                }
                *last = put(kind, x, y);
                if (*last) drawn.push_back(last->get());
            }
        }

    // Each skull stands in an empty vertical shaft of five drawn cells.
    for (int i = SkullCount(n); i > 0; --i) {
        const int x = engine::Random::Range(kSkullLow, n - kSkullHighBelowSide + 1);
        const int y = engine::Random::Range(kSkullLow, n - kSkullHighBelowSide + 1);
        const Vec3 shaft[] = {{float(x), float(y + 2), 0},
                              {float(x), float(y + 1), 0},
                              {float(x), float(y - 1), 0},
                              {float(x), float(y - 2), 0}};
        const Vec3 centre{float(x), float(y), 0};
        for (engine::Object* cell : drawn) {
            const Vec3 at = cell->position();
            bool inShaft = false;
            for (const Vec3& p : shaft) inShaft = inShaft || at == p;
            if (inShaft) {
                engine::Destroy(cell);
            } else if (at == centre) {
                engine::Destroy(cell);
                timeChallengeEnemyInst = put(timeChallengeEnemy, x, y);
            }
        }
    }
}

void GameplayManager::ManageTimeSlider() {
    if (!isTimeChallange) return;
    if (!isGameOver) {
        // Counted in whole steps, so float error never builds up over a long level: the clock
        // reads 29.65, not 29.65001, and a half is a true half when the bonus is rounded.
        const double steps = std::round((double(timeToComplete) - kClockStep) / kClockStep);
        timeToComplete = float(steps * kClockStep);
    }
    if (slider) {
        slider->SetValue(timeToComplete);
        if (timeToComplete <= kRunningOutAt)
            if (auto* anim = slider->gameObject().GetComponent<engine::Animator>())
                anim->SetBool("isTimeRunningOut", true);
    }
    if (timeToComplete <= 0) GameOverBy(DeathCause::OutOfTime);
}
