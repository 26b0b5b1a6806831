#pragma once
// The results file of a test program the conformance runner starts
// ("conformance-results.txt"): one line per check, PASS or FAIL and its
// text, and a last line "DONE n failures" that tells the runner the program
// ended on its own.
#include <cstdio>
#include <string>

class cConformanceResults
{
public:
    cConformanceResults() = default;
    cConformanceResults(const cConformanceResults&) = delete;
    cConformanceResults& operator=(const cConformanceResults&) = delete;
    ~cConformanceResults() { Finish(); }

    void Open() { m_file = std::fopen("conformance-results.txt", "w"); }
    void Report(bool passed, const std::string& text)
    {
        if (!passed)
            ++m_failures;
        if (!m_file)
            return;
        std::fprintf(m_file, "%s %s\n", passed ? "PASS" : "FAIL", text.c_str());
        std::fflush(m_file);
    }
    void Finish()
    {
        if (!m_file)
            return;
        std::fprintf(m_file, "DONE %d failures\n", m_failures);
        std::fclose(m_file);
        m_file = nullptr;
    }

private:
    std::FILE* m_file = nullptr;
    int m_failures = 0;
};
