/*
 * Holds the band strip: a dashed outline Width wide and 20 high, with four colour swatches below
 * it. Band rectangles in m_bands and limit texts in m_limits are kept so that limit i is the left
 * edge of band i and the last limit is the strip's right end, giving one more limit than bands.
 * SetBands builds the strip from a BandContainer and Bands reads it back. LayoutStrip sizes the
 * bands by weights or by limit values and places the limits. StripChanged follows every layout and
 * colour change.
 */
#include "properties/bandscene.h"

#include <QPen>

#include "properties/bandcoloritem.h"
#include "properties/bandlimititem.h"
#include "properties/bandrectitem.h"

namespace gui
{

namespace
{

constexpr int kStripHeight = 20;
constexpr int kLimitAbove = -25;
constexpr int kLimitBelow = 20;
constexpr int kSwatchY = 50;
constexpr int kSwatchGap = 8;
constexpr int kSwatchSpacing = 30;

} // namespace

BandScene::BandScene(QObject* pParent) : QGraphicsScene(pParent)
{
    AddOutline();
    AddSwatches();
}

void BandScene::AddOutline()
{
    QPen pen(Qt::darkGray, 1, Qt::DashLine);
    addLine(0, 0, Width, 0, pen);
    addLine(Width, 0, Width, kStripHeight, pen);
    addLine(Width, kStripHeight, 0, kStripHeight, pen);
    addLine(0, kStripHeight, 0, 0, pen);
}

void BandScene::AddSwatches()
{
    const QList<QColor> colors = {Qt::red, Qt::yellow, Qt::white, Qt::green};
    const int n = colors.size();
    // Centres the swatch row. Example: four swatches of 22 with gaps of 8 span 112, so the first
    // starts at Width / 2 - 56. The step of 30 equals 22 + 8.
    const double dX = Width / 2.0 - (n * BandColorItem::Diameter + (n - 1) * kSwatchGap) / 2.0;
    for (int i = 0; i < n; ++i)
    {
        auto* pSwatch = new BandColorItem(colors.at(i));
        pSwatch->setPos(dX + i * kSwatchSpacing, kSwatchY);
        addItem(pSwatch);
        m_colors << pSwatch;
    }
}

void BandScene::ClearBands()
{
    // Also clears the weights, so the next LayoutStrip rebuilds them.
    for (BandRectItem* pBand : qAsConst(m_bands))
        delete pBand;
    for (BandLimitItem* pLimit : qAsConst(m_limits))
        delete pLimit;
    m_bands.clear();
    m_limits.clear();
    m_weights.clear();
    emit StripChanged();
}

BandLimitItem* BandScene::AddLimit(float fValue)
{
    auto* pLimit = new BandLimitItem(fValue);
    addItem(pLimit);
    m_limits << pLimit;
    // Each limit edit that ends lays the strip out again.
    connect(pLimit, &BandLimitItem::EditFinished, this, &BandScene::LayoutStrip);
    return pLimit;
}

BandRectItem* BandScene::AddRect(int iColorCode)
{
    auto* pBand = new BandRectItem(iColorCode);
    addItem(pBand);
    m_bands << pBand;
    return pBand;
}

void BandScene::SetBands(const parameter::BandContainer& rBands)
{
    ClearBands();
    // Without edges the strip stays empty, and the only StripChanged is the one from ClearBands.
    if (rBands.edges.isEmpty())
        return;
    // One limit for the low value, then a band and its upper limit per edge, giving n bands and n
    // + 1 limits.
    AddLimit(rBands.low);
    for (const parameter::BandEdge& rEdge : rBands.edges)
    {
        AddRect(rEdge.colour);
        AddLimit(rEdge.value);
    }
    LayoutStrip();
}

parameter::BandContainer BandScene::Bands() const
{
    parameter::BandContainer bands;
    if (m_limits.isEmpty())
        return bands;
    // A limit text that is no number comes back as -1.
    bands.low = m_limits.first()->Value();
    for (int i = 0; i < m_bands.size() && i + 1 < m_limits.size(); ++i)
    {
        // A band colour outside the code table becomes code 0.
        const auto iCode = static_cast<quint8>(m_bands.at(i)->ColorCode());
        bands.edges.append(parameter::BandEdge{m_limits.at(i + 1)->Value(), iCode, 0.0f});
    }
    return bands;
}

void BandScene::AddBand()
{
    // The first band also needs its start limit. Example: an empty strip becomes limits 0 and 0
    // around one light-grey band, which is then the only selected item.
    if (m_bands.isEmpty())
        AddLimit(0.0f);
    AddLimit(0.0f);
    BandRectItem* pBand = AddRect(0);
    clearSelection();
    pBand->setSelected(true);
    LayoutStrip();
}

int BandScene::RemoveSelectedBands()
{
    int iRemoved = 0;
    // Loops over a copy, because removing a band changes m_bands.
    for (BandRectItem* pBand : QList<BandRectItem*>(m_bands))
    {
        if (!pBand->isSelected())
            continue;
        const int iIndex = m_bands.indexOf(pBand);
        m_bands.removeAt(iIndex);
        removeItem(pBand);
        // Removes the band's upper limit. Example: limits 0, 10, 20, 30 with band 1 removed become
        // 0, 10, 30, so the next band now spans 10 to 30.
        delete m_limits.takeAt(iIndex + 1);
        // Without bands the start limit has nothing to bound.
        if (m_limits.size() == 1)
            delete m_limits.takeFirst();
        // The index is the band's position at the time it is removed, after any earlier removals
        // in this loop.
        emit ItemRemoved(iIndex);
        LayoutStrip();
        delete pBand;
        ++iRemoved;
    }
    // After any removal, only the last band is selected.
    if (!m_bands.isEmpty() && iRemoved > 0)
    {
        clearSelection();
        m_bands.last()->setSelected(true);
    }
    return iRemoved;
}

void BandScene::ColorSelectedBands(const QColor& rColor)
{
    for (BandRectItem* pBand : qAsConst(m_bands))
    {
        if (pBand->isSelected())
            pBand->SetColor(rColor);
    }
    // Emitted even when no band is selected.
    emit StripChanged();
}

void BandScene::SetRatio(int iMode, const QList<float>& rWeights)
{
    m_iRatioMode = iMode;
    m_weights = rWeights;
    LayoutStrip();
}

QString BandScene::OrderMessage() const
{
    for (int i = 0; i + 1 < m_limits.size(); ++i)
    {
        const float fEarlier = m_limits.at(i)->Value();
        const float fLater = m_limits.at(i + 1)->Value();
        // Equal neighbours also fail, and so do limits left at -1 because their text is no number.
        if (!(fEarlier < fLater))
        {
            return QStringLiteral("Limit values %1 and %2 are not in ascending order.")
                .arg(BandLimitItem::TextOf(fEarlier), BandLimitItem::TextOf(fLater));
        }
    }
    return {};
}

void BandScene::SetEqualWidths(QList<double>* pWidths)
{
    // Also resets every weight to 1, so relative mode later starts from equal weights.
    for (float& rWeight : m_weights)
        rWeight = 1.0f;
    pWidths->clear();
    for (int i = 0; i < m_bands.size(); ++i)
        pWidths->append(double(Width) / m_bands.size());
}

void BandScene::LayoutStrip()
{
    const int n = m_bands.size();
    // A changed band count, such as after AddBand, resets all weights to 1.
    if (m_weights.size() != n)
    {
        m_weights.clear();
        for (int i = 0; i < n; ++i)
            m_weights << 1.0f;
    }
    QList<double> widths;
    if (m_iRatioMode == rmRelative)
    {
        // Example: weights 1 and 3 give widths Width / 4 and 3 * Width / 4. A sum of 0 or less
        // gives no widths, and the bands keep their size.
        double dSum = 0.0;
        for (const float fWeight : qAsConst(m_weights))
            dSum += fWeight;
        if (dSum > 0.0)
        {
            for (const float fWeight : qAsConst(m_weights))
                widths << Width / dSum * fWeight;
        }
    }
    else if (OrderMessage().isEmpty() && m_limits.size() == n + 1 && n > 0)
    {
        // Used only for ascending limits with n + 1 of them and at least one band. Example: limits
        // 0, 25, 100 give widths 0.25 * Width and 0.75 * Width.
        const double dSpan = double(m_limits.last()->Value()) - m_limits.first()->Value();
        for (int i = 0; i < n; ++i)
            widths << Width / dSpan *
                          (double(m_limits.at(i + 1)->Value()) - m_limits.at(i)->Value());
    }
    else
    {
        SetEqualWidths(&widths);
    }

    double dX = 0.0;
    for (int i = 0; i < n && i < widths.size(); ++i)
    {
        m_bands.at(i)->setRect(0, 0, widths.at(i), kStripHeight);
        m_bands.at(i)->setPos(dX, 0);
        dX += widths.at(i);
    }

    QRectF previous;
    for (int i = 0; i < m_limits.size(); ++i)
    {
        BandLimitItem* pLimit = m_limits.at(i);
        // Each limit is centred on its band's left edge, and the last one on the strip's right
        // end.
        const double dEdge = i < n ? m_bands.at(i)->pos().x() : Width;
        const QRectF bounds = pLimit->boundingRect();
        pLimit->setPos(dEdge - bounds.width() / 2.0, kLimitAbove);
        // A limit that overlaps the limit placed just before it moves below the strip, so crowded
        // limits alternate above and below.
        if (i > 0 && pLimit->sceneBoundingRect().intersects(previous))
            pLimit->setPos(pLimit->pos().x(), kLimitBelow);
        previous = pLimit->sceneBoundingRect();
    }
    emit StripChanged();
}

} // namespace gui
