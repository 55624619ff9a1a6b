#pragma once

// The band strip: coloured rectangles, one per band, separated by editable
// limit values, laid out across a fixed width either in proportion to the
// limits ("absolute") or by integer weights per band ("relative"), with a row
// of colour swatches below.

#include <QGraphicsScene>
#include <QList>

#include "parameter/bandcontainer.h"

namespace gui
{

class BandLimitItem;
class BandRectItem;
class BandColorItem;

class BandScene : public QGraphicsScene
{
    Q_OBJECT

public:
    static constexpr int Width = 200;
    static constexpr int MaxBands = 8;

    enum RatioMode
    {
        rmAbsolute = 0,
        rmRelative = 1
    };

    explicit BandScene(QObject* pParent = nullptr);

    // Removes every band and limit.
    void ClearBands();
    // Fills the strip from a band list: its start, then each band and its upper limit.
    void SetBands(const parameter::BandContainer& rBands);
    // The strip as a band list: the first limit, then each band's upper limit and colour code.
    parameter::BandContainer Bands() const;

    // Appends a light grey band at the right end and selects only it; the
    // first band comes with two limits, every further one with its upper limit.
    void AddBand();
    // Removes the selected bands with the limit after each (both limits with
    // the last band); returns how many went.
    int RemoveSelectedBands();
    void ColorSelectedBands(const QColor& rColor);

    void SetRatio(int iMode, const QList<float>& rWeights);
    int RatioMode() const { return m_iRatioMode; }
    const QList<float>& Weights() const { return m_weights; }

    // Places the bands and limits; run after every change.
    void LayoutStrip();
    // "Limit values %1 and %2 are not in ascending order." for the first
    // neighbours out of order; empty when ascending.
    QString OrderMessage() const;

    const QList<BandRectItem*>& BandItems() const { return m_bands; }
    const QList<BandLimitItem*>& LimitItems() const { return m_limits; }
    const QList<BandColorItem*>& ColorItems() const { return m_colors; }
    int BandCount() const { return m_bands.size(); }

signals:
    void ItemRemoved(int iIndex);
    // The strip's content or order message may have changed.
    void StripChanged();

private:
    BandLimitItem* AddLimit(float fValue);
    BandRectItem* AddRect(int iColorCode);
    void AddOutline();
    void AddSwatches();
    void SetEqualWidths(QList<double>* pWidths);

    QList<BandLimitItem*> m_limits;
    QList<BandRectItem*> m_bands;
    QList<BandColorItem*> m_colors;
    int m_iRatioMode = rmAbsolute;
    QList<float> m_weights;
};

} // namespace gui
