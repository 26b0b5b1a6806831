/*
 * Builds the menu test fixture: a factory reporting the art's sizes, an application frame that
 * redraws the installed interpreter, fake menu actions that run the real dialogs, and cMenuTest's
 * set-up, teardown and input helpers. The constructor points the globals at the fixture's members
 * and hooks RunStep to the window's pump, so each pump of a dialog's loop pops and runs one
 * scripted step. Script must therefore be called before a DoModal or Run call, since a pump with
 * no step left throws. The destructor checks that every step ran, the bare screen is installed
 * again and no stream is live, then clears the globals.
 */
#include "tests/game/menus/MenuFixture.h"

#include <cstdio>
#include <stdexcept>

#include "framework/app/QVClock.h"
#include "framework/app/QVGlobals.h"
#include "game/model/GameSounds.h"
#include "game/save/ChunkFile.h"
#include "tests/game/support/RecordFiles.h"

namespace {

// RunStep is a static function handed to the window, so it reaches the fixture through this
// pointer; each new fixture overwrites it, so only one may run at a time.
cMenuTest* sRunning = nullptr;

// The opening animations wait on the clock: one millisecond per reading
// lets them pass at once.
u32 sNow = 0;
u32 SteppingClock()
{
    return ++sNow;
}

} // namespace

cDialogFactory::cDialogFactory(tCallLog& log) : cFakeFactory(log)
{
    // Image sizes as width and height; for example the digit strip is 120 by 16, ten cells of 12
    // pixels.
    m_images = {
        {"bmp\\maindlg.bmp", {640, 480}}, {"bmp\\escmenu.bmp", {288, 426}}, {"bmp\\mainbut.bmp", {828, 48}},
        {"bmp\\loadsave.bmp", {332, 360}}, {"bmp\\dlgbutt.bmp", {288, 32}}, {"bmp\\newgame.bmp", {320, 240}},
        {"bmp\\diffbutt.bmp", {60, 20}},  {"bmp\\enddlg.bmp", {340, 260}},  {"bmp\\hiscore.bmp", {332, 372}},
        {"bmp\\msgbox.bmp", {320, 200}},  {"bmp\\digits.bmp", {120, 16}},
    };
}

void cDialogApplication::Frame()
{
    ++m_frames;
    // Clearing first keeps only this frame's calls, which Draws and TextsDrawn read.
    m_window.m_draws.clear();
    m_window.DrawCommandInterpreter();
}

int cFakeMenuActions::RunNewGameDialog()
{
    m_newGames.push_back(m_dialogs.RunNewGame());
    return m_newGames.back().result;
}

int cFakeMenuActions::OpenSaveGameDialog()
{
    m_saveResults.push_back(m_dialogs.RunSaveGame());
    return m_saveResults.back();
}

int cFakeMenuActions::OpenLoadGameDialog()
{
    std::string fileName;
    // Only result 1 goes on to load; any other result is passed back untouched.
    const int result = m_dialogs.RunLoadGame(fileName);
    if (result != 1)
        return result;
    if (m_loadFails) {
        // With loads failing, a one-button box names the file and 2 is returned, so nothing is
        // recorded in m_loaded.
        m_dialogs.ShowMessage(("Could not load " + fileName).c_str(), 1);
        return 2;
    }
    m_loaded.push_back(fileName);
    return 1;
}

bool cFakeMenuActions::SaveGame(const char* fileName, const char* label)
{
    // The save is recorded before the failure check, so failed saves also appear in m_saves.
    m_saves.push_back(std::string(fileName) + " " + label);
    if (m_saveFails) {
        m_dialogs.ShowMessage("Could not save", 1);
        return false;
    }
    return true;
}

cMenuTest::cMenuTest()
    : m_factory(m_log), m_window(m_log), m_application(m_window), m_dialogs(m_window), m_actions(m_dialogs)
{
    // The dialogs reach the factory, application, game, actions and click sound through these
    // globals, so they are set before any dialog is built.
    gPlatformFactory = &m_factory;
    gApplication = &m_application;
    gGame = &m_game;
    gMenuActions = &m_actions;
    gGameSounds[kSoundClick] = &m_click;
    SetClockSource(SteppingClock);
    sRunning = this;
    m_window.m_charWidth = kCharWidth;
    m_window.m_textHeight = kTextHeight;
    m_window.m_onPump = RunStep;
    m_window.SetCommandInterpreter(&m_screen);
    m_game.highScores = DefaultHighScores();
}

cMenuTest::~cMenuTest()
{
    EXPECT_TRUE(m_steps.empty()) << m_steps.size() << " steps were not run";
    EXPECT_EQ(&m_screen, m_window.m_interpreter) << "a dialog is still installed";
    EXPECT_EQ(0, m_factory.m_streams.m_liveStreams) << "a data stream was not released";
    m_window.m_interpreter = nullptr; // the screen is not the window's to delete
    sRunning = nullptr;
    SetClockSource(nullptr);
    gGameSounds[kSoundClick] = nullptr;
    gMenuActions = nullptr;
    gGame = nullptr;
    gApplication = nullptr;
    gPlatformFactory = nullptr;
}

void cMenuTest::Script(std::vector<tStep> steps)
{
    // Replaces any steps left over from an earlier script in the same test.
    m_steps.assign(steps.begin(), steps.end());
}

void cMenuTest::RunStep(cFakeWindow&)
{
    if (sRunning->m_steps.empty())
        throw std::runtime_error("a dialog still runs after the last step");
    // The step is copied and popped before it runs, so a step whose click opens a nested dialog
    // lets that dialog's pumps take the following steps instead of rerunning this one.
    const tStep step = sRunning->m_steps.front();
    sRunning->m_steps.pop_front();
    step();
}

void cMenuTest::Down(int x, int y)
{
    m_window.m_interpreter->OnMouseDown(x, y, kMouseLeft);
}

void cMenuTest::Up(int x, int y)
{
    m_window.m_interpreter->OnMouseUp(x, y, kMouseLeft);
}

void cMenuTest::Click(int x, int y)
{
    Down(x, y);
    Up(x, y);
}

void cMenuTest::Type(const std::string& text)
{
    // The unsigned char cast keeps bytes above 127 from reaching OnChar as negative values.
    for (char c : text)
        m_window.m_interpreter->OnChar(static_cast<unsigned char>(c));
}

void cMenuTest::PutSave(int slot, const std::string& label)
{
    tBytes file;
    AppendIntRecord(file, "VERS", {1});
    if (!label.empty())
        AppendRecord(file, "FNAM", tBytes(label.begin(), label.end()));
    AppendRecord(file, "NAME", tBytes{'A', 'n', 'n'});
    char name[16];
    // Slot 1 gives "game01.crv", the name the load and save tests expect.
    std::snprintf(name, sizeof name, "game%02d.crv", slot);
    m_factory.m_streams.m_files.files[name] = file;
}

std::vector<sDrawCall> cMenuTest::Draws(const char* what) const
{
    std::vector<sDrawCall> found;
    for (const sDrawCall& call : m_window.m_draws) {
        // The std::string is compared with the C string by content.
        if (call.what == what)
            found.push_back(call);
    }
    return found;
}

std::vector<std::string> cMenuTest::TextsDrawn() const
{
    std::vector<std::string> texts;
    for (const sDrawCall& call : Draws("DrawText"))
        texts.push_back(call.text);
    return texts;
}
