#pragma once
// One-operation creators with which the factory makes each kind of platform
// object, so that options pick the class once at start-up.
#include <new>

template <class tInterface>
class cIQVAbstractFactoryT
{
public:
    // Creators are deleted through this base.
    virtual ~cIQVAbstractFactoryT() {}
    virtual tInterface* Create() = 0;
};

template <class tInterface, class tClass>
class cQVConcreteFactoryT : public cIQVAbstractFactoryT<tInterface>
{
public:
    tInterface* Create() override { return new (std::nothrow) tClass; }
};
