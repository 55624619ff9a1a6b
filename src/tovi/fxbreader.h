#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QString>
#include <QVector>

#include <cstdint>

#include "tovi/fxbrecord.h"

namespace gui
{
namespace tovi
{

// Reads a binary panel file back: checks the container (magic, stored length against the
// file, CRC, whole panels) and takes every element record apart into the names of the
// project file, so a file can be checked before it goes into the aircraft.
class FxbReader
{
public:
    // One decoded field: a name of the project file and its value (a name, number or text).
    struct Field
    {
        QString name;
        QJsonValue value;
    };

    // Checks the bytes of a whole file; rqsName names it in the messages.
    bool Read(const QByteArray& rBytes, const QString& rqsName);
    bool ReadFile(const QString& rqsPath);

    // Names the fault of the last failed read, ending with a line feed.
    const QString& Error() const { return m_qsError; }
    std::uint32_t TotalLength() const { return m_uiTotal; }
    std::uint32_t Crc() const { return m_uiCrc; }
    int PanelCount() const;
    const QByteArray& Payload() const { return m_payload; }
    FxbRecord Record(int iPanel, int iIndex) const;

    // The fields of a record in the order of its layout; an unused record has none.
    static QVector<Field> Decode(const FxbRecord& rRecord);

private:
    bool Fail(const QString& rqsMessage);

    QString m_qsError;
    std::uint32_t m_uiTotal = 0;
    std::uint32_t m_uiCrc = 0;
    QByteArray m_payload;
};

} // namespace tovi
} // namespace gui
