/*
 * Converts a saved project document into the bytes of the instrument's panel file and writes that
 * file. Convert reads the XML in one pass, keeping each panel's elements as a tag plus the texts
 * of their child items. Only after the whole document has proved well-formed and its root is
 * "tovi" does ReadElement turn each element into one record, in a fixed order: position, value
 * part, alarm part, then type fields, as FxbRecord's layout for that type selects. Each Convert
 * resets the panels, warnings and error, and m_panels is filled only when every element converts,
 * so WriteFxb, which refuses an empty list, writes only the result of a successful Convert.
 * Unknown tags only warn; any text that cannot be mapped fails the whole conversion.
 */
#include "fxbconverter.h"

#include <QLoggingCategory>
#include <QTemporaryFile>
#include <QXmlStreamReader>

#include "file/safefilewriter.h"
#include "file/sharedmemfile.h"
#include "parameter/units.h"
#include "tovi/fxbreader.h"
#include "tovi/fxbrecord.h"
#include "tovi/fxbtables.h"

Q_LOGGING_CATEGORY(lcFxbExport, "facetra.export")

namespace gui
{
namespace tovi
{

namespace
{

const char* const RootTag = "tovi";
const char* const PanelTag = "panel";
// Stored when an element gives no font or colour, or an empty one; both fit in the one byte the
// record keeps for them.
constexpr std::uint8_t DefaultFont = 10;
constexpr std::uint8_t DefaultColor = 255;
// A fuel bar without a capacity shows this many litres.
constexpr float DefaultFuelMax = 50.0f;
// Masks length and count to one byte, so a length of 300 is stored as 44.
constexpr std::uint32_t LowByte = 0xFF;

// The text of the first child of that name, or null when there is none.
QString ChildText(const FxbConverter::SourceElement& rElement, const char* pcTag)
{
    for (const auto& rItem : rElement.items)
        if (rItem.first == QLatin1String(pcTag))
            return rItem.second.isNull() ? QStringLiteral("") : rItem.second;
    return QString();
}

// Absent, empty, negative or non-numeric text gives 0, because toUInt returns 0 when it fails.
std::uint32_t ChildUnsigned(const FxbConverter::SourceElement& rElement, const char* pcTag)
{
    return ChildText(rElement, pcTag).toUInt();
}

// Absent or non-numeric text gives 0.0.
float ChildFloat(const FxbConverter::SourceElement& rElement, const char* pcTag)
{
    return ChildText(rElement, pcTag).toFloat();
}

// Used only to decide whether to warn; unknown items are still kept and simply never read.
bool IsKnownItemTag(const QString& rqsTag)
{
    for (const char* pcTag : FxbTables::KnownItemTags())
        if (rqsTag == QLatin1String(pcTag))
            return true;
    return false;
}

} // namespace

FxbConverter::FxbConverter() = default;

// "a/b.fcp" becomes "a/b.fxb" and "plan" becomes "plan.fxb"; the match is case-sensitive, so
// "a/b.FCP" becomes "a/b.FCP.fxb".
QString FxbConverter::FxbPath(const QString& rqsProjectPath)
{
    const QString qsProjectExtension = QStringLiteral(".fcp");
    QString qsPath = rqsProjectPath;
    if (qsPath.endsWith(qsProjectExtension))
        qsPath.chop(qsProjectExtension.size());
    return qsPath + QStringLiteral(".fxb");
}

// Returns false so callers can write "return Fail(...)"; the stored message keeps its line feed,
// while the log line drops it.
bool FxbConverter::Fail(const QString& rqsMessage)
{
    m_qsError = rqsMessage;
    qCInfo(lcFxbExport).noquote() << "Error:" << QString(rqsMessage).remove(QLatin1Char('\n'));
    return false;
}

// Warnings pile up and never stop the conversion.
void FxbConverter::Warn(const QString& rqsMessage)
{
    m_warnings << rqsMessage;
    qCWarning(lcFxbExport).noquote() << rqsMessage;
}

bool FxbConverter::Convert(const QByteArray& rXmlBytes)
{
    // Cleared first, so a failed call leaves no panels, warnings or error from an earlier run.
    m_panels.clear();
    m_warnings.clear();
    m_qsError.clear();

    // One streaming pass collects the panels; nothing is converted before the whole document
    // has proved well-formed, so a parse error always wins over a conversion error.
    QXmlStreamReader reader(rXmlBytes);
    reader.setNamespaceProcessing(false);
    QString qsRoot;
    QVector<QVector<SourceElement>> sourcePanels;
    // The first start element is taken as the root whatever its name; the name is checked only
    // after parsing, so a parse error is reported first.
    if (reader.readNextStartElement())
    {
        qsRoot = reader.name().toString();
        while (reader.readNextStartElement())
        {
            if (reader.name() != QLatin1String(PanelTag))
            {
                reader.skipCurrentElement();
                continue;
            }
            QVector<SourceElement> elements;
            // Each child of a panel is an element, and each grandchild is one of its items.
            // IncludeChildElements folds the text of deeper nesting into the item's text, and
            // duplicate items are all kept, with lookups taking the first.
            while (reader.readNextStartElement())
            {
                SourceElement element{reader.name().toString(), {}};
                while (reader.readNextStartElement())
                {
                    const QString qsItem = reader.name().toString();
                    element.items.append(
                        {qsItem, reader.readElementText(QXmlStreamReader::IncludeChildElements)});
                }
                elements.append(element);
            }
            // A panel with no elements is still kept and becomes an all-zero block in PanelBytes.
            sourcePanels.append(elements);
        }
    }
    // Whatever follows the root must still be well-formed.
    while (!reader.atEnd())
        reader.readNext();
    if (reader.hasError())
    {
        // The reader's final full stop is dropped so that the appended line and column read as one
        // sentence.
        QString qsMessage = reader.errorString();
        if (qsMessage.endsWith(QLatin1Char('.')))
            qsMessage.chop(1);
        return Fail(QStringLiteral("Parse DOM Error: %1, line %2, column %3.\n")
                        .arg(qsMessage)
                        .arg(reader.lineNumber())
                        .arg(reader.columnNumber()));
    }
    if (qsRoot != QLatin1String(RootTag))
        return Fail(QStringLiteral("'%1' root element not found.\n").arg(RootTag));

    QVector<QVector<QByteArray>> panels;
    for (const QVector<SourceElement>& rElements : sourcePanels)
    {
        QVector<QByteArray> records;
        for (const SourceElement& rElement : rElements)
        {
            // An element with an unknown tag is warned about and skipped, and does not count
            // toward the panel's limit.
            const int iType = FxbTables::IdOf(FxbTables::ElementTypes(), rElement.tag);
            if (iType < 0)
            {
                Warn(QStringLiteral("%1 is not a valid element.").arg(rElement.tag));
                continue;
            }
            // A panel block has room for ten records; an eleventh would be lost.
            if (records.size() == FxbRecord::PerPanel)
                return Fail(QStringLiteral("Panel %1 holds more than %2 elements; '%3' is one "
                                           "too many.\n")
                                .arg(panels.size() + 1)
                                .arg(FxbRecord::PerPanel)
                                .arg(rElement.tag));
            FxbRecord record;
            // A failing element stops the whole conversion; m_panels stays empty because it is
            // assigned only at the end.
            if (!ReadElement(rElement, iType, &record))
                return false;
            records << record.Bytes();
        }
        panels << records;
    }
    m_panels = panels;
    return true;
}

bool FxbConverter::ReadElement(const FxbConverter::SourceElement& rElement, int iType,
                               FxbRecord* pRecord)
{
    // Unknown items are only warned about, once per occurrence.
    for (const auto& rItem : rElement.items)
        if (!IsKnownItemTag(rItem.first))
            Warn(QStringLiteral("%1 is not a valid element item.").arg(rItem.first));

    const QString qsTag = rElement.tag;
    pRecord->SetU8(FxbRecord::OffType, std::uint8_t(iType));
    // Both x and y are required: an absent one fails, while an empty or non-numeric one gives 0.
    // The cast to 16 bits wraps, so 70000 is stored as 4464.
    for (const char* pcTag : {"x", "y"})
    {
        const QString qsPosition = ChildText(rElement, pcTag);
        if (qsPosition.isNull())
            return Fail(QStringLiteral("%1 tag is missing in %2.\n").arg(pcTag, qsTag));
        // The offset is chosen by the tag's first character.
        const int iOffset = *pcTag == 'x' ? FxbRecord::OffX : FxbRecord::OffY;
        pRecord->SetU16(iOffset, std::uint16_t(qsPosition.toUInt()));
    }

    // The layout of the type decides which parts exist, and the first part that fails ends the
    // element.
    const FxbRecord::Layout& rLayout = FxbRecord::LayoutOf(iType);
    if (rLayout.valuePart && !ReadValuePart(rElement, pRecord))
        return false;
    if (rLayout.alarm != FxbRecord::None && !ReadAlarmPart(rElement, rLayout.alarm, pRecord))
        return false;
    return ReadTypeFields(rElement, iType, pRecord);
}

bool FxbConverter::ReadValuePart(const FxbConverter::SourceElement& rElement, FxbRecord* pRecord)
{
    const QString qsTag = rElement.tag;
    const QString qsFunction = ChildText(rElement, "can-id");
    // Without a can-id, the CAN id and native-unit fields are left as the record had them.
    if (!qsFunction.isEmpty())
    {
        const FxbTables::Function* pFunction = FxbTables::FunctionOf(qsFunction);
        if (pFunction == nullptr)
            return Fail(QStringLiteral("'%1' is invalid can-id in %2.\n").arg(qsFunction, qsTag));
        pRecord->SetU16(FxbRecord::OffCanId, std::uint16_t(pFunction->canId));
        const qint32 nNative = parameter::UnitIndex(QLatin1String(pFunction->nativeUnit));
        Q_ASSERT(nNative >= 0);
        pRecord->SetU8(FxbRecord::OffNativeUnit, std::uint8_t(nNative));
    }
    // can-service and decimals are cut to one byte by the cast, so 256 is stored as 0.
    pRecord->SetU8(FxbRecord::OffCanService, std::uint8_t(ChildUnsigned(rElement, "can-service")));
    pRecord->SetF32(FxbRecord::OffRound, ChildFloat(rElement, "round"));

    const QString qsType = ChildText(rElement, "type");
    // The type is optional, but a type text that is given must be in the value-type table.
    if (!qsType.isEmpty())
    {
        const int iValueType = FxbTables::IdOf(FxbTables::ValueTypes(), qsType);
        if (iValueType < 0)
            return Fail(QStringLiteral("'%1' is invalid type in %2.\n").arg(qsType, qsTag));
        pRecord->SetU8(FxbRecord::OffValueType, std::uint8_t(iValueType));
    }
    pRecord->SetU8(FxbRecord::OffDecimals, std::uint8_t(ChildUnsigned(rElement, "decimals")));

    const QString qsUnit = ChildText(rElement, "unit");
    if (!qsUnit.isEmpty())
    {
        // The unit is looked up in the same unit index as the function's native unit; an unknown
        // unit fails.
        const qint32 nUnit = parameter::UnitIndex(qsUnit);
        if (nUnit < 0)
            return Fail(QStringLiteral("'%1' is invalid unit in %2.\n").arg(qsUnit, qsTag));
        pRecord->SetU8(FxbRecord::OffUnit, std::uint8_t(nUnit));
    }
    // Missing band limits are stored as 0.0.
    pRecord->SetF32(FxbRecord::OffGreenMin, ChildFloat(rElement, "green-min"));
    pRecord->SetF32(FxbRecord::OffGreenMax, ChildFloat(rElement, "green-max"));
    pRecord->SetF32(FxbRecord::OffYellowMin, ChildFloat(rElement, "yellow-min"));
    pRecord->SetF32(FxbRecord::OffYellowMax, ChildFloat(rElement, "yellow-max"));
    return true;
}

// iOffset is the layout's base for the alarm fields; the low and high activations and the style
// are each stored at a fixed distance from it. Empty or absent texts leave their bytes untouched.
bool FxbConverter::ReadAlarmPart(const FxbConverter::SourceElement& rElement, int iOffset,
                                 FxbRecord* pRecord)
{
    const QString qsTag = rElement.tag;
    const struct
    {
        const char* tag;
        int offset;
    } activations[] = {{"alarm-low", FxbRecord::AlarmLow}, {"alarm-high", FxbRecord::AlarmHigh}};
    for (const auto& rActivation : activations)
    {
        const QString qsText = ChildText(rElement, rActivation.tag);
        if (qsText.isEmpty())
            continue;
        const int iId = FxbTables::IdOf(FxbTables::AlarmActivations(), qsText);
        if (iId < 0)
            return Fail(QStringLiteral("'%1' is invalid type in %2.\n").arg(qsText, qsTag));
        pRecord->SetU8(iOffset + rActivation.offset, std::uint8_t(iId));
    }
    const QString qsStyle = ChildText(rElement, "alarm-style");
    if (qsStyle.isEmpty())
        return true;
    const int iStyle = FxbTables::IdOf(FxbTables::AlarmStyles(), qsStyle);
    if (iStyle < 0)
        return Fail(QStringLiteral("'%1' is invalid alarm style in %2.\n").arg(qsStyle, qsTag));
    pRecord->SetU8(iOffset + FxbRecord::AlarmStyle, std::uint8_t(iStyle));
    return true;
}

bool FxbConverter::ReadTypeFields(const FxbConverter::SourceElement& rElement, int iType,
                                  FxbRecord* pRecord)
{
    const QString qsTag = rElement.tag;
    // Looks a text up in its table; an absent or empty text keeps the default.
    const auto lookUp = [&](const char* pcChild, const QVector<FxbTables::Row>& rRows,
                            const char* pcWhat, int* piValue)
    {
        const QString qsText = ChildText(rElement, pcChild);
        if (qsText.isEmpty())
            return true;
        const int iId = FxbTables::IdOf(rRows, qsText);
        if (iId < 0)
            return Fail(QStringLiteral("'%1' is invalid %2 in %3.\n").arg(qsText, pcWhat, qsTag));
        *piValue = iId;
        return true;
    };
    // All three lookups run for every type, even one whose layout stores no font, alignment or
    // colour. A bad text therefore fails the element even where it would not be stored, and
    // failures are reported in the order font, alignment, colour.
    int iFont = DefaultFont;
    int iAlignment = 0;
    int iColor = DefaultColor;
    if (!lookUp("font", FxbTables::Fonts(), "font", &iFont) ||
        !lookUp("alignment", FxbTables::Alignments(), "alignment", &iAlignment) ||
        !lookUp("color", FxbTables::Colors(), "color", &iColor))
        return false;
    const QString qsText = ChildText(rElement, "text");
    // Unknown ends and engine types are not errors: they give 0.
    const int iEndLow =
        qMax(0, FxbTables::IdOf(FxbTables::BarEnds(), ChildText(rElement, "end-low")));
    const int iEndHigh =
        qMax(0, FxbTables::IdOf(FxbTables::BarEnds(), ChildText(rElement, "end-high")));
    const std::uint32_t uiLength = ChildUnsigned(rElement, "length") & LowByte;
    const int iEngine =
        qMax(0, FxbTables::IdOf(FxbTables::EngineTypes(), ChildText(rElement, "engine-type")));
    const std::uint32_t uiCount = ChildUnsigned(rElement, "count") & LowByte;

    const FxbRecord::Layout& rLayout = FxbRecord::LayoutOf(iType);
    // Writes one byte, and only where this type's layout has the field.
    const auto place = [pRecord](int iOffset, int iValue)
    {
        if (iOffset != FxbRecord::None)
            pRecord->SetU8(iOffset, std::uint8_t(iValue));
    };
    place(rLayout.font, iFont);
    place(rLayout.alignment, iAlignment);
    place(rLayout.color, iColor);
    place(rLayout.endLow, iEndLow);
    place(rLayout.endHigh, iEndHigh);
    place(rLayout.length, int(uiLength));
    place(rLayout.engineType, iEngine);
    place(rLayout.count, int(uiCount));
    if (rLayout.text != FxbRecord::None)
        pRecord->SetText(rLayout.text, rLayout.textSize, qsText);
    if (rLayout.max != FxbRecord::None)
    {
        const float fMax = ChildFloat(rElement, "max");
        // A max that is absent, non-numeric or 0 becomes 50, so 0 itself can never be stored.
        pRecord->SetF32(rLayout.max, fMax == 0.0f ? DefaultFuelMax : fMax);
    }
    if (rLayout.side != FxbRecord::None)
    {
        int iSide = 0;
        // Side is looked up in the alignment table only for layouts that have a side field, and
        // its error names "alignment".
        if (!lookUp("side", FxbTables::Alignments(), "alignment", &iSide))
            return false;
        place(rLayout.side, iSide);
    }
    return true;
}

QByteArray FxbConverter::PanelBytes() const
{
    QByteArray bytes;
    bytes.reserve(m_panels.size() * FxbRecord::PanelSize);
    for (const QVector<QByteArray>& rRecords : m_panels)
    {
        QByteArray block;
        for (const QByteArray& rRecord : rRecords)
            block += rRecord;
        // Convert allows at most PerPanel records per panel, so the padding is never negative; a
        // panel of three 72-byte records gets 504 zero bytes to reach 720.
        block.append(QByteArray(FxbRecord::PanelSize - block.size(), '\0'));
        bytes += block;
    }
    return bytes;
}

bool FxbConverter::WriteFxb(const QString& rqsPath)
{
    // Only the error is cleared; the warnings of the last Convert remain.
    m_qsError.clear();
    if (m_panels.isEmpty())
    {
        m_qsError = QStringLiteral("The project has no panels to export.\n");
        return false;
    }
    file::SharedMemFile* pMemory = file::SharedMemFile::Instance();
    if (pMemory == nullptr)
    {
        m_qsError = QStringLiteral("The export buffer was not created.\n");
        return false;
    }
    // The memory file never grows: a list it cannot hold would be cut at its end.
    const QByteArray payload = PanelBytes();
    // The payload must fit after the checked header; a room of 7300 bytes, for example, reports
    // that 10 panels fit.
    const std::uint32_t uiRoom = pMemory->Capacity() - file::MemoryFile::CheckedHeaderSize;
    if (std::uint32_t(payload.size()) > uiRoom)
    {
        m_qsError = QStringLiteral("%1 panels do not fit the export buffer of %2 bytes; at most "
                                   "%3 panels fit.\n")
                        .arg(m_panels.size())
                        .arg(pMemory->Capacity())
                        .arg(uiRoom / FxbRecord::PanelSize);
        return false;
    }

    // The container is made in a temporary file and read back before anything reaches the
    // target, which the program's safe writer then replaces in one step.
    QTemporaryFile temporary;
    // The temporary file is opened only to obtain a unique path, then closed so SaveChecked can
    // write to it by name; QTemporaryFile removes it when the function returns.
    if (!temporary.open())
    {
        m_qsError = QStringLiteral("Failed to open a temporary file for %1.\n").arg(rqsPath);
        return false;
    }
    temporary.close();
    const QString qsTemporary = temporary.fileName();

    // Writing starts just past the header, and each panel block is copied from the payload at its
    // 720-byte offset.
    pMemory->Restart(file::MemoryFile::CheckedHeaderSize);
    for (int i = 0; i < m_panels.size(); ++i)
        pMemory->Write(payload.constData() + i * FxbRecord::PanelSize, FxbRecord::PanelSize);
    pMemory->Flush();
    const bool bSaved = pMemory->SaveChecked(qsTemporary, Magic);
    pMemory->Close();
    QByteArray written;
    // The container is reopened and read back, and an empty read counts as a failed write.
    if (bSaved && temporary.open())
        written = temporary.readAll();
    if (!bSaved || written.isEmpty())
    {
        m_qsError = QStringLiteral("Failed to write '%1'.\n").arg(rqsPath);
        return false;
    }

    FxbReader reader;
    // The reader must parse the bytes and return exactly the payload that was written; when it
    // reports no error of its own, the message says the payload differs.
    if (!reader.Read(written, rqsPath) || reader.Payload() != payload)
    {
        m_qsError = QStringLiteral("The written file does not read back as written: %1")
                        .arg(reader.Error().isEmpty() ? QStringLiteral("payload differs.\n")
                                                      : reader.Error());
        return false;
    }
    QString qsReason;
    // Only after the read-back check does the target receive the bytes, replaced by the safe
    // writer, which explains any failure in qsReason.
    if (!file::SafeFileWriter::Write(rqsPath, written, &qsReason))
    {
        m_qsError = QStringLiteral("Failed to write '%1': %2.\n").arg(rqsPath, qsReason);
        return false;
    }
    return true;
}

} // namespace tovi
} // namespace gui
