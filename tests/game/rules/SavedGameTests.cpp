/*
 * Checks cGameState::SaveGame and LoadGame against the fixture's in-memory file store. A saved
 * game is a chain of records. Each record is a four-byte little-endian length, then a four-letter
 * tag stored back to front, then its data. Ints are four bytes little-endian, and fractional
 * values are held in units of 1/65536. The tests pin the exact bytes of a known game and require
 * any failed save to leave the old slot whole with no "game03.crv.new" behind. A load must check
 * the whole file and its value ranges before it changes anything.
 */
#include <gtest/gtest.h>

#include <climits>

#include "framework/app/QVRandom.h"
#include "game/save/FileMove.h"
#include "tests/game/support/RecordFiles.h"
#include "tests/game/support/RulesFixture.h"

namespace {

const char kSlot[] = "game03.crv";

class SavedGameTest : public cRulesFixture
{
protected:
    // operator[] creates an empty entry when the name is not yet stored.
    tBytes& File(const char* name = kSlot) { return m_factory.m_files.files[name]; }

    // What a save of the game holds now, written aside.
    tBytes Snapshot()
    {
        // The slot's bytes are kept so that the save made here can be undone once its bytes are
        // copied.
        const tBytes saved = File();
        const bool had = m_factory.m_files.files.count(kSlot) != 0;
        EXPECT_TRUE(m_game.SaveGame(kSlot, "snapshot"));
        const tBytes bytes = File();
        if (had)
            File() = saved;
        else
            m_factory.m_files.files.erase(kSlot);
        return bytes;
    }

    // A game in the middle of a fight: a torpedo and an enemy beam in flight.
    void SetKnownState()
    {
        m_game.playerName = "Vesna";
        m_game.shownQuadrantX = 2;
        m_game.shownQuadrantY = 5;
        m_game.idleTicks = 7;
        m_game.cameraYaw = 45;
        m_game.hoursLeft = 321;
        m_game.cubesDestroyed = 3;
        m_game.planetsAssimilated = 1;
        m_game.worldsStruck = 2;
        m_game.starbaseAttacks = 1;
        m_game.hoursUsed = 129;
        m_game.score = 0;
        m_game.difficulty = 101;
        sTorpedo torpedo;
        torpedo.x = 19.5f;
        torpedo.y = 44.25f;
        torpedo.heading = 1.5f;
        torpedo.originX = 2.25f;
        torpedo.originY = 5.5f;
        m_game.torpedoes.push_back(torpedo);
        sPhaserBeam beam;
        beam.ends[0] = cQVVertex(-25.0f, 0.0f, 5.0f, 1.0f, 0.0f, 0.0f);
        // Beam ends are written as whole numbers, so -5.5 appears in the file as -5.
        beam.ends[1] = cQVVertex(-5.5f, 0.0f, -35.0f, 1.0f, 0.0f, 0.0f);
        beam.targetX = 3;
        beam.targetY = 0;
        beam.countdown = 12;
        beam.damage = 140;
        beam.fromEnemy = true;
        m_game.beams.push_back(beam);
        m_game.galaxy.Quadrant(0, 0).visited = true;
        m_game.galaxy.Quadrant(2, 5).visited = true;
        Put(2, 5, 1, 4, Cube, 0, 250);
        Put(2, 5, 6, 6, Planet, Inhabited, Friendly);
        m_ship.galaxyX = 21;
        m_ship.galaxyY = 42;
        m_ship.heading = 0.75f;
        m_ship.energy = 800;
        m_ship.shields = 200;
        m_ship.torpedoes = 7;
        m_ship.condition = 2;
        m_ship.shieldsUp = true;
        for (int i = 0; i < cPlayerShip::kSystemCount; ++i)
            m_ship.System(i) = 100 - 10 * i;
        m_ship.AddMessage("Firing phasers...");
        m_ship.AddMessage("Torpedo away...");
    }

