/*
 * Holds the single menu-actions pointer, which stays null until an implementation is installed.
 */
#include "game/menus/MenuActions.h"

cIMenuActions* gMenuActions = nullptr;
