// The interfaces between corvane.exe and a driver library are a binary
// contract: each side calls the other through virtual-table slots fixed by the
// order of the declarations. These tables pin every slot, so that removing an
// "unused" operation (a Reserved slot above all), inserting one or reordering
// them fails here instead of in a driver built against the old order.
#include <gtest/gtest.h>

#include "platform/IQVApplication.h"
#include "platform/IQVCommandInterpreter.h"
#include "platform/IQVDataStream.h"
#include "platform/IQVDigitalSound.h"
#include "platform/IQVDirectory.h"
#include "platform/IQVFont.h"
#include "platform/IQVGraphicSurface.h"
#include "platform/IQVPlatformFactory.h"
#include "platform/IQVPlatformWindow.h"
#include "platform/IQVRasterizer.h"
#include "platform/IQVRenderTarget.h"
#include "tests/support/VirtualSlot.h"

namespace {

// cIQVApplicationEvent pins a single operation, Execute at slot 1. In every table here that starts
// at 1, slot 0 is left unchecked.
TEST(ContractSlots, Application)
{
    EXPECT_SLOT(1, cIQVApplicationEvent::Execute);

    EXPECT_SLOT(1, cIQVApplication::IsCommandSet);
    EXPECT_SLOT(2, cIQVApplication::GetCommandInt);
    EXPECT_SLOT(3, cIQVApplication::GetCommandString);
    EXPECT_SLOT(4, cIQVApplication::Run);
    EXPECT_SLOT(5, cIQVApplication::Quit);
    EXPECT_SLOT(6, cIQVApplication::SetActive);
    EXPECT_SLOT(7, cIQVApplication::IsActive);
    EXPECT_SLOT(8, cIQVApplication::GetErrorText);
    // Reserved holds slot 9. Removing it would move CreateCommandInterpreter through Log, slots 10
    // to 14, down by one.
    EXPECT_SLOT(9, cIQVApplication::Reserved);
    EXPECT_SLOT(10, cIQVApplication::CreateCommandInterpreter);
    EXPECT_SLOT(11, cIQVApplication::OnDisplayModeChanged);
    EXPECT_SLOT(12, cIQVApplication::Frame);
    EXPECT_SLOT(13, cIQVApplication::ParseCommandLine);
    EXPECT_SLOT(14, cIQVApplication::Log);
}

// The nine input callbacks fill slots 1 to 9. A callback inserted among them would also shift
// SetWindow, GetWindow and Draw.
TEST(ContractSlots, CommandInterpreter)
{
    EXPECT_SLOT(1, cIQVCommandInterpreter::OnMouseUp);
    EXPECT_SLOT(2, cIQVCommandInterpreter::OnMouseDown);
    EXPECT_SLOT(3, cIQVCommandInterpreter::OnMouseMove);
    EXPECT_SLOT(4, cIQVCommandInterpreter::OnChar);
    EXPECT_SLOT(5, cIQVCommandInterpreter::OnKeyDown);
    EXPECT_SLOT(6, cIQVCommandInterpreter::OnKeyUp);
    EXPECT_SLOT(7, cIQVCommandInterpreter::OnKeyHeld);
    EXPECT_SLOT(8, cIQVCommandInterpreter::OnKeyNotHeld);
    EXPECT_SLOT(9, cIQVCommandInterpreter::OnCommand);
    EXPECT_SLOT(10, cIQVCommandInterpreter::SetWindow);
    EXPECT_SLOT(11, cIQVCommandInterpreter::GetWindow);
    EXPECT_SLOT(12, cIQVCommandInterpreter::Draw);
}

// From slot 6 to 15 each Create sits directly before its Destroy. SetApplication and
// GetDisplayFormat close the table at 16 and 17.
TEST(ContractSlots, PlatformFactory)
{
    EXPECT_SLOT(1, cIQVPlatformFactory::Initialize);
    EXPECT_SLOT(2, cIQVPlatformFactory::Shutdown);
    EXPECT_SLOT(3, cIQVPlatformFactory::CreateSurfaceFromFile);
    EXPECT_SLOT(4, cIQVPlatformFactory::CreateSurface);
    EXPECT_SLOT(5, cIQVPlatformFactory::DestroySurface);
    EXPECT_SLOT(6, cIQVPlatformFactory::CreateWindow);
    EXPECT_SLOT(7, cIQVPlatformFactory::DestroyWindow);
    EXPECT_SLOT(8, cIQVPlatformFactory::CreateFont);
    EXPECT_SLOT(9, cIQVPlatformFactory::DestroyFont);
    EXPECT_SLOT(10, cIQVPlatformFactory::CreateSound);
    EXPECT_SLOT(11, cIQVPlatformFactory::DestroySound);
    EXPECT_SLOT(12, cIQVPlatformFactory::CreateDataStream);
    EXPECT_SLOT(13, cIQVPlatformFactory::DestroyDataStream);
    EXPECT_SLOT(14, cIQVPlatformFactory::CreateDirectory);
    EXPECT_SLOT(15, cIQVPlatformFactory::DestroyDirectory);
    EXPECT_SLOT(16, cIQVPlatformFactory::SetApplication);
    EXPECT_SLOT(17, cIQVPlatformFactory::GetDisplayFormat);
}

TEST(ContractSlots, PlatformWindow)
{
    EXPECT_SLOT(1, cIQVRenderTarget::Lock);
    EXPECT_SLOT(2, cIQVRenderTarget::Unlock);

    // The window's Lock and Unlock are checked at the same slots 1 and 2 as the render target's.
    EXPECT_SLOT(1, cIQVPlatformWindow::Lock);
    EXPECT_SLOT(2, cIQVPlatformWindow::Unlock);
    EXPECT_SLOT(3, cIQVPlatformWindow::Create);
    EXPECT_SLOT(4, cIQVPlatformWindow::DrawCursor);
    EXPECT_SLOT(5, cIQVPlatformWindow::GetCommandInterpreter);
    EXPECT_SLOT(6, cIQVPlatformWindow::SetCommandInterpreter);
    EXPECT_SLOT(7, cIQVPlatformWindow::GetRasterizer);
    EXPECT_SLOT(8, cIQVPlatformWindow::Refresh);
    EXPECT_SLOT(9, cIQVPlatformWindow::Paint);
    EXPECT_SLOT(10, cIQVPlatformWindow::Blackout);
    EXPECT_SLOT(11, cIQVPlatformWindow::DrawCommandInterpreter);
    EXPECT_SLOT(12, cIQVPlatformWindow::PollInput);
    EXPECT_SLOT(13, cIQVPlatformWindow::DrawSurfacePart);
    EXPECT_SLOT(14, cIQVPlatformWindow::DrawSurface);
    EXPECT_SLOT(15, cIQVPlatformWindow::FillRect);
    EXPECT_SLOT(16, cIQVPlatformWindow::FrameRect);
    EXPECT_SLOT(17, cIQVPlatformWindow::SetFont);
    EXPECT_SLOT(18, cIQVPlatformWindow::DrawTextInRect);
    EXPECT_SLOT(19, cIQVPlatformWindow::DrawText);
    EXPECT_SLOT(20, cIQVPlatformWindow::DrawLine);
    EXPECT_SLOT(21, cIQVPlatformWindow::GetTextHeight);
    EXPECT_SLOT(22, cIQVPlatformWindow::GetTextWidth);
    // Three reserved slots, 23 to 25, sit in the middle of the window table. Removing any one of
    // them moves PumpMessages through Destroy, slots 26 to 32.
    EXPECT_SLOT(23, cIQVPlatformWindow::Reserved1);
    EXPECT_SLOT(24, cIQVPlatformWindow::Reserved2);
    EXPECT_SLOT(25, cIQVPlatformWindow::Reserved3);
    EXPECT_SLOT(26, cIQVPlatformWindow::PumpMessages);
    EXPECT_SLOT(27, cIQVPlatformWindow::SetPalette);
    EXPECT_SLOT(28, cIQVPlatformWindow::GetMousePosition);
    EXPECT_SLOT(29, cIQVPlatformWindow::SetCursorVisible);
    EXPECT_SLOT(30, cIQVPlatformWindow::IsCursorVisible);
    EXPECT_SLOT(31, cIQVPlatformWindow::SetCursorSurface);
    // Destroy is the last pinned window slot. An operation appended after it leaves every checked
    // slot where it is.
    EXPECT_SLOT(32, cIQVPlatformWindow::Destroy);
}

TEST(ContractSlots, Rasterizer)
{
    EXPECT_SLOT(1, cIQVRasterizer::BeginScene);
    EXPECT_SLOT(2, cIQVRasterizer::EndScene);
    EXPECT_SLOT(3, cIQVRasterizer::DrawTriangle);
    EXPECT_SLOT(4, cIQVRasterizer::DrawPolygon);
    EXPECT_SLOT(5, cIQVRasterizer::DrawQuad);
    EXPECT_SLOT(6, cIQVRasterizer::DrawSprite);
    EXPECT_SLOT(7, cIQVRasterizer::DrawLine);
    EXPECT_SLOT(8, cIQVRasterizer::SetPixel);
    EXPECT_SLOT(9, cIQVRasterizer::SetRenderTarget);
    // Reserved at slot 10 keeps SetTexture and every later rasterizer operation at the slots
    // checked here.
    EXPECT_SLOT(10, cIQVRasterizer::Reserved);
    EXPECT_SLOT(11, cIQVRasterizer::SetTexture);
    EXPECT_SLOT(12, cIQVRasterizer::CreateTextureFromFile);
    EXPECT_SLOT(13, cIQVRasterizer::CreateTexture);
    EXPECT_SLOT(14, cIQVRasterizer::DestroyTexture);
    EXPECT_SLOT(15, cIQVRasterizer::SetRenderState);
    EXPECT_SLOT(16, cIQVRasterizer::GetRenderState);
    EXPECT_SLOT(17, cIQVRasterizer::SetBlendMode);
    EXPECT_SLOT(18, cIQVRasterizer::SetColor);
    EXPECT_SLOT(19, cIQVRasterizer::PushState);
    EXPECT_SLOT(20, cIQVRasterizer::PopState);

    // The nested texture interface has a table of its own, also counted from slot 1.
    EXPECT_SLOT(1, cIQVRasterizer::cIQVTexture::Lock);
    EXPECT_SLOT(2, cIQVRasterizer::cIQVTexture::Unlock);
    EXPECT_SLOT(3, cIQVRasterizer::cIQVTexture::SetColorKey);
    EXPECT_SLOT(4, cIQVRasterizer::cIQVTexture::GetWidth);
    EXPECT_SLOT(5, cIQVRasterizer::cIQVTexture::GetHeight);
    EXPECT_SLOT(6, cIQVRasterizer::cIQVTexture::GetPitch);
    EXPECT_SLOT(7, cIQVRasterizer::cIQVTexture::GetFormat);
}

TEST(ContractSlots, GraphicSurface)
{
    EXPECT_SLOT(1, cIQVGraphicSurface::SetDimensions);
    EXPECT_SLOT(2, cIQVGraphicSurface::GetWidth);
    EXPECT_SLOT(3, cIQVGraphicSurface::GetHeight);
    EXPECT_SLOT(4, cIQVGraphicSurface::GetPitch);
    EXPECT_SLOT(5, cIQVGraphicSurface::GetSize);
    EXPECT_SLOT(6, cIQVGraphicSurface::Lock);
    EXPECT_SLOT(7, cIQVGraphicSurface::Unlock);
    EXPECT_SLOT(8, cIQVGraphicSurface::GetPalette);
    EXPECT_SLOT(9, cIQVGraphicSurface::Reserved);
    EXPECT_SLOT(10, cIQVGraphicSurface::SetColorKey);
    EXPECT_SLOT(11, cIQVGraphicSurface::GetColorKey);
    EXPECT_SLOT(12, cIQVGraphicSurface::HasColorKey);
    EXPECT_SLOT(13, cIQVGraphicSurface::LoadImage);
    EXPECT_SLOT(14, cIQVGraphicSurface::Draw);

    // The builder's table is checked from slot 0, where Build sits, unlike the surface table
    // above, which starts at 1.
    EXPECT_SLOT(0, cIQVGraphicSurfaceBuilder::Build);
}

TEST(ContractSlots, StreamsAndDirectories)
{
    // Stream operations fill slots 1 to 11 with no reserved slot, so any insertion or reordering
    // shifts a checked slot.
    EXPECT_SLOT(1, cIQVDataStream::Read);
    EXPECT_SLOT(2, cIQVDataStream::Write);
    EXPECT_SLOT(3, cIQVDataStream::Open);
    EXPECT_SLOT(4, cIQVDataStream::Close);
    EXPECT_SLOT(5, cIQVDataStream::Seek);
    EXPECT_SLOT(6, cIQVDataStream::GetSize);
    EXPECT_SLOT(7, cIQVDataStream::GetPosition);
    EXPECT_SLOT(8, cIQVDataStream::IsOpen);
    EXPECT_SLOT(9, cIQVDataStream::SetOpen);
    EXPECT_SLOT(10, cIQVDataStream::GetMode);
    EXPECT_SLOT(11, cIQVDataStream::SetMode);

    EXPECT_SLOT(1, cIQVDirectory::GetPath);
    EXPECT_SLOT(2, cIQVDirectory::EnumerateFiles);
    EXPECT_SLOT(3, cIQVDirectory::EnumerateDirectories);
    EXPECT_SLOT(4, cIQVDirectory::GetFullPath);
    EXPECT_SLOT(5, cIQVDirectory::SetPath);
    EXPECT_SLOT(6, cIQVDirectory::ChangeDirectory);

    // The directory visitor is checked from slot 0, like the surface builder.
    EXPECT_SLOT(0, cIQVDirectoryVisitor::OnName);
    EXPECT_SLOT(1, cIQVDirectoryVisitor::OnBegin);
    EXPECT_SLOT(2, cIQVDirectoryVisitor::OnEnd);
}

TEST(ContractSlots, SoundAndFont)
{
    EXPECT_SLOT(1, cIQVDigitalSound::Load);
    EXPECT_SLOT(2, cIQVDigitalSound::Play);
    EXPECT_SLOT(3, cIQVDigitalSound::PlayLooping);
    EXPECT_SLOT(4, cIQVDigitalSound::Stop);
    // The two reserved sound slots end the table, yet they are still pinned, so removing either
    // one fails here.
    EXPECT_SLOT(5, cIQVDigitalSound::Reserved1);
    EXPECT_SLOT(6, cIQVDigitalSound::Reserved2);

    // The font table pins GetWidth, GetHeight and Create at slots 1 to 3, with Create last.
    EXPECT_SLOT(1, cIQVFont::GetWidth);
    EXPECT_SLOT(2, cIQVFont::GetHeight);
    EXPECT_SLOT(3, cIQVFont::Create);
}

} // namespace
