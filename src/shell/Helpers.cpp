/*
 * Holds the one shared scene name, which is empty until a button sets it.
 */
#include "shell/Helpers.h"

std::string Helpers::LevelToLoadName;
