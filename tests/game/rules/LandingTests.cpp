/*
 * Checks cGameState::Land and Dock with the ship on sector (3, 3) of quadrant (2, 5). Landing
 * needs a friendly inhabited planet on one of the eight sectors around the ship. It refills energy
 * to 999, adds a drawn number of torpedoes with a cap of ten, and costs four hours. Docking needs
 * a station with a nonzero value, asks before a repair of an hour or more, and resupplies without
 * charging hours. A failure logs a message and plays the buzz sound.
 */
#include <gtest/gtest.h>

#include "tests/game/support/RulesFixture.h"
#include "tests/game/support/ScriptedRandom.h"

namespace {

// The ship stands on sector (3, 3) of quadrant (2, 5).
class LandingTest : public cRulesFixture
{
protected:
    void ShowWith(int x, int y, int type, int subtype, int value)
    {
        Put(2, 5, x, y, type, subtype, value);
        // The ship stands at galaxy (2 * 8 + 3, 5 * 8 + 3) = (19, 43).
        ShowShipAt(2 * 8 + 3, 5 * 8 + 3);
        m_game.hoursLeft = 100;
    }
};

TEST_F(LandingTest, OnlyAFriendlyInhabitedWorldOnTheEightSectorsAroundTakesTheShip)
{
    struct sCase
    {
        const char* what;
        int x, y, subtype, value;
        bool lands;
    } cases[] = {
        {"friendly, diagonally next", 4, 4, Inhabited, Friendly, true},
        {"friendly, straight above", 3, 2, Inhabited, Friendly, true},
        {"friendly, two sectors away", 5, 3, Inhabited, Friendly, false},
        {"hostile", 4, 3, Inhabited, Hostile, false},
        {"primitive", 4, 3, Inhabited, Primitive, false},
        {"dead world", 4, 3, DeadWorld, 0, false},
        {"gas giant", 4, 3, GasGiant, 2, false},
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case empties the quadrant so that only its own planet stands near the ship.
        m_game.galaxy.Quadrant(2, 5).objects.clear();
        ShowWith(c.x, c.y, Planet, c.subtype, c.value);
        m_ship.energy = 100;
        m_ship.torpedoes = 2;
        // Sound calls are cleared so each case sees only its own.
        for (cFakeSound& sound : m_sounds)
            sound.m_calls.clear();
        // Only a landing draws, and it gets the drawn value plus one torpedoes: 1 gives two.
        cScriptedRandom random({});
        if (c.lands)
            random.Add(1); // two torpedoes
        m_game.Land();
        if (c.lands) {
            EXPECT_EQ("Landed on friendly planet", LastMessage());
            EXPECT_EQ(999, m_ship.energy);
            EXPECT_EQ(4, m_ship.torpedoes);
            // Each landing costs four hours: 100 becomes 96.
            EXPECT_EQ(96, m_game.hoursLeft);
            EXPECT_EQ(std::vector<std::string>{"Play"}, Sound(kSoundLand));
        } else {
            EXPECT_EQ("No friendly inhabited world nearby", LastMessage());
            EXPECT_EQ(100, m_ship.energy);
            EXPECT_EQ(100, m_game.hoursLeft);
            EXPECT_EQ(std::vector<std::string>{"Play"}, Sound(kSoundBuzz));
        }
    }
}

TEST_F(LandingTest, TorpedoesAreFilledUpToTen)
{
    ShowWith(2, 2, Planet, Inhabited, Friendly);
    m_ship.torpedoes = 9;
    // 9 + 3 is capped at 10, then 10 + 1 stays 10. Two landings cost eight hours, 100 down to 92.
    cScriptedRandom random({2, 0});
    m_game.Land();
    EXPECT_EQ(10, m_ship.torpedoes);
    m_game.Land();
    EXPECT_EQ(10, m_ship.torpedoes);
    EXPECT_EQ(92, m_game.hoursLeft);
}

// Until the view has followed the ship over a quadrant's edge, the shown
// quadrant's objects are not next to it, whatever their sectors.
TEST_F(LandingTest, NothingIsNearbyWhileTheShipIsOutsideTheShownQuadrant)
{
    ShowWith(4, 4, Planet, Inhabited, Friendly);
    Put(2, 5, 2, 2, Station, 0, 1);
    Show(2, 5);
    // The ship moves to quadrant (3, 5), still on sector (3, 3), while the view shows (2, 5). The
    // planet at (4, 4) and the station at (2, 2) would otherwise be next to it.
    PlaceShip(3 * 8 + 3, 5 * 8 + 3);
    cScriptedRandom none({});
    m_game.Land();
    EXPECT_EQ("No friendly inhabited world nearby", LastMessage());
    m_game.Dock();
    EXPECT_EQ("No friendly starbase nearby", LastMessage());
    EXPECT_EQ(100, m_game.hoursLeft);
}

TEST_F(LandingTest, DockingAsksAboutTheRepairHoursAndResuppliesWhateverTheAnswer)
{
    struct sCase
    {
        const char* what;
        int damage; // points taken from the sensors
        int answer;
        const char* question;
        // No damage and damage under ten points ask nothing and repair. Damage of 15 and 25 asks
        // for one and two hours.
        bool repaired;
    } cases[] = {
        {"no damage", 0, 0, nullptr, true},
        {"under ten points", 5, 0, nullptr, true},
        {"one hour, yes", 15, 4, "Repair time is 1 hour, proceed?", true},
        {"two hours, no", 25, 8, "Repair time is 2 hours, proceed?", false},
    };
    ShowWith(4, 2, Station, 0, 1);
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.what);
        m_dialogs.m_messages.clear();
        m_ship.sensors = 100 - c.damage;
        m_ship.energy = 10;
        m_ship.shields = 5;
        m_ship.shieldsUp = true;
        m_ship.torpedoes = 0;
        if (c.question)
            m_dialogs.m_answers.push_back(c.answer);
        cScriptedRandom none({});
        m_game.Dock();
        if (c.question) {
            ASSERT_EQ(1u, m_dialogs.m_messages.size());
            EXPECT_EQ(c.question, m_dialogs.m_messages[0]);
            EXPECT_EQ(12, m_dialogs.m_buttons.back());
        } else {
            EXPECT_TRUE(m_dialogs.m_messages.empty());
        }
        // A refused repair leaves the sensors damaged, but the resupply still happens: energy 999,
        // shields down at 0, torpedoes 10.
        EXPECT_EQ(c.repaired ? 100 : 100 - c.damage, m_ship.sensors);
        EXPECT_EQ(999, m_ship.energy);
        EXPECT_EQ(0, m_ship.shields);
        EXPECT_FALSE(m_ship.shieldsUp);
        EXPECT_EQ(10, m_ship.torpedoes);
        EXPECT_EQ("Docked at friendly base", LastMessage());
        EXPECT_EQ(100, m_game.hoursLeft) << "docking charges no hours";
    }
    // Four docks, four dock sounds.
    EXPECT_EQ(4u, Sound(kSoundDock).size());
}

TEST_F(LandingTest, AnAttackedStarbaseNoLongerServes)
{
    // A station with value 0 is refused just like no station at all.
    ShowWith(4, 2, Station, 0, 0);
    m_game.Dock();
    EXPECT_EQ("No friendly starbase nearby", LastMessage());
    EXPECT_EQ(std::vector<std::string>{"Play"}, Sound(kSoundBuzz));
}

} // namespace
