#pragma once
// The real dialogs over a fake driver: images of the art's sizes, data
// streams over files in memory, a window with a fixed-pitch font that runs a
// script of clicks and characters, one step at each pump of a dialog's loop,
// and a click sound that counts its plays. The rules the menus call are a
// fake that runs the real dialogs as the game does.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <iterator>
#include <string>
#include <typeinfo>
#include <vector>

#include "framework/app/QVApplication.h"
#include "framework/gui/QVCommandInterpreter.h"
#include "framework/gui/QVHotSpot.h"
#include "game/menus/GameDialogs.h"
#include "game/menus/MenuActions.h"
#include "game/model/GameState.h"
#include "tests/game/support/FakeSound.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/MemoryFactory.h"

// Surfaces as the fake driver makes them, data streams from a memory store.
class cDialogFactory : public cFakeFactory
{
public:
    explicit cDialogFactory(tCallLog& log);
    cIQVDataStream* CreateDataStream() override { return m_streams.CreateDataStream(); }
    void DestroyDataStream(cIQVDataStream* stream) override { m_streams.DestroyDataStream(stream); }

    cMemoryFactory m_streams;
};

// Each frame draws the installed interpreter afresh: m_draws holds the last
// frame only.
class cDialogApplication : public cQVApplication
{
public:
    explicit cDialogApplication(cFakeWindow& window) : m_window(window) {}
    void Frame() override;

    int m_frames = 0;

private:
    cFakeWindow& m_window;
};

// What the rules do for the menus, over the real dialogs.
class cFakeMenuActions : public cIMenuActions
{
public:
    explicit cFakeMenuActions(cGameDialogs& dialogs) : m_dialogs(dialogs) {}

    int RunNewGameDialog() override;
    int OpenSaveGameDialog() override;
    int OpenLoadGameDialog() override;
    bool SaveGame(const char* fileName, const char* label) override;

    // When set, a load or save fails and tells the player with a box.
    bool m_loadFails = false;
    bool m_saveFails = false;
    std::vector<cIGameDialogs::sNewGameAnswer> m_newGames;
    std::vector<int> m_saveResults;
    std::vector<std::string> m_loaded;
    // "file label" of every save asked for.
    std::vector<std::string> m_saves;

private:
    cGameDialogs& m_dialogs;
};

// The screen under the dialogs: no spots of its own.
class cBareScreen : public cQVCommandInterpreter
{
};

class cMenuTest : public ::testing::Test
{
protected:
    typedef std::function<void()> tStep;

    static const int kCharWidth = 8;
    static const int kTextHeight = 16;

    cMenuTest();
    ~cMenuTest() override;

    // The steps the next pumps run, one each. A dialog still running when
    // they are used up fails the test instead of waiting for ever.
    void Script(std::vector<tStep> steps);
    // Steps that check which dialog is installed before they act.
    template <class tDialog> tStep ClickIn(int x, int y) { return Checked<tDialog>([=] { Click(x, y); }); }
    template <class tDialog> tStep DragIn(int fromX, int fromY, int toX, int toY)
    {
        return Checked<tDialog>([=] { Down(fromX, fromY); Up(toX, toY); });
    }
    template <class tDialog> tStep TypeIn(std::string text)
    {
        return Checked<tDialog>([=] { Type(text); });
    }
    // A pump that only lets a frame be drawn.
    template <class tDialog> tStep WaitIn() { return Checked<tDialog>([] {}); }
    template <class tDialog> tStep Checked(tStep act)
    {
        return [this, act] {
            cIQVCommandInterpreter* installed = m_window.m_interpreter;
            EXPECT_NE(nullptr, dynamic_cast<tDialog*>(installed))
                << "expected " << typeid(tDialog).name() << " installed, found "
                << (installed ? typeid(*installed).name() : "none") << " at pump " << m_window.m_pumps;
            act();
        };
    }

    void Down(int x, int y);
    void Up(int x, int y);
    void Click(int x, int y);
    void Type(const std::string& text);

    // A saved game's file as the game writes it, with the label's record
    // when the label is not empty.
    void PutSave(int slot, const std::string& label);
    // A spot of the installed dialog, in the order the dialog made them (the
    // screen under it has none).
    template <class tSpot> tSpot& InstalledSpot(int index)
    {
        tHotSpotList* spots = dynamic_cast<cQVCommandInterpreter&>(*m_window.m_interpreter).GetHotSpotList();
        auto spot = spots->begin();
        std::advance(spot, index);
        return dynamic_cast<tSpot&>(**spot);
    }
    int Clicks() const { return static_cast<int>(m_click.m_calls.size()); }
    std::vector<sDrawCall> Draws(const char* what) const;
    // The texts drawn in the last frame.
    std::vector<std::string> TextsDrawn() const;

    tCallLog m_log;
    cDialogFactory m_factory;
    cFakeWindow m_window;
    cDialogApplication m_application;
    cBareScreen m_screen;
    cGameState m_game;
    cFakeSound m_click;
    cGameDialogs m_dialogs;
    cFakeMenuActions m_actions;

private:
    static void RunStep(cFakeWindow& window);

    std::deque<tStep> m_steps;
};
