/*
 * Tests cQVDirectSound, which reads its wave file through gDriverFactory and makes a DirectSound
 * buffer only when a device exists. Here the factory is an in-memory one that counts the streams
 * it made and those still open. The device is tried once, by the first sound made after
 * gWindowHandle is set, and the outcome stays in gSoundDevice and gSoundDeviceTried. TearDown
 * closes the device and clears that state, so each test starts untried. gLiveSounds lists the live
 * sounds in order.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/QVParamException.h"
#include "platform/core/QVDriverState.h"
#include "platform/win32/QVDirectSound.h"
#include "platform/win32/QVDriverWin32.h"
#include "platform/win32/QVSoundDevice.h"
#include "tests/platform/core/ArchiveFixture.h"
#include "tests/support/MemoryFactory.h"

// Sounds under Wine. Without an audio server Wine has no sound device, so
// these tests hold whether a device exists or not.
namespace {

tBytes MakeWave()
{
    tBytes file = BytesOf("RIFF");
    // 44 bytes follow the size field: "WAVE", the "fmt " header and its 16 bytes, then the "data"
    // header and 8 bytes of samples.
    PutU32(file, 4 + 8 + 16 + 8 + 8);
    const tBytes rest = BytesOf("WAVEfmt ");
    file.insert(file.end(), rest.begin(), rest.end());
    PutU32(file, 16);
    PutU32(file, 1 | (1 << 16)); // PCM, mono
    PutU32(file, 22050);
    // Bytes per second: 22050 frames of 2 bytes each.
    PutU32(file, 44100);
    PutU32(file, 2 | (16 << 16)); // 2 bytes a frame, 16 bits
    const tBytes data = BytesOf("data");
    file.insert(file.end(), data.begin(), data.end());
    PutU32(file, 8);
    // Eight sample bytes, which is four 16-bit mono samples.
    PutU32(file, 0x10002000);
    PutU32(file, 0xF000E000);
    return file;
}

class DirectSound : public ::testing::Test
{
protected:
    void SetUp() override
    {
        gDriverFactory = &m_factory;
        m_window = CreateWindowExA(0, "STATIC", "sound test", 0, 0, 0, 8, 8, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(nullptr, m_window);
        m_factory.m_files.files["sounds\\click.wav"] = MakeWave();
        // Present but not a wave, so it loads without a buffer.
        m_factory.m_files.files["sounds\\text.wav"] = BytesOf("not a wave file");
    }

    void TearDown() override
    {
        CloseSoundDevice();
        gSoundDeviceTried = false;
        // Cleared so the next test starts with no window and an untried device.
        gWindowHandle = nullptr;
        DestroyWindow(m_window);
        gDriverFactory = nullptr;
    }

    cMemoryFactory m_factory;
    HWND m_window = nullptr;
};

TEST_F(DirectSound, DeviceIsTriedOnceByTheFirstSoundAfterTheWindow)
{
    {
        // Made before gWindowHandle is set, so it does not try the device.
        cQVDirectSound early;
        EXPECT_FALSE(gSoundDeviceTried) << "no window yet";
    }
    gWindowHandle = m_window;
    cQVDirectSound first;
    EXPECT_TRUE(gSoundDeviceTried);
    IDirectSound* const device = gSoundDevice;
    cQVDirectSound second;
    // The second sound neither retries nor replaces the device, even if the first try failed.
    EXPECT_EQ(device, gSoundDevice) << "made once, whatever came of it";
}

TEST_F(DirectSound, MissingFileThrows)
{
    cQVDirectSound sound;
    try {
        sound.Load("sounds\\missing.wav");
        FAIL() << "loaded a missing file";
    } catch (const cQVParamException& e) {
        EXPECT_STREQ("Failed to open sounds\\missing.wav", e.GetMessage());
    }
    // A sound whose load failed plays as silence, and the failed open leaves no stream behind.
    EXPECT_NO_THROW(sound.Play());
    EXPECT_EQ(0, m_factory.m_liveStreams);
}

TEST_F(DirectSound, SilentSoundDoesNotReadItsFileOnEveryPlay)
{
    gWindowHandle = m_window;
    cQVDirectSound sound;
    sound.Load("sounds\\text.wav");
    EXPECT_FALSE(sound.HasBuffer());
    // Counts streams after the load, so any reread by the calls below would show.
    const int reads = m_factory.m_streamsMade;
    sound.Play();
    sound.PlayLooping();
    sound.Stop();
    EXPECT_EQ(reads, m_factory.m_streamsMade);
}

TEST_F(DirectSound, ReleasedSoundLoadsAgainOnceAndAVanishedFileStaysSilent)
{
    gWindowHandle = m_window;
    cQVDirectSound sound;
    sound.Load("sounds\\click.wav");
    // Without a device no buffer is ever made, so these checks hold either way.
    EXPECT_EQ(gSoundDevice != nullptr, sound.HasBuffer()) << "a buffer exactly when there is a device";

    ReleaseAllSoundBuffers();
    EXPECT_FALSE(sound.HasBuffer());
    const int reads = m_factory.m_streamsMade;
    sound.Play();
    EXPECT_EQ(reads + 1, m_factory.m_streamsMade) << "the first play after the release loads again";
    EXPECT_EQ(gSoundDevice != nullptr, sound.HasBuffer());
    sound.Play();
    EXPECT_EQ(reads + 1, m_factory.m_streamsMade);

    ReleaseAllSoundBuffers();
    // The file vanishes after the release, so the next reload fails once and the sound stays
    // silent from then on.
    m_factory.m_files.files.erase("sounds\\click.wav");
    EXPECT_NO_THROW(sound.PlayLooping());
    EXPECT_FALSE(sound.HasBuffer());
    EXPECT_NO_THROW(sound.Play());
    EXPECT_EQ(reads + 2, m_factory.m_streamsMade) << "one attempt, then silence";
    EXPECT_EQ(0, m_factory.m_liveStreams);
}

TEST_F(DirectSound, LiveSoundsAreListedInOrderOfConstruction)
{
    // Other sounds may already be live, so positions are counted from here.
    const size_t before = gLiveSounds.size();
    cQVDirectSound* first = new cQVDirectSound;
    cQVDirectSound* second = new cQVDirectSound;
    ASSERT_EQ(before + 2, gLiveSounds.size());
    EXPECT_EQ(first, gLiveSounds[before]);
    EXPECT_EQ(second, gLiveSounds[before + 1]);
    delete first;
    ASSERT_EQ(before + 1, gLiveSounds.size());
    // Deleting the first leaves the second in its place.
    EXPECT_EQ(second, gLiveSounds[before]);
    delete second;
    EXPECT_EQ(before, gLiveSounds.size());
}

} // namespace
