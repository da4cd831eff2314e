#pragma once
#include "platform/core/World.h"

// Marks the editor's element palette, which the editor manager shows while editing and hides
// while a play-test runs. It has no behaviour of its own.
class LevelEditorElementsPanel : public engine::Component {};

// Marks the editor's save button (bound to the manager's SaveScene on the scene); the manager
// tints it by the board's saved state.
class SaveButton : public engine::Component {};

// Marks the editor's exit button (bound to the manager's ExitFromLevelGenetator on the scene);
// the manager lets it be pressed only while the board is saved.
class ExitEditorButton : public engine::Component {};
