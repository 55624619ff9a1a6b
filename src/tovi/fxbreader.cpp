/*
 * Checks a binary panel file and turns its element records back into project-file names. ReadFile
 * refuses files over MaxFileSize and hands the rest to Read. Read tests the header in a fixed
 * order: size, magic, stored length, CRC over the payload, then whole non-empty panels. It keeps
 * the payload, length and CRC only when every test passes. PanelCount and Record then cut the kept
 * payload into 720-byte panels of ten 72-byte records. The static Decode maps one record to named
 * fields through the per-type layout of FxbRecord and the rows of FxbTables, and each failure
 * leaves one message, ending in a line feed, for Error.
 */
#include "fxbreader.h"

#include <QFile>
#include <QtEndian>

#include <cstring>

#include "file/checksum.h"
#include "file/memoryfile.h"
#include "parameter/units.h"
#include "tovi/fxbconverter.h"
#include "tovi/fxbrecord.h"
#include "tovi/fxbtables.h"

namespace gui
{
namespace tovi
{

namespace
{

// Header and magic sizes are taken from the memory-file constants; inside the header the total
// length is a little-endian 32-bit word at byte 8 and the CRC one at byte 12.
constexpr int HeaderSize = int(file::MemoryFile::CheckedHeaderSize);
constexpr int MagicSize = int(file::MemoryFile::MagicSize);
constexpr int OffTotal = 8;
constexpr int OffCrc = 12;
// Far above any panel file the instrument can load; larger files are not read at all.
constexpr qint64 MaxFileSize = 1024 * 1024;
// An engine-type byte of 0 has no row in EngineTypes, and a high bar end of 0 shares its id with
// two BarEnds rows, so Decode names both cases itself.
constexpr int EngineOther = 0;
constexpr int EndBoth = 0;

// Eight hex digits with leading zeros, so 255 shows as 0x000000ff and every CRC in a message has
// the same width.
QString Hex(std::uint32_t uiValue)
{
    return QStringLiteral("0x%1").arg(uiValue, 8, 16, QLatin1Char('0'));
}

// The magic as printable text: anything else shows as a point.
QString Printable(const QByteArray& rBytes)
{
    QString qsText;
    for (const char c : rBytes)
        qsText += c >= ' ' && c <= '~' ? QChar::fromLatin1(c) : QLatin1Char('.');
    return qsText;
}

// The shortest decimal form that gives the same single-precision value back.
QJsonValue FloatValue(float fValue)
{
    // Tries 6, 7 and 8 significant digits and keeps the first that converts back to the same
    // float: 0.1f gives 0.1 at 6 digits instead of 0.100000001. Nine digits, the fallback, are
    // enough for any finite float.
    for (int iDigits = 6; iDigits < 9; ++iDigits)
    {
        const double dShort = QString::number(double(fValue), 'g', iDigits).toDouble();
        if (float(dShort) == fValue)
            return dShort;
    }
    return QString::number(double(fValue), 'g', 9).toDouble();
}

// The key of a number, or the number itself when no row has it.
QJsonValue Named(const QVector<FxbTables::Row>& rRows, int iId)
{
    // KeyOf returns the first row with the id, so when two keys share one id the earlier row is
    // shown.
    const QString qsKey = FxbTables::KeyOf(rRows, iId);
    return qsKey.isEmpty() ? QJsonValue(iId) : QJsonValue(qsKey);
}

// Unit numbers that parameter::UnitName cannot name stay numbers in the output, as in Named.
QJsonValue UnitValue(int iUnit)
{
    const QString qsName = parameter::UnitName(iUnit);
    return qsName.isEmpty() ? QJsonValue(iUnit) : QJsonValue(qsName);
}

} // namespace

// Keeps the message and returns false, so every check can end with return Fail(...).
bool FxbReader::Fail(const QString& rqsMessage)
{
    m_qsError = rqsMessage;
    return false;
}

// Files that cannot be opened or that exceed MaxFileSize fail here before any bytes are read; the
// rest goes to Read under its path.
bool FxbReader::ReadFile(const QString& rqsPath)
{
    QFile file(rqsPath);
    if (!file.open(QIODevice::ReadOnly))
        return Fail(QStringLiteral("Cannot read '%1'.\n").arg(rqsPath));
    if (file.size() > MaxFileSize)
        return Fail(QStringLiteral("'%1' is too large for a panel file: %2 bytes.\n")
                        .arg(rqsPath)
                        .arg(file.size()));
    return Read(file.readAll(), rqsPath);
}

bool FxbReader::Read(const QByteArray& rBytes, const QString& rqsName)
{
    // Every earlier result is dropped first, so after a failed check the payload is empty,
    // PanelCount is 0 and the length and CRC read 0.
    m_qsError.clear();
    m_payload.clear();
    m_uiTotal = 0;
    m_uiCrc = 0;
    // The header must be complete before any of its fields are read, since the magic and both
    // words lie inside it.
    if (rBytes.size() < HeaderSize)
        return Fail(QStringLiteral("'%1' is too short for a panel file: %2 bytes, the header "
                                   "alone has %3.\n")
                        .arg(rqsName)
                        .arg(rBytes.size())
                        .arg(HeaderSize));
    const QByteArray magic = rBytes.left(MagicSize);
    if (magic != FxbConverter::Magic)
        return Fail(QStringLiteral("'%1' is not a panel file: its magic is '%2', not '%3'.\n")
                        .arg(rqsName, Printable(magic), FxbConverter::Magic));
    const std::uint32_t uiTotal = qFromLittleEndian<std::uint32_t>(rBytes.constData() + OffTotal);
    const std::uint32_t uiStored = qFromLittleEndian<std::uint32_t>(rBytes.constData() + OffCrc);
    // The length is compared before the CRC, so the CRC is computed only over a file whose size
    // matches its header; the stored length counts the whole file, header included.
    if (uiTotal != std::uint32_t(rBytes.size()))
        return Fail(QStringLiteral("'%1' has the wrong length: the header says %2 bytes, the "
                                   "file has %3.\n")
                        .arg(rqsName)
                        .arg(uiTotal)
                        .arg(rBytes.size()));
    // The CRC covers only the bytes after the header, so the header's own CRC word never enters
    // it.
    const std::uint32_t uiComputed = file::Checksum::Compute(rBytes.constData() + HeaderSize,
                                                             size_t(rBytes.size() - HeaderSize));
    if (uiComputed != uiStored)
        return Fail(QStringLiteral("'%1' is damaged: the stored CRC is %2, the content gives %3.\n")
                        .arg(rqsName, Hex(uiStored), Hex(uiComputed)));
    // A payload of 1440 bytes holds two panels; 1000 bytes fails, because 1000 is not a multiple
    // of 720.
    const int iPayload = rBytes.size() - HeaderSize;
    if (iPayload % FxbRecord::PanelSize != 0)
        return Fail(QStringLiteral("'%1' does not hold whole panels: %2 payload bytes are not a "
                                   "multiple of %3.\n")
                        .arg(rqsName)
                        .arg(iPayload)
                        .arg(FxbRecord::PanelSize));
    // A header-only file passes the modulo test, since 0 is a multiple of 720, so it is rejected
    // separately.
    if (iPayload == 0)
        return Fail(QStringLiteral("'%1' holds no panels.\n").arg(rqsName));
    // State is stored only once all checks have passed.
    m_uiTotal = uiTotal;
    m_uiCrc = uiStored;
    m_payload = rBytes.mid(HeaderSize);
    return true;
}

int FxbReader::PanelCount() const
{
    // A successful Read leaves a non-zero multiple of PanelSize, so the division is exact; after a
    // failed read it gives 0.
    return m_payload.size() / FxbRecord::PanelSize;
}

FxbRecord FxbReader::Record(int iPanel, int iIndex) const
{
    // Panel 1, record 2 starts at 1 * 720 + 2 * 72 = 864. No bounds are checked: mid returns fewer
    // or no bytes past the end, FxbRecord pads them with zeros, and such a record reads as empty.
    return FxbRecord(
        m_payload.mid(iPanel * FxbRecord::PanelSize + iIndex * FxbRecord::Size, FxbRecord::Size));
}

QVector<FxbReader::Field> FxbReader::Decode(const FxbRecord& rRecord)
{
    QVector<Field> fields;
    // An all-zero record is an unused slot and yields no fields at all.
    if (rRecord.IsEmpty())
        return fields;
    // Type, x and y come from every used record; for a type with no key the type is shown as its
    // number, and the 64 bytes from offset 8 to 71 follow as 128 hex digits.
    const int iType = rRecord.U8(FxbRecord::OffType);
    const QString qsType = FxbTables::KeyOf(FxbTables::ElementTypes(), iType);
    fields.append({QStringLiteral("type"), qsType.isEmpty() ? QJsonValue(iType) : qsType});
    fields.append({QStringLiteral("x"), rRecord.U16(FxbRecord::OffX)});
    fields.append({QStringLiteral("y"), rRecord.U16(FxbRecord::OffY)});
    if (qsType.isEmpty())
    {
        // Nothing is known about the rest; show it as it is.
        const QByteArray rest = rRecord.Bytes().mid(FxbRecord::OffValueType);
        fields.append({QStringLiteral("bytes"), QString::fromLatin1(rest.toHex())});
        return fields;
    }

    // Fields follow the fixed order of this method, not their byte order; a known type whose
    // layout marks nothing, such as 3, gets only type, x and y.
    const FxbRecord::Layout& rLayout = FxbRecord::LayoutOf(iType);
    if (rLayout.valuePart)
    {
        // The CAN id is reported both as a function key, from the first Functions row with that
        // id, and as a plain number; an id with no row gives a null function value.
        const int iCanId = rRecord.U16(FxbRecord::OffCanId);
        const FxbTables::Function* pFunction = FxbTables::FunctionOfCanId(iCanId);
        fields.append({QStringLiteral("function"),
                       pFunction ? QJsonValue(QLatin1String(pFunction->key)) : QJsonValue()});
        fields.append({QStringLiteral("can-id"), iCanId});
        fields.append({QStringLiteral("can-service"), rRecord.U8(FxbRecord::OffCanService)});
        fields.append({QStringLiteral("value-type"),
                       Named(FxbTables::ValueTypes(), rRecord.U8(FxbRecord::OffValueType))});
        fields.append(
            {QStringLiteral("native-unit"), UnitValue(rRecord.U8(FxbRecord::OffNativeUnit))});
        fields.append({QStringLiteral("unit"), UnitValue(rRecord.U8(FxbRecord::OffUnit))});
        fields.append({QStringLiteral("decimals"), rRecord.U8(FxbRecord::OffDecimals)});
        fields.append({QStringLiteral("round"), FloatValue(rRecord.F32(FxbRecord::OffRound))});
        fields.append(
            {QStringLiteral("yellow-min"), FloatValue(rRecord.F32(FxbRecord::OffYellowMin))});
        fields.append(
            {QStringLiteral("green-min"), FloatValue(rRecord.F32(FxbRecord::OffGreenMin))});
        fields.append(
            {QStringLiteral("green-max"), FloatValue(rRecord.F32(FxbRecord::OffGreenMax))});
        fields.append(
            {QStringLiteral("yellow-max"), FloatValue(rRecord.F32(FxbRecord::OffYellowMax))});
    }
    if (rLayout.alarm != FxbRecord::None)
    {
        // Alarm bytes lie at fixed distances from the layout's alarm base: for a navbox, base 52,
        // low, high and style are bytes 52, 53 and 55.
        const int iAlarm = rLayout.alarm;
        fields.append(
            {QStringLiteral("alarm-low"),
             Named(FxbTables::AlarmActivations(), rRecord.U8(iAlarm + FxbRecord::AlarmLow))});
        fields.append(
            {QStringLiteral("alarm-high"),
             Named(FxbTables::AlarmActivations(), rRecord.U8(iAlarm + FxbRecord::AlarmHigh))});
        fields.append(
            {QStringLiteral("alarm-style"),
             Named(FxbTables::AlarmStyles(), rRecord.U8(iAlarm + FxbRecord::AlarmStyle))});
    }
    // Reads one byte as int, so Named and the JSON value get a plain number.
    const auto byte = [&rRecord](int iOffset) { return int(rRecord.U8(iOffset)); };
    if (rLayout.font != FxbRecord::None)
        fields.append({QStringLiteral("font"), Named(FxbTables::Fonts(), byte(rLayout.font))});
    if (rLayout.alignment != FxbRecord::None)
        fields.append(
            {QStringLiteral("alignment"), Named(FxbTables::Alignments(), byte(rLayout.alignment))});
    if (rLayout.color != FxbRecord::None)
        fields.append({QStringLiteral("color"), Named(FxbTables::Colors(), byte(rLayout.color))});
    if (rLayout.endLow != FxbRecord::None)
        fields.append(
            {QStringLiteral("end-low"), Named(FxbTables::BarEnds(), byte(rLayout.endLow))});
    if (rLayout.endHigh != FxbRecord::None)
    {
        // Both ends coloured reads "yr" from the high end.
        const int iEnd = byte(rLayout.endHigh);
        // For id 0 KeyOf would return "ry", the first BarEnds row; the high end names 0 "yr"
        // instead, while the low end keeps "ry".
        fields.append({QStringLiteral("end-high"), iEnd == EndBoth
                                                       ? QJsonValue(QStringLiteral("yr"))
                                                       : Named(FxbTables::BarEnds(), iEnd)});
    }
    if (rLayout.count != FxbRecord::None)
        fields.append({QStringLiteral("count"), byte(rLayout.count)});
    // The fuel bar's maximum is a 32-bit float at its max offset, shortened as in the value part.
    if (rLayout.max != FxbRecord::None)
        fields.append({QStringLiteral("max"), FloatValue(rRecord.F32(rLayout.max))});
    if (rLayout.side != FxbRecord::None)
        fields.append({QStringLiteral("side"), Named(FxbTables::Alignments(), byte(rLayout.side))});
    if (rLayout.length != FxbRecord::None)
        fields.append({QStringLiteral("length"), byte(rLayout.length)});
    if (rLayout.engineType != FxbRecord::None)
    {
        // EngineTypes has no row for 0, so 0 is named "other" here rather than printed as a
        // number.
        const int iEngine = byte(rLayout.engineType);
        fields.append({QStringLiteral("engine-type"),
                       iEngine == EngineOther ? QJsonValue(QStringLiteral("other"))
                                              : Named(FxbTables::EngineTypes(), iEngine)});
    }
    // The text stops at the first zero byte or after textSize bytes; for a navbox that is bytes 40
    // to 50.
    if (rLayout.text != FxbRecord::None)
        fields.append({QStringLiteral("text"), rRecord.Text(rLayout.text, rLayout.textSize)});
    return fields;
}

} // namespace tovi
} // namespace gui
