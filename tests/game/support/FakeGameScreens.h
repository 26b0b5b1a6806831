#pragma once
// The bridge's inspector and the menus' dialogs as the rules see them: the
// inspector remembers what it shows, the dialogs answer from a script and
// record what they were asked.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "game/model/GameScreens.h"

class cFakeGameInspector : public cIGameInspector
{
public:
    void InspectObject(sSectorObject* object) override
    {
        m_inspected = object;
        m_shown.push_back(object);
    }
    sSectorObject* GetInspectedObject() const override { return m_inspected; }

    sSectorObject* m_inspected = nullptr;
    // Every InspectObject, in order.
    std::vector<sSectorObject*> m_shown;
};

class cFakeGameDialogs : public cIGameDialogs
{
public:
    sNewGameAnswer RunNewGame() override
    {
        m_calls.push_back("RunNewGame");
        return m_newGame;
    }
    void RunEndGame() override { m_calls.push_back("RunEndGame"); }
    // Answers the next scripted button, else Ok.
    int ShowMessage(const char* text, int buttons) override
    {
        m_calls.push_back("ShowMessage");
        m_messages.push_back(text);
        m_buttons.push_back(buttons);
        if (m_answers.empty())
            return 1;
        const int answer = m_answers.front();
        m_answers.pop_front();
        return answer;
    }
    // Runs what the save dialog would do on Save, then answers.
    int RunSaveGame() override
    {
        m_calls.push_back("RunSaveGame");
        if (m_onSave)
            m_onSave();
        return m_saveResult;
    }
    int RunLoadGame(std::string& fileName) override
    {
        m_calls.push_back("RunLoadGame");
        fileName = m_loadFile;
        return m_loadResult;
    }

    sNewGameAnswer m_newGame{1, "Kestrel", 100};
    std::deque<int> m_answers;
    std::vector<std::string> m_messages;
    std::vector<int> m_buttons;
    std::function<void()> m_onSave;
    int m_saveResult = 1;
    int m_loadResult = 1;
    std::string m_loadFile = "game00.crv";
    std::vector<std::string> m_calls;
};
