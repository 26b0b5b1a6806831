/*
 * Tests the base command interpreter and the default one. The base interpreter draws whatever its
 * hot-spot list holds, in list order, into the window it was given, and it draws nothing when it
 * has no list. The default interpreter calls Quit on the global application only for a key-down of
 * code 1.
 */
#include <gtest/gtest.h>

#include "framework/app/QVApplication.h"
#include "framework/gui/QVCommandInterpreter.h"
#include "framework/gui/QVHotSpot.h"
#include "tests/framework/gui/GuiFixture.h"

namespace {

// Draws itself as a text with its id, so the order of drawing shows.
class cNamedSpot : public cQVHotSpot
{
public:
    // The id doubles as the drawn text, so the draw log shows the order in which spots were drawn.
    explicit cNamedSpot(int id) { SetId(id); }
    void Draw(cIQVPlatformWindow* window) override
    {
        const u32 colour = 0;
        window->DrawText(0, 0, std::to_string(GetId()).c_str(), &colour, true);
    }
};

// Exposes a list that the test fills with stack spots; the interpreter only reads it.
class cSpotInterpreter : public cQVCommandInterpreter
{
public:
    tHotSpotList* GetHotSpotList() override { return &m_spots; }
    tHotSpotList m_spots;
};

class CommandInterpreter : public cGuiTest
{
};

TEST_F(CommandInterpreter, DrawsItsSpotsInListOrderIntoItsWindow)
{
    cNamedSpot first(1), second(2), third(3);
    cSpotInterpreter interpreter;
    interpreter.m_spots = {&first, &second, &third};
    interpreter.SetWindow(&m_window);
    EXPECT_EQ(&m_window, interpreter.GetWindow());
    // Draw visits the list front to back, so the texts come out as 1, 2, 3.
    interpreter.Draw();
    const std::vector<sDrawCall> texts = Draws("DrawText");
    ASSERT_EQ(3u, texts.size());
    EXPECT_EQ("1", texts[0].text);
    EXPECT_EQ("2", texts[1].text);
    EXPECT_EQ("3", texts[2].text);
}

TEST_F(CommandInterpreter, WithoutSpotsDrawsNothing)
{
    // The base class has no window and no list until they are given, and Draw with a null list
    // draws nothing.
    cQVCommandInterpreter interpreter;
    EXPECT_EQ(nullptr, interpreter.GetWindow());
    EXPECT_EQ(nullptr, interpreter.GetHotSpotList());
    interpreter.Draw();
    EXPECT_TRUE(m_window.m_draws.empty());
}

// Stands in for the application, counting Quit calls instead of ending the program.
class cQuitCounter : public cQVApplication
{
public:
    void Quit() override { ++m_quits; }
    int m_quits = 0;
};

TEST_F(CommandInterpreter, DefaultInterpreterQuitsOnEscapeOnly)
{
    cQuitCounter application;
    // The default interpreter reaches Quit through gApplication, so the counter must be installed
    // first and cleared again at the end.
    gApplication = &application;
    CDefaultCommandInterpreter interpreter;
    interpreter.OnKeyDown(0);
    interpreter.OnKeyDown(28);
    interpreter.OnKeyUp(1);
    interpreter.OnKeyHeld(1);
    // A character 27 through OnChar, other key codes, key-up, held keys, mouse and commands all
    // leave the count at 0.
    interpreter.OnChar(27);
    interpreter.OnMouseDown(0, 0, 1);
    interpreter.OnCommand(1);
    EXPECT_EQ(0, application.m_quits);
    interpreter.OnKeyDown(1);
    EXPECT_EQ(1, application.m_quits);
    gApplication = nullptr;
}

} // namespace
