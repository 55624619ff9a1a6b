/*
 * Builds the table of field places for each element type and gives typed little-endian access to
 * one 72-byte record. LayoutOf hands out layouts from a table built once on first use. The
 * constructor fixes the buffer at exactly 72 bytes, so every getter and setter works on a buffer
 * of that size, with offsets from the layouts and the header's constants.
 */
#include "fxbrecord.h"

#include <QVector>
#include <QtEndian>

#include <cstring>

namespace gui
{
namespace tovi
{

namespace
{

// There are 16 type ids, 0 to 15. Texts get 11 bytes on the value elements and 19 on a string
// element.
constexpr int TypeCount = 16;
constexpr int ShortText = 11;
constexpr int LabelText = 19;

// Index = element type id; 0 and the ids without fields beyond the common part stay empty.
QVector<FxbRecord::Layout> MakeLayouts()
{
    QVector<FxbRecord::Layout> layouts(TypeCount);
    FxbRecord::Layout& rString = layouts[1];
    rString.font = 8;
    rString.alignment = 9;
    rString.color = 10;
    rString.text = 12;
    rString.textSize = LabelText;

    FxbRecord::Layout& rValue = layouts[2];
    rValue.valuePart = true;
    rValue.font = 36;
    rValue.alignment = 37;
    rValue.color = 38;
    rValue.alarm = 40;

    FxbRecord::Layout& rNavbox = layouts[4];
    rNavbox.valuePart = true;
    rNavbox.color = 36;
    rNavbox.text = 40;
    rNavbox.textSize = ShortText;
    rNavbox.alarm = 52;

    // Bars with both ends and the arc share one layout.
    FxbRecord::Layout bar = rNavbox;
    // The copy is taken after the navbox fields are set, so types 5, 8 and 12 share its value
    // part, colour, text and alarm places and add bar ends at 37 and 38. Only type 12 also gets a
    // count at 39.
    bar.endLow = 37;
    bar.endHigh = 38;
    layouts[5] = bar;
    layouts[8] = bar;
    layouts[12] = bar;
    layouts[12].count = 39;

    FxbRecord::Layout& rFuel = layouts[6];
    rFuel.valuePart = true;
    rFuel.max = 36;
    rFuel.side = 40;
    rFuel.color = 41;
    rFuel.text = 44;
    rFuel.textSize = ShortText;
    rFuel.alarm = 56;

    layouts[7].valuePart = true;

    FxbRecord::Layout& rSlider = layouts[9];
    rSlider.valuePart = true;
    rSlider.length = 36;
    rSlider.text = 44;
    rSlider.textSize = ShortText;
    // Copied after the slider is filled, so type 10 gets the same value part, length and text
    // places as type 9.
    layouts[10] = rSlider;

    FxbRecord::Layout& rThrottleBox = layouts[11];
    rThrottleBox.valuePart = true;
    rThrottleBox.engineType = 37;
    rThrottleBox.text = 40;
    rThrottleBox.textSize = ShortText;

    FxbRecord::Layout& rThrottleValue = layouts[13];
    rThrottleValue.valuePart = true;
    rThrottleValue.font = 36;
    rThrottleValue.alignment = 37;
    rThrottleValue.color = 38;
    rThrottleValue.engineType = 39;

    // Type 14 has no value part; only its engine byte at 39 is decoded.
    layouts[14].engineType = 39;

    FxbRecord::Layout& rHorizontal = layouts[15];
    rHorizontal.valuePart = true;
    rHorizontal.endLow = 36;
    rHorizontal.endHigh = 37;
    rHorizontal.length = 38;
    return layouts;
}

} // namespace

const FxbRecord::Layout& FxbRecord::LayoutOf(int iType)
{
    // Built once on the first call. Ids below 0 or from 16 up get the shared empty layout, so
    // callers may pass any byte.
    static const QVector<Layout> layouts = MakeLayouts();
    static const Layout none;
    return iType >= 0 && iType < layouts.size() ? layouts.at(iType) : none;
}

// left followed by padding makes the buffer exactly 72 bytes: 100 bytes are cut to 72, and 40
// bytes get 32 zeros appended.
FxbRecord::FxbRecord(const QByteArray& rBytes) : m_bytes(rBytes.left(Size))
{
    m_bytes.append(QByteArray(Size - m_bytes.size(), '\0'));
}

bool FxbRecord::IsEmpty() const
{
    // Empty means all 72 bytes are zero, the type byte included.
    return m_bytes.count('\0') == Size;
}

void FxbRecord::SetU8(int iOffset, std::uint8_t uiValue)
{
    m_bytes[iOffset] = char(uiValue);
}

void FxbRecord::SetU16(int iOffset, std::uint16_t uiValue)
{
    qToLittleEndian(uiValue, m_bytes.data() + iOffset);
}

void FxbRecord::SetF32(int iOffset, float fValue)
{
    // memcpy copies the float's bits unchanged into an integer, so they can be stored
    // little-endian.
    std::uint32_t uiBits = 0;
    std::memcpy(&uiBits, &fValue, sizeof(uiBits));
    qToLittleEndian(uiBits, m_bytes.data() + iOffset);
}

void FxbRecord::SetText(int iOffset, int iSize, const QString& rqsText)
{
    // "RPM" in an 11-byte field writes 3 bytes and 8 zeros; a longer text is cut to 11 bytes and
    // has no terminator.
    const QByteArray latin1 = rqsText.toLatin1().left(iSize);
    std::memcpy(m_bytes.data() + iOffset, latin1.constData(), size_t(latin1.size()));
    std::memset(m_bytes.data() + iOffset + latin1.size(), 0, size_t(iSize - latin1.size()));
}

std::uint8_t FxbRecord::U8(int iOffset) const
{
    return std::uint8_t(m_bytes.at(iOffset));
}

std::uint16_t FxbRecord::U16(int iOffset) const
{
    return qFromLittleEndian<std::uint16_t>(m_bytes.constData() + iOffset);
}

float FxbRecord::F32(int iOffset) const
{
    const std::uint32_t uiBits = qFromLittleEndian<std::uint32_t>(m_bytes.constData() + iOffset);
    float fValue = 0.0f;
    std::memcpy(&fValue, &uiBits, sizeof(fValue));
    return fValue;
}

QString FxbRecord::Text(int iOffset, int iSize) const
{
    const QByteArray field = m_bytes.mid(iOffset, iSize);
    // Without a zero byte the whole field is the text, which matches a text that filled its field
    // exactly.
    const int iEnd = field.indexOf('\0');
    return QString::fromLatin1(iEnd < 0 ? field : field.left(iEnd));
}

} // namespace tovi
} // namespace gui
