#pragma once

#include "abstractfile.h"

#include <QFile>
#include <QIODevice>
#include <QString>

namespace file
{

// A disk file (or a Qt resource) behind the file interface.
class FileQt : public AbstractFile
{
public:
    explicit FileQt(const QString& rqsPath);
    ~FileQt() override;

    // Logs the debug message "Failed to open file %s." when the file cannot be opened.
    bool Open(QIODevice::OpenMode eMode);
    bool IsOpen() const { return m_file.isOpen(); }

    bool Close() override;
    bool Flush() override;
    std::uint32_t Read(void* pDst, std::uint32_t uiLen) override;
    std::uint32_t Write(const void* pSrc, std::uint32_t uiLen) override;
    bool Seek(std::uint32_t uiPos) override;
    std::uint32_t GetPosition() const override;
    std::uint32_t GetSize() const override;
    // Null at the end of the file, else one line of at most uiMax - 1 characters without its
    // line end.
    char* ReadLine(char* pcBuf, std::uint32_t uiMax) override;
    // Cuts the file at the current position.
    void Restart(std::uint32_t uiPos) override;

private:
    QFile m_file;
};

} // namespace file
