#pragma once
// The data tool's files, made once per test program and read back by the
// game's own readers from a store in memory.
#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "Generators.h"
#include "platform/core/QVBMPBuilder.h"
#include "platform/core/QVDriverState.h"
#include "platform/core/QVGraphicSurface.h"
#include "tests/support/DisplaySetUp.h"
#include "tests/support/MemoryFactory.h"


inline const tAssets& Assets()
{
    static const tAssets assets = GenerateAllAssets();
    return assets;
}

inline const tAssets& TestAssets()
{
    static const tAssets assets = GenerateTestAssets();
    return assets;
}

inline const sAsset& Asset(const std::string& name)
{
    for (const tAssets* list : {&Assets(), &TestAssets()})
        for (const sAsset& asset : *list)
            if (asset.name == name)
                return asset;
    throw std::runtime_error("no asset " + name);
}

// 32-bit pixels with red, green, blue in the low three bytes: colours exactly as the file has them.
class cPlainSurface : public cQVGraphicSurface
{
public:
    void SetDimensions(int width, int height, bool keyed) override
    {
        cQVGraphicSurface::SetDimensions(width, height, keyed);
        m_pitch = width * 4;
        m_block.assign(static_cast<size_t>(m_pitch) * height, 0);
        m_pixels = m_block.data();
    }
    u32 Pixel(int x, int y) const
    {
        u32 value;
        std::memcpy(&value, m_pixels + y * m_pitch + x * 4, 4);
        return value & 0xFFFFFF;
    }

private:
    std::vector<unsigned char> m_block;
};

class GeneratedAssets : public ::testing::Test
{
protected:
    void SetUp() override
    {
        gDriverFactory = &m_factory;
        for (const tAssets* list : {&Assets(), &TestAssets()})
            for (const sAsset& asset : *list)
                m_factory.m_files.files[asset.name] = asset.bytes;
        Use32BitDisplay();
    }
    void TearDown() override { gDriverFactory = nullptr; }

    void LoadImage(const char* name, cPlainSurface& surface) { cQVBMPBuilder(name).Build(&surface); }

    cMemoryFactory m_factory;
};
