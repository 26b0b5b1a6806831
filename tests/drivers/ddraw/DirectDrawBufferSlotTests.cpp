// drawplex's sprite buffer keeps the surface's table and adds its own entries
// after it in a fixed order; the window reaches RestoreSprite through it.
#include <gtest/gtest.h>

#include "drivers/ddraw/QVDirectDrawBuffer.h"
#include "tests/support/VirtualSlot.h"

namespace {

TEST(DirectDrawBufferSlots, TheBuffersOwnEntriesFollowTheSurfaces)
{
    EXPECT_SLOT(1, cQVDirectDrawBuffer::SetDimensions);
    EXPECT_SLOT(6, cQVDirectDrawBuffer::Lock);
    EXPECT_SLOT(7, cQVDirectDrawBuffer::Unlock);
    EXPECT_SLOT(14, cQVDirectDrawBuffer::Draw);
    EXPECT_SLOT(15, cQVDirectDrawBuffer::LockSprite);
    EXPECT_SLOT(16, cQVDirectDrawBuffer::UnlockSprite);
    EXPECT_SLOT(17, cQVDirectDrawBuffer::Reserved2);
    EXPECT_SLOT(18, cQVDirectDrawBuffer::RestoreSprite);
}

} // namespace
