// The program's application. Until the game's own application arrives, the
// program runs the framework's bare application: the default interpreter,
// Escape quits.
#include "framework/app/QVApplication.h"
#include "framework/app/QVRunApplication.h"

cQVApplication* CreateApplication()
{
    return new cQVApplication;
}
