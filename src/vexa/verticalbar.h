#pragma once

#include "vexa/bandbar.h"

namespace gui::vexa
{

// A single vertical band bar, low end at the bottom; its height is resizable.
class VerticalBar : public BandBar
{
public:
    VerticalBar(const ElementVocabulary* pVocabulary, const parameter::GlobalUnits* pUnits,
                QGraphicsItem* pParent = nullptr);

    int GetKind() const override { return ekVerticalBar; }
    QString GetTypeKey() const override { return QStringLiteral("vb"); }

protected:
    QPixmap Picture(int iLength, int iPercent) const override;
    QSize PictureSize(int iLength) const override;
};

} // namespace gui::vexa
