#pragma once
// What the rules ask of the screens. The tactical view builds and changes the
// scene, the bridge's inspector shows one sector object, and the dialogs ask
// the player. The game application installs the real screens; the rules'
// tests install fakes. Kept free of any platform header so the rules build
// and run natively.
#include <string>

struct sSectorObject;

class cIGameScene
{
public:
    // Removes every instance and light and empties the torpedo, beam,
    // effect, spinning and enemy-cube lists; nulls every pointer into them.
    virtual void ClearScene() = 0;
    // The whole scene of one quadrant, which becomes the shown quadrant.
    virtual void BuildQuadrantScene(int qx, int qy) = 0;
    // The instance, and light or list entry, of an object of the shown quadrant.
    virtual void CreateSectorObjectInstance(sSectorObject& object) = 0;
    // Takes the object's instance out of the scene with its star light and
    // its spinning-list entry, and nulls the object's pointer. Every rule
    // that removes or replaces an object's instance goes through here.
    virtual void RemoveSectorObjectInstance(sSectorObject& object) = 0;
    virtual void SpawnExplosion(float x, float z) = 0;
    virtual void SpawnSupernova(float x, float z) = 0;

protected:
    ~cIGameScene() {}
};

class cIGameInspector
{
public:
    // Null shows nothing; the rules clear it whenever the shown object goes.
    virtual void InspectObject(sSectorObject* object) = 0;
    virtual sSectorObject* GetInspectedObject() const = 0;

protected:
    ~cIGameInspector() {}
};

class cIGameDialogs
{
public:
    // The new-game dialog: its result (1 Ok, 2 Cancel) with the name and
    // difficulty the player left in it.
    struct sNewGameAnswer
    {
        int result;
        std::string name;
        int difficulty;
    };

    virtual sNewGameAnswer RunNewGame() = 0;
    // The statistics of a won game, then the high scores.
    virtual void RunEndGame() = 0;
    // A game message box with button flags 1 Ok, 2 Cancel, 4 Yes, 8 No;
    // answers the flag of the button pressed.
    virtual int ShowMessage(const char* text, int buttons) = 0;
    // The save dialog's result.
    virtual int RunSaveGame() = 0;
    // The load dialog's result and, for 1, the chosen file name.
    virtual int RunLoadGame(std::string& fileName) = 0;

protected:
    ~cIGameDialogs() {}
};
