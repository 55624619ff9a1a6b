#pragma once

#include "vexa/bandbar.h"

namespace gui::vexa
{

// A single horizontal band bar with a marker; its width is resizable.
class HorizontalBar : public BandBar
{
public:
    HorizontalBar(const ElementVocabulary* pVocabulary, const parameter::GlobalUnits* pUnits,
                  QGraphicsItem* pParent = nullptr);

    int GetKind() const override { return ekHorizontalBar; }
    QString GetTypeKey() const override { return QStringLiteral("horizontal-bar"); }

protected:
    QPixmap Picture(int iLength, int iPercent) const override;
    QSize PictureSize(int iLength) const override;
};

} // namespace gui::vexa
