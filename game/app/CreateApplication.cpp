// The program's application: the game.
#include "framework/app/QVRunApplication.h"
#include "game/app/GameApplication.h"

cQVApplication* CreateApplication()
{
    return new cGameApplication;
}
