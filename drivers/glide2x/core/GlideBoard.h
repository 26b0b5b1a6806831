#pragma once
// The one software board behind the Glide calls: its state, frame buffers,
// texture memory and drawing, and the presentation of its pictures.
#include <chrono>
#include <cstdint>

#include "drivers/glide2x/core/GlideFrameBuffers.h"
#include "drivers/glide2x/core/GlideScanConverter.h"
#include "drivers/glide2x/core/GlideState.h"
#include "drivers/glide2x/core/GlideTextureMemory.h"
#include "drivers/glide2x/core/IGlidePresenter.h"

class cGlideBoard
{
public:
    static cGlideBoard& Get();

    // The library installs its window presenter; without one nothing is shown.
    void SetPresenter(cIGlidePresenter* presenter) { m_presenter = presenter; }
    void SetHooks(const Glide2xTestHooks& hooks);
    const Glide2xTestHooks& Hooks();

    bool QueryBoards(GrHwConfiguration* hw);
    void Init();
    bool QueryHardware(GrHwConfiguration* hw);
    bool WinOpen(std::uintptr_t window, int resolution, int refresh);
    void Shutdown();
    // Open: between grSstWinOpen and grGlideShutdown.
    bool IsOpen() const { return m_open; }

    sGlideState& State() { return m_state; }
    cGlideFrameBuffers& Buffers() { return m_buffers; }
    cGlideTextureMemory& TextureMemory() { return m_memory; }
    cGlideScanConverter& Converter() { return m_converter; }
    Glide2xCounters& Counters() { return m_counters; }

    void Clear(GrColor_t colour, std::uint16_t depth);
    void Swap(int interval);
    void SetRenderBuffer(int buffer);
    // Drawing went into the front buffer: it is shown at the next flush.
    void TouchFront() { m_frontTouched = true; }
    void ShowFrontIfTouched();

private:
    cGlideBoard() : m_converter(m_state, m_buffers, m_memory) {}
    void ShowFront();

    Glide2xTestHooks m_hooks = {};
    bool m_hooksSet = false;
    bool m_initialized = false;
    bool m_open = false;
    bool m_frontTouched = false;
    int m_refresh = 0;
    std::chrono::steady_clock::time_point m_lastSwap;
    sGlideState m_state;
    cGlideFrameBuffers m_buffers;
    cGlideTextureMemory m_memory;
    cGlideScanConverter m_converter;
    cIGlidePresenter* m_presenter = nullptr;
    Glide2xCounters m_counters = {};
};
