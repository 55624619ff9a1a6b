/*
 * Carries out the abstract engine's drawing on the QPainter of the target passed to Begin; End
 * drops it again, and while no painter is set the drawing methods return without drawing. Colours
 * come from the base class's current colour and background. Lines and spans are forced opaque
 * through LineColor, text tints glyph bitmaps through a 256-entry alpha table, pixmaps go through
 * an Image32, and RGB565 runs reach the painter pixel by pixel through SetPixel.
 */
#include "screenengineqt.h"

#include "font.h"
#include "image32.h"
#include "pixmap16.h"
#include "screencolor.h"

#include <QDebug>
#include <QImage>
#include <QPainter>
#include <QVector>

namespace gui::terva
{

namespace
{
constexpr int SpanFields = 5;
constexpr int ColorTableSize = 256;
constexpr quint32 RgbMask = 0xFFFFFF;

bool IsNone(quint32 uiColor)
{
    return (uiColor & RgbMask) == ScreenColor::None;
}
} // namespace

QColor ScreenEngineQt::LineColor(quint32 uiColor)
{
    // Setting the top byte gives alpha 255, so 0x40FF0000 draws as opaque red.
    return QColor::fromRgb(QRgb(uiColor | 0xFF000000));
}

void ScreenEngineQt::SetPixel(int x, int y, quint32 uiArgb)
{
    if (m_pPainter == nullptr)
        return;
    // Runs of pixels share a colour; setting the pen costs more than the point.
    const QPen& rPen = m_pPainter->pen();
    // The pen is replaced only when its colour, width or style differs, so a run of equal pixels
    // sets it once.
    if (rPen.color().rgba() != QRgb(uiArgb) || rPen.widthF() != 1.0 ||
        rPen.style() != Qt::SolidLine)
        m_pPainter->setPen(QColor::fromRgba(QRgb(uiArgb)));
    m_pPainter->drawPoint(x, y);
}

bool ScreenEngineQt::Begin(ScreenTarget* pTarget)
{
    AbstractScreenEngine::Begin(pTarget);
    m_pPainter = pTarget != nullptr ? pTarget->pPainter : nullptr;
    return true;
}

bool ScreenEngineQt::End()
{
    m_pPainter = nullptr;
    return AbstractScreenEngine::End();
}

void ScreenEngineQt::UndefinedOperation(int /*iA*/, int /*iB*/)
{
    qWarning("Undefined");
}

void ScreenEngineQt::DrawLine(int x1, int y1, int x2, int y2)
{
    if (m_pPainter == nullptr)
        return;
    m_pPainter->setPen(LineColor(GetColor()));
    m_pPainter->drawLine(x1, y1, x2, y2);
}

void ScreenEngineQt::DrawImage(int x, int y, const Image32& rImage)
{
    if (m_pPainter == nullptr || !rImage.HasPixels())
        return;
    m_pPainter->drawImage(QPoint(x, y), rImage.ToQImage());
}

void ScreenEngineQt::DrawPixmap(int x, int y, const Pixmap16& rPixmap)
{
    Image32 image;
    image.FromPixmap(rPixmap);
    DrawImage(x, y, image);
}

void ScreenEngineQt::DrawText(int x, int y, const QByteArray& rText)
{
    const Font* pFont = CurrentFont();
    if (m_pPainter == nullptr || pFont == nullptr || rText.isEmpty())
        return;
    // The glyph's coverage byte becomes the alpha of the foreground colour.
    QVector<QRgb> colors(ColorTableSize);
    for (int i = 0; i < ColorTableSize; ++i)
        colors[i] = QRgb((quint32(i) << 24) | (GetColor() & RgbMask));

    int iPen = x;
    int iPrevious = -1;
    for (const char c : rText)
    {
        const std::uint8_t uiCode = std::uint8_t(c);
        const Glyph* pGlyph = pFont->GlyphAt(uiCode);
        if (pGlyph == nullptr)
            continue;
        // Kerning pairs the previous drawn character with this one; characters without a glyph are
        // skipped and do not break the pair.
        if (iPrevious >= 0)
            iPen += pFont->Kerning(std::uint8_t(iPrevious), uiCode);
        // A bitmap shorter than Width × Height bytes is not drawn, but the pen still advances by
        // the glyph's Advance.
        if (pGlyph->HasBitmap() &&
            pGlyph->Bitmap.size() >= std::size_t(pGlyph->Width) * std::size_t(pGlyph->Height))
        {
            QImage bitmap(pGlyph->Bitmap.data(), pGlyph->Width, pGlyph->Height, pGlyph->Width,
                          QImage::Format_Indexed8);
            bitmap.setColorTable(colors);
            // y is the baseline: the bitmap's top row sits Top pixels above it, shifted right from
            // the pen by XOffset.
            m_pPainter->drawImage(QPoint(iPen + pGlyph->XOffset, y - pGlyph->Top),
                                  bitmap.convertToFormat(QImage::Format_ARGB32));
        }
        iPen += pGlyph->Advance;
        iPrevious = uiCode;
    }
}

void ScreenEngineQt::DrawSpans(const qint32* pSpans, int iCount)
{
    if (m_pPainter == nullptr || pSpans == nullptr)
        return;
    // Lengths of zero or less and the None colour draw nothing; positions are summed in 64 bits
    // before being narrowed to int.
    const auto run = [this](qint64 iStart, qint64 y, qint64 iLength, quint32 uiColor)
    {
        if (iLength <= 0 || IsNone(uiColor))
            return;
        m_pPainter->fillRect(QRect(int(iStart), int(y), int(iLength), 1), LineColor(uiColor));
    };
    for (int i = 0; i < iCount; ++i)
    {
        // Each span is five values: x, y, a foreground length, a background gap and a second
        // foreground length. {10, 5, 3, 2, 4} fills x 10–12 and 15–18 in the colour and 13–14 in
        // the background; a zero gap draws only the first run.
        const qint32* pSpan = pSpans + std::size_t(i) * SpanFields;
        const qint64 x = pSpan[0];
        const qint64 y = pSpan[1];
        run(x, y, pSpan[2], GetColor());
        if (pSpan[3] == 0)
            continue;
        run(x + pSpan[2], y, pSpan[3], GetBackground());
        run(x + pSpan[2] + pSpan[3], y, pSpan[4], GetColor());
    }
}

void ScreenEngineQt::DrawEllipse(int cx, int cy, int rx, int ry)
{
    if (m_pPainter == nullptr)
        return;
    // The rectangle spans 2·rx by 2·ry pixels: cx 10 with rx 3 covers x 7 to 12.
    m_pPainter->drawEllipse(QRect(QPoint(cx - rx, cy - ry), QPoint(cx + rx - 1, cy + ry - 1)));
}

void ScreenEngineQt::DrawPixels565(int x, int y, const quint16* pValues, int iCount)
{
    if (pValues == nullptr)
        return;
    for (int i = 0; i < iCount; ++i)
        SetPixel(x + i, y, ScreenColor::Rgb565ToArgb(pValues[i]));
}

void ScreenEngineQt::DrawLineF(float x1, float y1, float x2, float y2)
{
    if (m_pPainter == nullptr)
        return;
    const bool bWasSmooth = m_pPainter->testRenderHint(QPainter::Antialiasing);
    m_pPainter->setRenderHint(QPainter::Antialiasing, true);
    m_pPainter->setPen(LineColor(GetColor()));
    m_pPainter->drawLine(QLineF(x1, y1, x2, y2));
    // The caller's antialiasing setting is restored, so only this line is smoothed.
    m_pPainter->setRenderHint(QPainter::Antialiasing, bWasSmooth);
}

} // namespace gui::terva
