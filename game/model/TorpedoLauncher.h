#pragma once
// Where the ship's torpedo order goes: the combat rules launch the torpedo
// (or fail it on the tubes' roll) and answer whether one was spent.

class cITorpedoLauncher
{
public:
    // From the galaxy sector (x, y) along the heading in radians; true when
    // a torpedo was spent, also when the launch failed.
    virtual bool LaunchTorpedo(float x, float y, float heading) = 0;

protected:
    ~cITorpedoLauncher() {}
};
