/*
 * Checks cQVParamException's message: it is formatted printf-style, cut to 255 characters, and
 * copied as literal text, so percent signs in a finished message are never read as a format again.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/QVParamException.h"

namespace {

TEST(ParamException, FormatsLikePrintfAndCutsLongMessagesAt255)
{
    EXPECT_STREQ("SetTexture 42 DDERR_GENERIC", cQVParamException("SetTexture %d %s", 42, "DDERR_GENERIC").GetMessage());

    const std::string longText(1000, 'x');
    const cQVParamException cut("%s", longText.c_str());
    EXPECT_EQ(std::string(255, 'x'), cut.GetMessage());
}

TEST(ParamException, CopyKeepsPercentSignsAsText)
{
    const cQVParamException original("%s", "100%d done %s");
    try {
        // Throwing and catching copy the exception, and the catch block copies it once more.
        throw original;
    } catch (const cQVParamException& caught) {
        const cQVParamException copy(caught);
        EXPECT_STREQ("100%d done %s", copy.GetMessage());
    }
}

} // namespace
