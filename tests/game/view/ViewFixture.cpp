/*
 * Prepares tests of the tactical view. The constructor installs a fixed display format and hands
 * the factory the generated tool files. LoadResources then loads the view's scene resources
 * through the naming rasterizer. The two listing helpers walk the game scene's objects in the
 * scene's own order, and the destructor clears the random source.
 */
#include "tests/game/view/ViewFixture.h"

#include "tests/game/view/SceneKeys.h"

#include "Generators.h"
#include "framework/app/QVDisplayMirror.h"
#include "framework/app/QVRandom.h"

void UseTacticalDisplay()
{
    const int layout[kDisplayFormatSize] = {3, 11, 2, 5, 3, 0, 0xF800, 0x07E0, 0x001F, 16,
                                            24, 8, 0, 16, 480, 320, 240, 1280, 640, 16};
    UnpackDisplayFormat(layout);
}

const std::map<std::string, tBytes>& ToolFiles()
{
    // The lambda runs only on the first call, so the assets are generated once and every later
    // call returns the same map. Two assets with the same name leave the later one's bytes.
    static const std::map<std::string, tBytes> files = [] {
        std::map<std::string, tBytes> byName;
        for (const sAsset& asset : GenerateAllAssets())
            byName[asset.name] = asset.bytes;
        return byName;
    }();
    return files;
}

cViewFixture::cViewFixture()
{
    UseTacticalDisplay();
    m_factory.m_files.files = ToolFiles();
}

cViewFixture::~cViewFixture()
{
    // Sets the random source back to null, so a source installed during a test is not left in
    // place after the fixture ends.
    SetRandomSource(nullptr);
}

void cViewFixture::LoadResources()
{
    m_view.LoadSceneResources(&m_rasterizer, &m_factory);
}

std::vector<cQVSceneObject*> cViewFixture::Instances()
{
    std::vector<cQVSceneObject*> instances;
    for (cQVSceneObject& object : m_game.scene.GetObjects())
        instances.push_back(&object);
    return instances;
}

std::vector<std::string> cViewFixture::InstanceKeys()
{
    std::vector<std::string> names;
    for (cQVSceneObject& object : m_game.scene.GetObjects())
        names.push_back(ModelKeyOf(m_game.scene, object));
    return names;
}
