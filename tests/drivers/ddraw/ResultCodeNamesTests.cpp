/*
 * Tests ResultCodeName, which maps a DirectDraw or Direct3D result code to its name once
 * FillResultCodeNames has run. It also tests ThrowIfFailed, which throws a cQVParamException for a
 * failing code, with the code's name put into the message. Each test fills the table first. An
 * unknown code gives a null name, which prints as (null).
 */
#include <gtest/gtest.h>

#include <string>

#include "drivers/ddraw/QVResultCodeNames.h"
#include "drivers/ddraw/QVThrowIfFailed.h"
#include "platform/QVParamException.h"

namespace {

// Codes are written as unsigned hex. Going through int makes those with the top bit set negative,
// as result codes are, so 0x80004005 becomes -2147467259 instead of a large positive long.
long Code(unsigned value)
{
    return static_cast<long>(static_cast<int>(value));
}

TEST(ResultCodeNames, KnownCodesGiveTheirDirectXNames)
{
    FillResultCodeNames();
    const struct
    {
        unsigned code;
        const char* name;
    } cases[] = {
        {0, "DD_OK"},
        {0x80004005u, "DDERR_GENERIC"},
        {0x80070057u, "DDERR_INVALIDPARAMS"},
        {0x8007000Eu, "DDERR_OUTOFMEMORY"},
        {0x80004001u, "DDERR_UNSUPPORTED"},
        {0x800401F0u, "DDERR_NOTINITIALIZED"},
        {0x8876005Fu, "DDERR_INCOMPATIBLEPRIMARY"},
        {0x887600D4u, "DDERR_NOCOOPERATIVELEVELSET"},
        {0x887601AEu, "DDERR_SURFACEBUSY"},
        {0x887601C2u, "DDERR_SURFACELOST"},
        {0x8876021Cu, "DDERR_WASSTILLDRAWING"},
        {0x8876024Bu, "DDERR_WRONGMODE"},
        {0x887602BCu, "D3DERR_BADMAJORVERSION"},
        {0x887602E3u, "D3DERR_INVALIDRAMPTEXTURE"},
        {0x88760307u, "D3DERR_NOCURRENTVIEWPORT"},
    };
    for (const auto& c : cases) {
        const char* name = ResultCodeName(Code(c.code));
        ASSERT_NE(nullptr, name) << std::hex << c.code;
        EXPECT_STREQ(c.name, name);
    }
}

// Filling the table a second time must leave the same name in place for the same code.
TEST(ResultCodeNames, RefillingKeepsNamesAndRepeatedLookupsAgree)
{
    FillResultCodeNames();
    const std::string first = ResultCodeName(Code(0x887601C2u));
    FillResultCodeNames();
    EXPECT_EQ(first, ResultCodeName(Code(0x887601C2u)));
    EXPECT_STREQ(ResultCodeName(Code(0x887601C2u)), ResultCodeName(Code(0x887601C2u)));
}

TEST(ResultCodeNames, UnknownCodeReadsAsNullInMessages)
{
    FillResultCodeNames();
    // E_POINTER has no entry, so the message gets a null %s argument, which the formatting prints
    // as (null).
    const long pointerError = Code(0x80004003u); // E_POINTER
    EXPECT_EQ(nullptr, ResultCodeName(pointerError));
    EXPECT_EQ(nullptr, ResultCodeName(Code(0x88760001u)));
    const char* name = ResultCodeName(pointerError);
    cQVParamException message("Failed to create Z buffer: %s", name);
    EXPECT_STREQ("Failed to create Z buffer: (null)", message.GetMessage());
}

// Only negative codes throw; 0 and S_FALSE pass. A format without %s is thrown exactly as written,
// and the code's name is not used.
TEST(ResultCodeNames, ThrowIfFailedThrowsTheMessageOfAFailureOnly)
{
    FillResultCodeNames();
    const struct
    {
        unsigned code;
        const char* format;
        const char* thrown; // null: nothing thrown
    } cases[] = {
        {0, "Failed to set cooperative level", nullptr},
        {1, "Render target restore lock %s", nullptr}, // S_FALSE succeeds
        {0x887601C2u, "Render target restore lock %s", "Render target restore lock DDERR_SURFACELOST"},
        {0x887601C2u, "Failed to set cooperative level", "Failed to set cooperative level"},
        {0x80004003u, "Failed to create Z buffer: %s", "Failed to create Z buffer: (null)"},
    };
    for (const auto& c : cases) {
        try {
            // Reaching the next line means nothing was thrown, which is right only for cases that
            // expect no message.
            ThrowIfFailed(Code(c.code), c.format);
            EXPECT_EQ(nullptr, c.thrown) << c.format;
        } catch (const cQVParamException& failure) {
            ASSERT_NE(nullptr, c.thrown) << c.format;
            EXPECT_STREQ(c.thrown, failure.GetMessage());
        }
    }
}

} // namespace
