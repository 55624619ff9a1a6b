#pragma once

// Collects what the code under test writes to the standard error stream, so that tests can
// check report texts. The stream is restored when the object goes away.

#include <QString>

#include <cstdio>
#include <unistd.h>

namespace testsupport
{

class StderrCapture
{
public:
    StderrCapture()
    {
        std::fflush(stderr);
        m_iSaved = dup(STDERR_FILENO);
        m_pFile = std::tmpfile();
        if (m_pFile != nullptr)
            dup2(fileno(m_pFile), STDERR_FILENO);
    }
    ~StderrCapture()
    {
        std::fflush(stderr);
        if (m_iSaved >= 0)
        {
            dup2(m_iSaved, STDERR_FILENO);
            close(m_iSaved);
        }
        if (m_pFile != nullptr)
            std::fclose(m_pFile);
    }
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

    // Everything written since construction.
    QString Text() const
    {
        std::fflush(stderr);
        if (m_pFile == nullptr)
            return {};
        QByteArray bytes;
        const long lEnd = std::ftell(m_pFile);
        std::rewind(m_pFile);
        char acBuf[4096];
        std::size_t uiRead = 0;
        while ((uiRead = std::fread(acBuf, 1, sizeof(acBuf), m_pFile)) > 0)
            bytes.append(acBuf, int(uiRead));
        std::fseek(m_pFile, lEnd, SEEK_SET);
        return QString::fromLocal8Bit(bytes);
    }

private:
    int m_iSaved = -1;
    std::FILE* m_pFile = nullptr;
};

} // namespace testsupport
