#pragma once
// A game state with the tactical view's resources loaded from the data
// tool's own files, into a recording rasterizer, on a 640 x 480 display.
#include <map>
#include <string>
#include <vector>

#include "game/view/TacticalScene.h"
#include "tests/game/support/GameFixture.h"
#include "tests/support/RecordingRasterizer.h"

// Records the name of every texture made from a file.
class cNamingRasterizer : public cRecordingRasterizer
{
public:
    tTexture* CreateTextureFromFile(const char* name, int format) override
    {
        m_files.push_back(name);
        return cRecordingRasterizer::CreateTextureFromFile(name, format);
    }

    std::vector<std::string> m_files;
};

// The drawplex layout at 640 x 480, 16 bits.
void UseTacticalDisplay();
// The tool's files by name, generated once per test program.
const std::map<std::string, tBytes>& ToolFiles();

class cViewFixture : public cGameFixture
{
protected:
    cViewFixture();
    ~cViewFixture() override;

    void LoadResources();
    // The tactical scene's instances, in order.
    std::vector<cQVSceneObject*> Instances();
    // The names of the models the instances show, in order ("GRID", ...).
    std::vector<std::string> InstanceKeys();

    cNamingRasterizer m_rasterizer;
    cTacticalScene m_view;
};