    // The known state's file, written out by hand.
    static tBytes KnownFile()
    {
        // A VERS record of 12 bytes: length 4, the tag's bytes reversed, version 1.
        tBytes file = {4, 0, 0, 0, 'S', 'R', 'E', 'V', 1, 0, 0, 0};
        // FNAM holds the save's label and NAME the player's name: 8 + 6 and 8 + 5 bytes.
        AppendRecord(file, "FNAM", {'N', 'e', 'b', 'u', 'l', 'a'});
        AppendRecord(file, "NAME", {'V', 'e', 's', 'n', 'a'});
        // APPR holds the twelve game values, then the torpedo count and each torpedo's x, y,
        // heading, origin x and y. Then come the beam count and each beam's two ends, target,
        // countdown, damage and enemy flag, 30 ints in all. Example: 19.5 * 65536 = 1277952.
        AppendIntRecord(file, "APPR",
                        {2, 5, 7, 45, 321, 3, 1, 2, 1, 129, 0, 101,
                         1, 1277952, 2899968, 98304, 147456, 360448, // x 65536
                         1, -25, 0, 5, -5, 0, -35, 3, 0, 12, 140, 1});
        // GLXY and SHIP each open a part whose data follows in the next record.
        AppendIntRecord(file, "GLXY", {1});
        std::vector<int> galaxy;
        // For each of the 64 quadrants, at index x * 8 + y, GXDT holds the visited flag, the
        // object count and five ints per object: x, y, type, subtype and value. Quadrant (2, 5) is
        // index 21.
        for (int i = 0; i < 64; ++i) {
            if (i == 0) {
                galaxy.insert(galaxy.end(), {1, 0});
            } else if (i == 2 * 8 + 5) {
                galaxy.insert(galaxy.end(), {1, 2, 1, 4, Cube, 0, 250, 6, 6, Planet, Inhabited, Friendly});
            } else {
                galaxy.insert(galaxy.end(), {0, 0});
            }
        }
        AppendIntRecord(file, "GXDT", galaxy);
        AppendIntRecord(file, "SHIP", {1});
        // SDTA holds galaxy x and y, the heading as 0.75 * 65536 = 49152, energy, shields,
        // torpedoes, condition and the shields flag, then the system values.
        AppendIntRecord(file, "SDTA", {21, 42, 49152, 800, 200, 7, 2, 1, 100, 90, 80, 70, 60, 50, 40});
        // MESG holds the message count, then each message as its length and bytes, newest first.
        tBytes messages = IntBytes({2, 15});
        for (char c : std::string("Torpedo away..."))
            messages.push_back(static_cast<unsigned char>(c));
        const tBytes second = IntBytes({17});
        messages.insert(messages.end(), second.begin(), second.end());
        for (char c : std::string("Firing phasers..."))
            messages.push_back(static_cast<unsigned char>(c));
        AppendRecord(file, "MESG", messages);
        return file;
    }

