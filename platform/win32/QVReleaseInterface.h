#pragma once
// Releases a COM interface the caller holds and forgets it, so that a second
// release, or a use after it, finds null.
template <class tInterface>
void ReleaseInterface(tInterface*& object)
{
    if (object) {
        object->Release();
        object = nullptr;
    }
}
