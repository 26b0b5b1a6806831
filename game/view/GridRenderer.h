#pragma once
// Draws the tactical view's sector grid in green and picks the cell under
// the mouse pointer: the pointer lies in column k when it is between the
// projected column lines k and k + 1, and likewise for rows. The pick moves
// the hover cursor to the cell, or hides it.
#include "framework/3d/IQVObjectRenderer.h"

class cGridRenderer : public cIQVObjectRenderer
{
public:
    enum { kPoints = 36, kLines = 9 };

    cGridRenderer();

    void Draw(cQVSceneObject* object, cIQVRasterizer* rasterizer, cQVPipeline* pipeline,
              std::vector<cQVVertex>* eyeVertices, int count) override;

    // The pointer's window position, handed in before the scene is drawn.
    void SetMouse(int x, int y)
    {
        m_mouseX = x;
        m_mouseY = y;
    }
    // The cell the last drawing picked, each -1 for none.
    int GetColumn() const { return m_column; }
    int GetRow() const { return m_row; }
    // The instance the pick places; null while there is no scene.
    void SetHoverCursor(cQVSceneObject* cursor) { m_hoverCursor = cursor; }
    cQVSceneObject* GetHoverCursor() const { return m_hoverCursor; }

private:
    // On which side of the line from a to b the pointer lies (its sign); 0
    // when on it, or when the line cannot be projected.
    long long Side(const cQVPipeline& pipeline, const cQVVertex& a, const cQVVertex& b) const;
    void PlaceHoverCursor();

    cQVVertex m_points[kPoints];
    int m_column = -1;
    int m_row = -1;
    int m_mouseX = -1;
    int m_mouseY = -1;
    cQVSceneObject* m_hoverCursor = nullptr;
};
