#pragma once

#include "abstractscreenengine.h"

#include <QColor>

namespace gui::terva
{

// The screen engine drawing with a QPainter: the painter of the target given to Begin.
// Drawing operations before Begin draw nothing.
class ScreenEngineQt : public AbstractScreenEngine
{
public:
    ScreenEngineQt() = default;
    ~ScreenEngineQt() override = default;

    void SetPixel(int x, int y, quint32 uiArgb) override;
    bool Begin(ScreenTarget* pTarget) override;
    bool End() override;
    void UndefinedOperation(int iA, int iB) override;
    void DrawLine(int x1, int y1, int x2, int y2) override;
    void DrawImage(int x, int y, const Image32& rImage) override;
    void DrawPixmap(int x, int y, const Pixmap16& rPixmap) override;
    void DrawText(int x, int y, const QByteArray& rText) override;
    void DrawSpans(const qint32* pSpans, int iCount) override;
    void DrawEllipse(int cx, int cy, int rx, int ry) override;
    void DrawPixels565(int x, int y, const quint16* pValues, int iCount) override;
    void DrawLineF(float x1, float y1, float x2, float y2) override;

private:
    // Lines and spans are drawn opaque whatever the colour's top byte says.
    static QColor LineColor(quint32 uiColor);

    QPainter* m_pPainter = nullptr;
};

} // namespace gui::terva
