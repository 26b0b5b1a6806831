#pragma once
// A direction or a position of three floats.

class cQVVector
{
public:
    cQVVector(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    float x, y, z;
};