    void ExpectKnownState()
    {
        EXPECT_EQ("Vesna", m_game.playerName);
        EXPECT_EQ(2, m_game.shownQuadrantX);
        EXPECT_EQ(5, m_game.shownQuadrantY);
        EXPECT_EQ(7, m_game.idleTicks);
        EXPECT_EQ(45, m_game.cameraYaw);
        EXPECT_EQ(321, m_game.hoursLeft);
        EXPECT_EQ(3, m_game.cubesDestroyed);
        EXPECT_EQ(1, m_game.planetsAssimilated);
        EXPECT_EQ(2, m_game.worldsStruck);
        EXPECT_EQ(1, m_game.starbaseAttacks);
        EXPECT_EQ(129, m_game.hoursUsed);
        EXPECT_EQ(101, m_game.difficulty);
        EXPECT_EQ(2, m_game.galaxy.CountType(Planet) + m_game.galaxy.CountType(Cube));
        EXPECT_EQ(Cube, m_game.galaxy.Quadrant(2, 5).TypeAt(1, 4));
        EXPECT_TRUE(m_game.galaxy.Quadrant(0, 0).visited);
        EXPECT_EQ(21, m_ship.galaxyX);
        EXPECT_EQ(42, m_ship.galaxyY);
        EXPECT_FLOAT_EQ(0.75f, m_ship.heading);
        EXPECT_EQ(800, m_ship.energy);
        EXPECT_EQ(200, m_ship.shields);
        EXPECT_EQ(7, m_ship.torpedoes);
        EXPECT_TRUE(m_ship.shieldsUp);
        EXPECT_EQ(40, m_ship.computer);
        // The log is newest first, in the same order as the file.
        EXPECT_EQ((std::list<std::string>{"Torpedo away...", "Firing phasers..."}), m_ship.GetLog());
    }
};

TEST_F(SavedGameTest, AKnownGameIsWrittenByteForByteAndLoadsBackWithNothingInFlight)
{
    SetKnownState();
    ASSERT_TRUE(m_game.SaveGame(kSlot, "Nebula"));
    EXPECT_EQ(KnownFile(), File());
    // No temporary file is left after a successful save.
    EXPECT_EQ(0u, m_factory.m_files.files.count("game03.crv.new"));

    // Another game is running when the file is loaded.
    SeedRandom(99);
    // A different running game, with its own drive setting, path, repair index and inspected
    // object, shows which parts a load replaces or resets.
    m_game.StartNewGame();
    m_ship.warp = 4;
    m_ship.path.push_back(sGridCell{1, 1});
    m_ship.repairIndex = 5;
    m_scene.m_calls.clear();
    m_inspector.m_inspected = &m_game.galaxy.Quadrant(0, 0).objects.front();
    ASSERT_TRUE(m_game.LoadGame(kSlot));
    ExpectKnownState();
    // Torpedoes and beams in the file are not restored, so the load leaves nothing in flight.
    EXPECT_TRUE(m_game.torpedoes.empty());
    EXPECT_TRUE(m_game.beams.empty());
    EXPECT_EQ(4, m_ship.warp) << "the drive setting is not saved";
    EXPECT_TRUE(m_ship.path.empty()) << "the old game's path is dropped";
    EXPECT_EQ(0, m_ship.repairIndex);
    EXPECT_EQ(cGameState::kRunning, m_game.GameState);
    EXPECT_EQ(nullptr, m_inspector.m_inspected);
    EXPECT_EQ("BuildQuadrantScene 2 5", m_scene.m_calls.back());
    EXPECT_EQ(1, m_scene.CountInstances("BERG CUBE"));
    EXPECT_EQ(1u, m_game.enemyCubes.size());
    EXPECT_TRUE(m_dialogs.m_messages.empty());
}

TEST_F(SavedGameTest, SaveLoadSaveGivesTheSameBytesAndAnEmptyLabelIsNoRecord)
{
    // Seventy ticks of a seeded new game give a state that the round trip must keep.
    SeedRandom(7);
    m_game.playerName = "Vesna";
    m_game.StartNewGame();
    Ticks(70);
    ASSERT_TRUE(m_game.SaveGame(kSlot, ""));
    const tBytes first = File();
    // Bytes 16 to 19 hold the tag of the record after the 12-byte VERS. A reversed "NAME" there
    // means no FNAM was written for the empty label.
    EXPECT_EQ((tBytes{'E', 'M', 'A', 'N'}), tBytes(first.begin() + 16, first.begin() + 20)) << "no FNAM record";
    // The load must replace the changed name for the second save to match the first.
    m_game.playerName = "changed";
    ASSERT_TRUE(m_game.LoadGame(kSlot));
    ASSERT_TRUE(m_game.SaveGame(kSlot, ""));
    EXPECT_EQ(first, File());
}

// The load changes nothing until the whole file is read and checked.
TEST_F(SavedGameTest, EveryCutOfASavedGameIsRefusedAndLeavesTheGameAsItWas)
{
    SetKnownState();
    const tBytes file = KnownFile();
    // The writer always closes with the message record; without it the file
    // is still a whole game.
    tBytes withoutMessages = file;
    // MESG takes 8 header bytes, a 4-byte count, and a 4-byte length before each of the 15- and
    // 17-byte messages: 52 bytes.
    withoutMessages.resize(file.size() - (8 + 4 + 4 + 15 + 4 + 17));
    // The running game differs from the file's in every part a load replaces.
    m_game.torpedoes.clear();
    m_game.beams.clear();
    m_game.playerName = "Running";
    m_game.hoursLeft = 5;
    m_game.galaxy.Quadrant(2, 5).objects.pop_back();
    m_ship.energy = 10;
    m_ship.ClearLog();
    const tBytes before = Snapshot();
    // Every cut is read both as a loose file and as an archive member.
    for (eStreamBehaviour behaviour : {eStreamBehaviour::kLooseFile, eStreamBehaviour::kArchiveMember}) {
        for (std::size_t length = 0; length < file.size(); ++length) {
            // This one length is the whole file minus MESG, which does load.
            if (length == withoutMessages.size())
                continue;
            m_factory.m_files.behaviour = behaviour;
            File() = tBytes(file.begin(), file.begin() + length);
            m_scene.m_calls.clear();
            m_dialogs.m_messages.clear();
            ASSERT_FALSE(m_game.LoadGame(kSlot)) << length;
            // The store goes back to loose files so that Snapshot's save behaves as usual.
            m_factory.m_files.behaviour = eStreamBehaviour::kLooseFile;
            ASSERT_TRUE(m_scene.m_calls.empty()) << length;
            ASSERT_EQ(std::vector<std::string>{"The saved game game03.crv is damaged"}, m_dialogs.m_messages)
                << length;
            // A game saved after the refused load gives the same bytes as before it.
            ASSERT_EQ(before, Snapshot()) << length;
        }
    }
    File() = withoutMessages;
    ASSERT_TRUE(m_game.LoadGame(kSlot));
    EXPECT_TRUE(m_ship.GetLog().empty());
}

TEST_F(SavedGameTest, AFailedWriteAnywhereLeavesTheOldSlotAndTellsThePlayer)
{
    SetKnownState();
    ASSERT_TRUE(m_game.SaveGame(kSlot, "Nebula"));
    const tBytes old = File();
    m_game.hoursLeft = 5;
    m_ship.AddMessage("a later message");
    // Every write limit short of the file's length stops the save partway.
    for (int limit = 0; limit < static_cast<int>(old.size()); ++limit) {
        m_factory.m_writeLimit = limit;
        m_dialogs.m_messages.clear();
        ASSERT_FALSE(m_game.SaveGame(kSlot, "Nebula")) << limit;
        ASSERT_EQ(old, File()) << limit;
        ASSERT_EQ(0u, m_factory.m_files.files.count("game03.crv.new")) << limit;
        ASSERT_EQ(std::vector<std::string>{"The game could not be saved to game03.crv"}, m_dialogs.m_messages);
    }
    // -1 lifts the limit, so only the final file move fails.
    m_factory.m_writeLimit = -1;
    SetFileMover(FailToMove);
    EXPECT_FALSE(m_game.SaveGame(kSlot, "Nebula"));
    EXPECT_EQ(old, File());
    EXPECT_EQ(0u, m_factory.m_files.files.count("game03.crv.new"));
}

// The file cannot say that the ship is lost: such a game would load as a
// live one, so its save is refused and the slot keeps what it held.
TEST_F(SavedGameTest, AGameWhoseShipIsLostIsNotSaved)
{
    SetKnownState();
    ASSERT_TRUE(m_game.SaveGame(kSlot, "Nebula"));
    const tBytes old = File();
    for (int i = 0; i < cPlayerShip::kSystemCount; ++i)
        m_ship.System(i) = 0;
    m_game.shipLost = true;
    m_dialogs.m_messages.clear();
    // The refused save shows the same message as a failed write.
    EXPECT_FALSE(m_game.SaveGame(kSlot, "Lost"));
    EXPECT_EQ(old, File());
    EXPECT_EQ(0u, m_factory.m_files.files.count("game03.crv.new"));
    EXPECT_EQ(std::vector<std::string>{"The game could not be saved to game03.crv"}, m_dialogs.m_messages);
}

TEST_F(SavedGameTest, ARefusedFileNamesItselfAndWhy)
{
    SetKnownState();
    const tBytes good = KnownFile();
    // The known file with its record of one tag replaced.
    auto replaced = [&good](const char* tag, const tBytes& data) {
        tBytes file;
        std::size_t at = 0;
        while (at < good.size()) {
            // The length is read little-endian from four bytes, and the tag's four bytes are read
            // back to front.
            const int length = good[at] | good[at + 1] << 8 | good[at + 2] << 16 | good[at + 3] << 24;
            const std::string name = {static_cast<char>(good[at + 7]), static_cast<char>(good[at + 6]),
                                      static_cast<char>(good[at + 5]), static_cast<char>(good[at + 4])};
            const tBytes record(good.begin() + at + 8, good.begin() + at + 8 + length);
            if (name != tag)
                AppendRecord(file, name.c_str(), record);
            else if (!data.empty())
                AppendRecord(file, tag, data);
            at += 8 + length;
        }
        return file;
    };
    // The known state's twelve head values in APPR order.
    const std::vector<int> goodHead = {2, 5, 7, 45, 321, 3, 1, 2, 1, 129, 0, 101};
    // The known file with values of its state changed.
    auto changedHeadPair = [&goodHead, &replaced](int index, int value, int otherIndex, int otherValue) {
        std::vector<int> head = goodHead;
        head[index] = value;
        head[otherIndex] = otherValue;
        // Zero torpedoes and zero beams close the head, so only the changed values differ from a
        // valid state.
        head.insert(head.end(), {0, 0});
        return replaced("APPR", IntBytes(head));
    };
    auto changedHead = [&goodHead, &changedHeadPair](int index, int value) {
        // Passing the same index twice changes one value only.
        return changedHeadPair(index, value, index, value);
    };
    tBytes versionAndName;
    AppendIntRecord(versionAndName, "VERS", {1});
    AppendRecord(versionAndName, "NAME", {'A'});
    // Dropping GXDT leaves GLXY opening a galaxy with no data after it.
    tBytes glxyAlone = replaced("GXDT", {});
    tBytes shipAlone = replaced("SDTA", {});

    // The range cases refuse: a shown quadrant of 8, a yaw of 360, difficulty 103, and negative
    // idle ticks, counters or hours used. They also refuse more than a million idle ticks or
    // starbase attacks, and hours left above 450 or below minus a million. Hours left plus hours
    // used above 450 is refused, as are a score of 1000, a 256-byte name and two objects on one
    // sector.
    struct sCase
    {
        const char* what;
        tBytes file;
        const char* why;
    } cases[] = {
        {"version 2", replaced("VERS", IntBytes({2})), "is from another version"},
        {"a version of eight bytes", replaced("VERS", IntBytes({1, 0})), "is damaged"},
        {"only a version and a name", versionAndName, "is damaged"},
        {"no galaxy", replaced("GLXY", {}), "is damaged"},
        {"a galaxy opened without its record", glxyAlone, "is damaged"},
        {"no ship", replaced("SHIP", {}), "is damaged"},
        {"a ship opened without its record", shipAlone, "is damaged"},
        {"a state one value short", replaced("APPR", IntBytes({2, 5, 7, 45, 321, 3, 1, 2, 1, 129, 0, 101, 0})),
         "is damaged"},
        {"a state whose torpedoes run past it", replaced("APPR", IntBytes({2, 5, 7, 45, 321, 3, 1, 2, 1, 129, 0, 101, 1, 0})),
         "is damaged"},
        {"a shown quadrant of 8", changedHead(0, 8), "is damaged"},
        {"a yaw of 360", changedHead(3, 360), "is damaged"},
        {"difficulty 103", changedHead(11, 103), "is damaged"},
        {"negative idle ticks", changedHead(2, -1), "is damaged"},
        {"a negative counter", changedHead(7, -1), "is damaged"},
        {"negative hours used", changedHead(9, -2), "is damaged"},
        {"idle ticks of 2^31 - 1", changedHead(2, INT_MAX), "is damaged"},
        {"idle ticks past a million", changedHead(2, 1000001), "is damaged"},
        {"hours left past any new game's", changedHeadPair(4, 451, 9, 0), "is damaged"},
        {"hours left of 2^31 - 1", changedHead(4, INT_MAX), "is damaged"},
        {"hours left of -2^31", changedHead(4, INT_MIN), "is damaged"},
        {"hours left below minus a million", changedHeadPair(4, -1000001, 9, 0), "is damaged"},
        {"hours used of 2^31 - 1", changedHeadPair(4, 0, 9, INT_MAX), "is damaged"},
        {"hours used and left past any new game's", changedHead(9, 130), "is damaged"},
        {"cubes destroyed of 2^31 - 1", changedHead(5, INT_MAX), "is damaged"},
        {"starbase attacks past a million", changedHead(8, 1000001), "is damaged"},
        {"a score past the best a won game makes", changedHead(10, 1000), "is damaged"},
        {"a name of 256 bytes", replaced("NAME", tBytes(256, 'n')), "is damaged"},
        {"two objects on one sector",
         replaced("GXDT", [] {
             // A star and a dead world both on sector (3, 3) of quadrant (0, 0), with every other
             // quadrant empty.
             std::vector<int> galaxy = {1, 2, 3, 3, Star, YellowSun, 0, 3, 3, Planet, DeadWorld, 0};
             for (int i = 1; i < 64; ++i)
                 galaxy.insert(galaxy.end(), {0, 0});
             return IntBytes(galaxy);
         }()),
         "is damaged"},
    };
    // A running new game is the state that every refused load must leave exactly as it was.
    SeedRandom(3);
    m_game.StartNewGame();
    const tBytes before = Snapshot();
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.what);
        File() = c.file;
        m_dialogs.m_messages.clear();
        m_scene.m_calls.clear();
        EXPECT_FALSE(m_game.LoadGame(kSlot));
        EXPECT_EQ(std::vector<std::string>{std::string("The saved game game03.crv ") + c.why}, m_dialogs.m_messages);
        EXPECT_TRUE(m_scene.m_calls.empty());
        EXPECT_EQ(before, Snapshot());
    }
    m_dialogs.m_messages.clear();
    // Nothing was ever stored as game07.crv. The message says the file cannot be opened rather
    // than that it is damaged.
    EXPECT_FALSE(m_game.LoadGame("game07.crv"));
    EXPECT_EQ(std::vector<std::string>{"The saved game game07.crv cannot be opened"}, m_dialogs.m_messages);
}

