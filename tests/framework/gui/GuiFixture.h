#pragma once
// A fake driver behind the process-wide factory pointer, and a fake window
// with a fixed-pitch font, for the GUI tests.
#include <gtest/gtest.h>

#include "framework/app/QVGlobals.h"
#include "tests/support/FakePlatform.h"

class cGuiTest : public ::testing::Test
{
protected:
    static const int kCharWidth = 8;
    static const int kTextHeight = 16;

    cGuiTest() : m_factory(m_log), m_window(m_log)
    {
        gPlatformFactory = &m_factory;
        m_window.m_charWidth = kCharWidth;
        m_window.m_textHeight = kTextHeight;
    }
    ~cGuiTest() override { gPlatformFactory = nullptr; }

    // The drawing calls of one kind, in order.
    std::vector<sDrawCall> Draws(const char* what) const
    {
        std::vector<sDrawCall> found;
        for (const sDrawCall& call : m_window.m_draws) {
            if (call.what == what)
                found.push_back(call);
        }
        return found;
    }

    tCallLog m_log;
    cFakeFactory m_factory;
    cFakeWindow m_window;
};
