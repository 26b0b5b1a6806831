/*
 * Implements the single software board behind the Glide calls; Get hands out one function-local
 * static, built on first use. Test hooks come from SetHooks, or else from environment variables
 * read on the first call to Hooks, and stay fixed after that. Init sets up texture memory and
 * marks the board initialized. WinOpen needs that, and then opens the frame buffers and the
 * presenter; Shutdown returns everything to the closed state. Drawing into the front buffer sets a
 * flag, and the front is shown later: when the render buffer leaves the front, or when
 * ShowFrontIfTouched is called. Swap flips the buffers, shows the new front and paces itself to
 * the refresh rate.
 */
#include "drivers/glide2x/core/GlideBoard.h"

#include <cstdlib>
#include <thread>

#include "drivers/glide2x/core/GlideColour.h"

namespace {

bool EnvironmentFlag(const char* name)
{
    const char* value = std::getenv(name);
    // A flag is on for any non-empty value whose first character is not '0': "1" and "yes" turn it
    // on, while "" and "0" leave it off.
    return value && *value && *value != '0';
}

Glide2xTestHooks HooksFromEnvironment()
{
    Glide2xTestHooks hooks = {};
    hooks.noBoard = EnvironmentFlag("GLIDE2X_NO_BOARD");
    hooks.failHardwareQuery = EnvironmentFlag("GLIDE2X_FAIL_QUERY");
    hooks.noPacing = EnvironmentFlag("GLIDE2X_NO_PACING");
    if (const char* size = std::getenv("GLIDE2X_TEXTURE_MEMORY"))
        hooks.textureMemory = static_cast<std::uint32_t>(std::strtoul(size, nullptr, 0));
    return hooks;
}

} // namespace

cGlideBoard& cGlideBoard::Get()
{
    static cGlideBoard board;
    return board;
}

void cGlideBoard::SetHooks(const Glide2xTestHooks& hooks)
{
    m_hooks = hooks;
    m_hooksSet = true;
}

const Glide2xTestHooks& cGlideBoard::Hooks()
{
    // A SetHooks call made before the first read takes the place of the environment, and a later
    // one replaces whatever was read.
    if (!m_hooksSet) {
        m_hooks = HooksFromEnvironment();
        m_hooksSet = true;
    }
    return m_hooks;
}

bool cGlideBoard::QueryBoards(GrHwConfiguration* hw)
{
    if (!hw)
        return false;
    *hw = GrHwConfiguration();
    // Works before Init, so a caller can learn whether a board exists before initializing it.
    hw->num_sst = Hooks().noBoard ? 0 : 1;
    return true;
}

bool cGlideBoard::QueryHardware(GrHwConfiguration* hw)
{
    if (!hw || !m_initialized || Hooks().failHardwareQuery || Hooks().noBoard)
        return false;
    *hw = GrHwConfiguration();
    hw->num_sst = 1;
    hw->boards[0].textureMemory = static_cast<int>(m_memory.GetSize());
    hw->boards[0].frameBufferMemory = 4 << 20;
    return true;
}

void cGlideBoard::Init()
{
    if (Hooks().noBoard)
        return;
    m_initialized = true;
    m_state = sGlideState();
    const std::uint32_t size = Hooks().textureMemory ? Hooks().textureMemory : cGlideTextureMemory::kDefaultSize;
    m_memory.Open(size);
}

bool cGlideBoard::WinOpen(std::uintptr_t window, int resolution, int refresh)
{
    if (!m_initialized || m_open)
        return false;
    int width, height;
    if (resolution == GR_RESOLUTION_640x480) {
        width = 640;
        height = 480;
    } else if (resolution == GR_RESOLUTION_800x600) {
        width = 800;
        height = 600;
    } else {
        return false;
    }
    m_buffers.Open(width, height);
    // A refresh of zero or less falls back to 60. Swap divides by this value, so it must stay
    // positive.
    m_refresh = refresh > 0 ? refresh : 60;
    m_lastSwap = std::chrono::steady_clock::now();
    m_open = true;
    if (m_presenter)
        m_presenter->Open(window, width, height);
    return true;
}

void cGlideBoard::Shutdown()
{
    // The presenter is closed only if WinOpen opened it.
    if (m_presenter && m_open)
        m_presenter->Close();
    m_buffers.Close();
    m_memory.Close();
    m_state = sGlideState();
    m_open = false;
    m_initialized = false;
    m_frontTouched = false;
}

void cGlideBoard::Clear(GrColor_t colour, std::uint16_t depth)
{
    m_buffers.Clear(m_state.renderBuffer, GlideColour::Abgr565(colour), depth);
    if (m_state.renderBuffer == GR_BUFFER_FRONTBUFFER)
        TouchFront();
}

void cGlideBoard::ShowFront()
{
    // The flag is cleared even with no presenter, so front drawing never stays pending.
    m_frontTouched = false;
    if (!m_presenter)
        return;
    const cGlideFrameBuffers::tBuffer front = m_buffers.Colour(GR_BUFFER_FRONTBUFFER);
    const auto start = std::chrono::steady_clock::now();
    m_presenter->Show(front.pixels, front.width, front.height, front.pitch);
    m_counters.presentSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void cGlideBoard::ShowFrontIfTouched()
{
    if (m_frontTouched && m_open)
        ShowFront();
}

void cGlideBoard::Swap(int interval)
{
    if (!m_open)
        return;
    m_buffers.Swap();
    ++m_counters.swaps;
    ShowFront();
    // Paced to the refresh asked for: a swap shows no sooner than its
    // interval of refreshes after the one before.
    if (interval > 0 && !Hooks().noPacing) {
        // The due time is interval refreshes after the last swap; for example, interval 2 at 60 Hz
        // gives 2/60 s, about 33.3 ms.
        const auto due = m_lastSwap + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                          std::chrono::duration<double>(static_cast<double>(interval) / m_refresh));
        const auto now = std::chrono::steady_clock::now();
        if (now < due)
            std::this_thread::sleep_until(due);
        // Taking the due time, not the wake-up time, keeps a steady cadence when the sleep
        // overruns.
        m_lastSwap = now < due ? due : now;
    } else {
        m_lastSwap = std::chrono::steady_clock::now();
    }
}

void cGlideBoard::SetRenderBuffer(int buffer)
{
    if (buffer != GR_BUFFER_FRONTBUFFER && buffer != GR_BUFFER_BACKBUFFER)
        return;
    // Leaving the front buffer shows any drawing still pending there.
    if (m_state.renderBuffer == GR_BUFFER_FRONTBUFFER && buffer != GR_BUFFER_FRONTBUFFER)
        ShowFrontIfTouched();
    m_state.renderBuffer = buffer;
}