// The far ends of the hours and scores a game holds load.
TEST_F(SavedGameTest, TheHoursAndScoresAGameReachesLoad)
{
    struct sCase
    {
        const char* what;
        int hoursLeft, hoursUsed, score;
    } cases[] = {
        {"a new easy game", 450, 0, 0},
        {"an easy game whose hours all passed on the clock", 0, 450, 0},
        {"a long warp in the last ticks", -89, 449, 0},
        {"a hard game won at once", 350, 0, 999},
    };
    SetKnownState();
    const tBytes good = KnownFile();
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Offset 39 = 12 for VERS + 14 for FNAM + 13 for NAME, where APPR starts.
        tBytes file(good.begin(), good.begin() + 12 + 14 + 13);
        AppendIntRecord(file, "APPR", {2, 5, 7, 45, c.hoursLeft, 3, 1, 2, 1, c.hoursUsed, c.score, 101, 0, 0});
        // Skips the old APPR of 8 + 4 * 30 bytes and keeps everything after it.
        file.insert(file.end(), good.begin() + 12 + 14 + 13 + 8 + 4 * 30, good.end());
        File() = file;
        m_dialogs.m_messages.clear();
        ASSERT_TRUE(m_game.LoadGame(kSlot));
        EXPECT_EQ(c.hoursLeft, m_game.hoursLeft);
        EXPECT_EQ(c.hoursUsed, m_game.hoursUsed);
        EXPECT_EQ(c.score, m_game.score);
        EXPECT_TRUE(m_dialogs.m_messages.empty());
    }
}

