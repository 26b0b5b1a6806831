// The object inspector: a few lines naming the picked object and its state
// in the Computer panel, and the object's model turning in a small viewport
// of its own.
#include <cmath>
#include <cstring>

#include "game/bridge/BridgeScreen.h"
#include "game/bridge/ControlPanel.h"
#include "game/model/SectorObject.h"
#include "game/model/TacticalSpace.h"

namespace {

// The spin in degrees, from 0 to 354 in steps of 6. It is shared by every cBridgeScreen because it
// lives at file scope.
int gSpinAngle = 0;

const float kViewTilt = 0.628318f;

// What the inspector shows of one kind of object: the model, its height and
// depth, and the lines after "Object Type:".
struct sInspection
{
    const char* model = nullptr;
    float h = 0;
    float z = 0;
    tInspectorLines lines;
};

const char* Pick(int value, const char* const* words, int count)
{
    // An out-of-range value yields null, and AddState then writes only the label.
    return value >= 0 && value < count ? words[value] : nullptr;
}

// Appends "Status:" or "Type:" and the word, or only the label when there
// is no word for the value.
void AddState(tInspectorLines& lines, const char* label, const char* word)
{
    lines.push_back(label);
    if (word)
        lines.push_back(word);
}

void InspectPlanet(const sSectorObject& object, sInspection& shown)
{
    static const char* const kDispositions[] = {"Primitive", "Hostile", "Friendly"};
    static const char* const kGiants[] = {"Cold", "Brown Dwarf", "Substellar Body"};
    switch (object.subtype) {
    case Inhabited:
        shown.model = "TYPE 1 PLANET";
        shown.lines.push_back("Inhabited World");
        AddState(shown.lines, "Status:", Pick(object.value, kDispositions, 3));
        break;
    case DeadWorld:
        shown.model = "DEAD WORLD";
        shown.lines.push_back("Dead World");
        break;
    case GasGiant:
        shown.model = "GAS GIANT";
        shown.lines.push_back("Gas Giant");
        AddState(shown.lines, "Status:", Pick(object.value, kGiants, 3));
        break;
    case Cyberworld:
        shown.model = "BERG WORLD";
        shown.lines.push_back("Cyberworld");
        AddState(shown.lines, "Status:", "Assimilated");
        break;
    // An unknown subtype leaves model null, so Inspect reports nothing to show.
    default: return;
    }
    shown.h = 1.5f;
    shown.z = -10.0f;
}

void InspectStar(const sSectorObject& object, sInspection& shown)
{
    static const char* const kModels[] = {"TYPE 1 STAR", "RED GIANT", "WHITE DWARF", "BLACK HOLE"};
    static const char* const kKinds[] = {"Yellow Sun", "Red Giant", "White Dwarf", "Black Hole"};
    // kModels and kKinds are indexed by the subtype directly, so only values inside this range are
    // used.
    if (object.subtype < YellowSun || object.subtype > BlackHole)
        return;
    shown.model = kModels[object.subtype];
    shown.h = 1.5f;
    shown.z = -10.0f;
    shown.lines.push_back("Stellar Body");
    AddState(shown.lines, "Type:", kKinds[object.subtype]);
}

// False for an object the inspector has nothing for.
bool Inspect(const sSectorObject& object, sInspection& shown)
{
    switch (object.type) {
    case Cube:
        shown.model = "BERG CUBE";
        shown.h = 4.0f;
        shown.z = -15.0f;
        shown.lines.push_back("Collective Cube");
        // A cube at value 250 is Intact, one at 150 is Damaged, and one at 100 or less is
        // Critical.
        AddState(shown.lines, "Status:", object.value > 200 ? "Intact" : object.value > 100 ? "Damaged" : "Critical");
        break;
    case Planet: InspectPlanet(object, shown); break;
    case Star: InspectStar(object, shown); break;
    case Station:
        shown.model = "BASE";
        shown.h = 3.0f;
        shown.z = -13.0f;
        shown.lines.push_back("Space Station");
        // A station's line has no "Status:" label. Value 1 is Friendly and any other value is
        // Hostile.
        shown.lines.push_back(object.value == 1 ? "Friendly" : "Hostile");
        break;
    case PlayerShip:
        shown.model = "SHIP";
        shown.h = 2.0f;
        shown.z = -15.0f;
        shown.lines.push_back("Starship");
        break;
    default: break;
    }
    return shown.model != nullptr;
}

} // namespace

void cBridgeScreen::InspectObject(sSectorObject* object)
{
    // Every earlier model is removed first, so at most one model is ever in the inspector scene.
    std::list<cQVSceneObject>& models = m_inspectorScene.GetObjects();
    while (!models.empty())
        m_inspectorScene.RemoveObject(&models.front());
    m_rightPanel->SetInspectorLines(tInspectorLines());
    // The object is recorded even when nothing can be shown for it. Its lines stay empty, and the
    // Computer panel then reads "No Object".
    m_inspected = object;
    sInspection shown;
    shown.lines.push_back("Object Type:");
    if (!object || !Inspect(*object, shown))
        return;
    m_rightPanel->SetInspectorLines(shown.lines);
    // A model key the scene was never given makes no model; the text stays.
    if (cQVSceneObject* model = m_inspectorScene.CreateObject(shown.model))
        model->GetTransform().Translate(0.0f, -shown.h, shown.z - 3.0f);
    m_inspectorPipeline.LoadIdentity(cQVPipeline::kModelView);
    // The view is raised by half of z + 1 and then tilted, so a cube's view moves by −7 in y. A
    // null or unknown object leaves the previous view in place.
    m_inspectorPipeline.Translate(0.0f, (shown.z + 1.0f) * 0.5f, 0.0f);
    m_inspectorPipeline.RotateX(kViewTilt);
}

void cBridgeScreen::RenderInspector()
{
    if (!m_inspectorScene.GetObjects().empty())
        m_inspectorScene.Render(&m_inspectorPipeline);
}

int cBridgeScreen::GetSpinAngle()
{
    return gSpinAngle;
}

void cBridgeScreen::SpinInspectedModel()
{
    // The angle advances even when no model is shown, and 354 wraps to 0.
    gSpinAngle = (gSpinAngle + 6) % 360;
    std::list<cQVSceneObject>& models = m_inspectorScene.GetObjects();
    if (models.empty())
        return;
    const float a = -(gSpinAngle * kRadiansPerDegree);
    const float c = std::cos(a);
    const float s = std::sin(a);
    // This is a turn about the vertical axis by the negative angle. Multiplied into the identity,
    // turn ends up equal to it.
    const float rotation[16] = {c, 0, s, 0, 0, 1, 0, 0, -s, 0, c, 0, 0, 0, 0, 1};
    float turn[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    MultiplyMatrix(turn, rotation);
    // Absolute: the turn replaces the model's orientation and keeps its place.
    cQVTransform& transform = models.front().GetTransform();
    float matrix[16];
    std::memcpy(matrix, transform.GetMatrix(), sizeof matrix);
    // Only the upper-left 3 × 3 block is replaced, so the rest of the matrix, including the
    // model's position, is kept.
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column)
            matrix[4 * row + column] = turn[4 * row + column];
    }
    transform.SetMatrix(matrix);
}

void MultiplyMatrix(float a[16], const float b[16])
{
    float copy[16];
    // The copy is needed because a is overwritten while its old values are still being read. The
    // loop computes a = b × a with index 4 × row + column.
    std::memcpy(copy, a, sizeof copy);
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k)
                sum += b[4 * i + k] * copy[4 * k + j];
            a[4 * i + j] = sum;
        }
    }
}
