#pragma once
// Binary contract: the order of the virtual operations is the virtual-table
// layout the program and every driver share (tests/platform/ContractSlotTests.cpp).

// Receives the names of a directory listing; owned by the caller.
class cIQVDirectoryVisitor
{
public:
    virtual void OnName(const char* name) = 0;
    virtual void OnBegin() = 0;
    virtual int OnEnd() = 0;

protected:
    ~cIQVDirectoryVisitor() {}
};

// The file and sub-directory names of a path.
class cIQVDirectory
{
public:
    virtual ~cIQVDirectory() {}
    virtual const char* GetPath() = 0;
    virtual int EnumerateFiles(cIQVDirectoryVisitor* visitor) = 0;
    virtual int EnumerateDirectories(cIQVDirectoryVisitor* visitor) = 0;
    virtual const char* GetFullPath(const char* name) = 0;
    virtual void SetPath(const char* path) = 0;
    virtual void ChangeDirectory(const char* name) = 0;
};
