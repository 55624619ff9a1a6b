#pragma once

#include <QGraphicsView>

namespace gui
{

class BandScene;

// Shows the band strip; Tab moves from one limit value to the next, after the last to the first.
class BandView : public QGraphicsView
{
    Q_OBJECT

public:
    explicit BandView(BandScene* pScene, QWidget* pParent = nullptr);

protected:
    bool focusNextPrevChild(bool bNext) override;
    void resizeEvent(QResizeEvent* pEvent) override;
};

} // namespace gui
