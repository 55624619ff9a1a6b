#pragma once

#include "vexa/base.h"

namespace gui::vexa
{

// The reading of a function as a number with its unit symbol, in one of the
// element fonts and aligned left, centred or right. A right-aligned value
// keeps its right edge and a centred one its centre when its text changes
// width. Time and ThrottleValue paint the same way.
class Value : public Base
{
public:
    // Readings the instrument shows as words instead of numbers.
    static constexpr float NotConnected = -9999.0f;
    static constexpr float Low = -9997.0f;
    static constexpr float High = 9.99e20f;
    static constexpr int MaxTextLength = 19;

    Value(const ElementVocabulary* pVocabulary, const parameter::GlobalUnits* pUnits,
          QGraphicsItem* pParent = nullptr);

    int GetKind() const override { return ekValue; }
    QString GetTypeKey() const override { return QStringLiteral("value"); }
    QStringList GetChoices(PropertyType eKey) const override;
    QStringList GetWarnings() const override;
    void Redraw() override;
    QSize PreparePicture() override;

    // The test value as the instrument shows the bound function: at most 19
    // glyph codes, the unit symbol last.
    QByteArray ValueText() const;
    // Glyph code of a unit's symbol, 0 for a unit without one.
    static char UnitGlyph(int iUnit);
    // Width of the text painted last; 0 before the first paint.
    int GetPaintedWidth() const { return m_paintedWidth; }

private:
    // Moves the element so that its anchor stays where it was for a picture of the new width.
    void KeepAnchor(int iWidth, int iAlignment);

    int m_paintedWidth = 0;
};

} // namespace gui::vexa
