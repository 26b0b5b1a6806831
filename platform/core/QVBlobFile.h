#pragma once
// The data stream the drivers hand out by default: a loose file of the name
// when one exists, otherwise the archive member of that name, read-only.
// A read from a member that reaches the end succeeds short; a read from a
// loose file that reaches the end fails, as the loose file says.
#include "platform/core/QVArchive.h"
#include "platform/core/QVDataStream.h"

class cQVBlobFile : public cQVDataStream
{
public:
    cQVBlobFile() = default;
    ~cQVBlobFile() override;
    cQVBlobFile(const cQVBlobFile&) = delete;
    cQVBlobFile& operator=(const cQVBlobFile&) = delete;

    int Read(void* buffer, int bytes, int* got) override;
    int Write(const void* buffer, int bytes, int* put) override;
    int Open(const char* name, int mode) override;
    int Close() override;
    int Seek(int offset, int origin) override;
    int GetSize() override;
    int GetPosition() override;

private:
    bool OpenLooseFile(const char* name, int mode);
    int MemberSize() const;

    int m_position = 0;
    const sArchiveMember* m_member = nullptr;
    cIQVDataStream* m_looseFile = nullptr;
};