TEST_F(SavedGameTest, OptionalRecordsMayBeMissingAndUnknownOnesAreSkipped)
{
    SetKnownState();
    ASSERT_TRUE(m_game.SaveGame(kSlot, "Nebula"));
    tBytes file;
    // An unknown XTRA record at the front is skipped.
    AppendIntRecord(file, "XTRA", {5, 6});
    const tBytes& saved = File();
    // Keep GLXY and everything after it: no version, label, name or state.
    const std::size_t glxy = 12 + 14 + 13 + 8 + 4 * 30;
    file.insert(file.end(), saved.begin() + glxy, saved.end());
    File() = file;
    m_game.hoursLeft = 17;
    m_game.shownQuadrantX = 1;
    ASSERT_TRUE(m_game.LoadGame(kSlot));
    EXPECT_EQ("", m_game.playerName) << "a missing name is the empty name";
    EXPECT_EQ(17, m_game.hoursLeft) << "a missing state leaves it as it was";
    // Without APPR, the shown quadrant x stays at the 1 set before the load, and y keeps its 5.
    EXPECT_EQ("BuildQuadrantScene 1 5", m_scene.m_calls.back());
    // The ship still comes from SDTA.
    EXPECT_EQ(800, m_ship.energy);
}

TEST_F(SavedGameTest, TheLoadDialogAnswersOneOnlyWhenAGameWasLoaded)
{
    SetKnownState();
    ASSERT_TRUE(m_game.SaveGame(kSlot, "Nebula"));
    // The fake dialog hands back m_loadFile and m_loadResult, and a result other than 1 loads
    // nothing.
    m_dialogs.m_loadFile = kSlot;
    m_dialogs.m_loadResult = 2;
    EXPECT_EQ(2, m_game.OpenLoadGameDialog());
    EXPECT_TRUE(m_scene.m_calls.empty());
    m_dialogs.m_loadResult = 1;
    EXPECT_EQ(1, m_game.OpenLoadGameDialog());
    m_dialogs.m_loadFile = "game06.crv";
    // Nothing is stored as game06.crv, so the load fails and the dialog answers 0.
    EXPECT_EQ(0, m_game.OpenLoadGameDialog());

    // m_onSave runs while the save dialog is open, and the dialog's result comes back unchanged.
    m_dialogs.m_onSave = [this] { m_game.SaveGame("game05.crv", "From the dialog"); };
    m_dialogs.m_saveResult = 3;
    EXPECT_EQ(3, m_game.OpenSaveGameDialog());
    EXPECT_EQ(1u, m_factory.m_files.files.count("game05.crv"));
}

TEST_F(SavedGameTest, ANameLongerThanEveryReaderTakesIsCut)
{
    SetKnownState();
    m_game.playerName = std::string(300, 'x');
    ASSERT_TRUE(m_game.SaveGame(kSlot, ""));
    ASSERT_TRUE(m_game.LoadGame(kSlot));
    // Three hundred bytes come back as 255.
    EXPECT_EQ(std::string(255, 'x'), m_game.playerName);
}

} // namespace
