#pragma once
// Data streams over named files held in memory, for native tests and fuzzers
// of the readers. A store behaves either as loose files (a read across the
// end fails, as a Win32 file does) or as archive members (a read across the
// end succeeds short, a seek is clamped, nothing can be written), so that a
// reader can be run over both kinds of stream the drivers hand out.
#include <map>
#include <string>
#include <vector>

#include "platform/IQVDataStream.h"

typedef std::vector<unsigned char> tBytes;

enum class eStreamBehaviour
{
    kLooseFile,
    kArchiveMember
};

struct sMemoryFiles
{
    // Names match exactly.
    std::map<std::string, tBytes> files;
    eStreamBehaviour behaviour = eStreamBehaviour::kLooseFile;
};

class cMemoryStream : public cIQVDataStream
{
public:
    explicit cMemoryStream(sMemoryFiles& store) : m_store(store) {}

    // Reading opens an existing file. Writing creates or empties a loose
    // file; an archive member cannot be opened for writing.
    int Open(const char* name, int mode) override;
    int Close() override;
    int Read(void* buffer, int bytes, int* got) override;
    int Write(const void* buffer, int bytes, int* put) override;
    int Seek(int offset, int origin) override;
    int GetSize() override;
    int GetPosition() override;
    bool IsOpen() override { return m_open; }
    void SetOpen(bool open) override { m_open = open; }
    int GetMode() override { return m_mode; }
    void SetMode(int mode) override { m_mode = mode; }

private:
    bool IsMember() const { return m_store.behaviour == eStreamBehaviour::kArchiveMember; }
    int SeekMember(int offset, int origin);
    int SeekLoose(int offset, int origin);

    sMemoryFiles& m_store;
    tBytes* m_file = nullptr;
    long long m_position = 0;
    bool m_open = false;
    int m_mode = kRead;
};
