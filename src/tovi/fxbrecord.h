#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace gui
{
namespace tovi
{

// One 72-byte element record of the binary panel file, little-endian, with the places of its
// fields per element type. The converter fills records through it and the reader takes them
// apart through it, so both agree on the layout by construction.
class FxbRecord
{
public:
    static constexpr int Size = 72;
    static constexpr int PerPanel = 10;
    static constexpr int PanelSize = Size * PerPanel;

    // Offsets of the common part and of the value part.
    static constexpr int OffType = 0;
    static constexpr int OffX = 2;
    static constexpr int OffY = 4;
    static constexpr int OffValueType = 8;
    static constexpr int OffCanService = 9;
    static constexpr int OffCanId = 10;
    static constexpr int OffNativeUnit = 12;
    static constexpr int OffUnit = 13;
    static constexpr int OffDecimals = 14;
    static constexpr int OffRound = 16;
    static constexpr int OffYellowMin = 20;
    static constexpr int OffGreenMin = 24;
    static constexpr int OffGreenMax = 28;
    static constexpr int OffYellowMax = 32;
    // Within the alarm part.
    static constexpr int AlarmLow = 0;
    static constexpr int AlarmHigh = 1;
    static constexpr int AlarmStyle = 3;

    static constexpr int None = -1;

    // Where the fields of one element type lie; None where the type has no such field.
    struct Layout
    {
        bool valuePart = false;
        int alarm = None;
        int font = None;
        int alignment = None;
        int color = None;
        int endLow = None;
        int endHigh = None;
        int count = None;
        int text = None;
        int textSize = 0;
        int length = None;
        int engineType = None;
        int max = None;
        int side = None;
    };

    // The layout of a type id; an unknown id has no fields beyond the common part.
    static const Layout& LayoutOf(int iType);

    FxbRecord() : m_bytes(Size, '\0') {}
    explicit FxbRecord(const QByteArray& rBytes);

    const QByteArray& Bytes() const { return m_bytes; }
    bool IsEmpty() const;

    void SetU8(int iOffset, std::uint8_t uiValue);
    void SetU16(int iOffset, std::uint16_t uiValue);
    void SetF32(int iOffset, float fValue);
    // Latin-1, at most iSize bytes, the rest zero: a text of exactly iSize bytes has no
    // terminator.
    void SetText(int iOffset, int iSize, const QString& rqsText);

    std::uint8_t U8(int iOffset) const;
    std::uint16_t U16(int iOffset) const;
    float F32(int iOffset) const;
    // Up to the first zero byte, at most iSize bytes.
    QString Text(int iOffset, int iSize) const;

private:
    QByteArray m_bytes;
};

} // namespace tovi
} // namespace gui
