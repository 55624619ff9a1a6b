#pragma once

#include <QGridLayout>
#include <QList>
#include <QPoint>
#include <QSize>

class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;
class QToolButton;

namespace gui
{

class FacetraScene;
class WidgetPage;

// The row of controls below a page: position of the selected item, align,
// centre and distribute buttons, grid and snapping, and (Tovi standard scale
// pages only) the switch that lets the scale item be edited. The choices are
// remembered in the settings store across projects and program runs.
class WidgetTools : public QGridLayout
{
    Q_OBJECT

public:
    // Align-mode values: relative to the selection or to the screen.
    static constexpr int ToScreen = 0;
    static constexpr int ToSelection = 1;
    // The eight buttons in creation order; the first six align and centre.
    static constexpr int AlignButtonCount = 6;
    static constexpr int ButtonCount = 8;

    WidgetTools(FacetraScene* pScene, WidgetPage* pPage, bool bToviStandardScale);

    // The selected item's place and size, shown while exactly one is selected.
    void ShowGeometry(const QPoint& rqpPos, const QSize& rqsSize);
    // Whether the scale item may be edited; true on pages without the switch.
    bool ScaleEditing() const;
    int AlignMode() const;

    QList<QToolButton*> Buttons() const { return m_buttons; }
    QComboBox* AlignModeBox() const { return m_pAlignMode; }
    QSpinBox* PositionX() const { return m_pX; }
    QSpinBox* PositionY() const { return m_pY; }
    QLabel* SizeLabel() const { return m_pSize; }
    QCheckBox* GridBox() const { return m_pGrid; }
    QCheckBox* SnapBox() const { return m_pSnap; }
    QSpinBox* GridX() const { return m_pGridX; }
    QSpinBox* GridY() const { return m_pGridY; }
    QCheckBox* ScaleBox() const { return m_pScale; }

signals:
    void PositionChanged(QPoint qp);

public slots:
    void AlignTop();
    void AlignBottom();
    void AlignLeft();
    void AlignRight();
    void CenterVertical();
    void CenterHorizontal();
    void DistributeHor();
    void DistributeVer();
    // Shows the grid and sets snapping as the boxes say.
    void ApplyGrid();
    void ShowGrid(int iState);
    void Snapping(int iState);
    void AddGrid();
    void SelectionHandler(int iCount);
    void OnPositionChanged();
    void OnAlignSelectionChanged(int iIndex);
    void OnScaleEditChanged(int iState);

private:
    QWidget* CreatePositionGroup();
    QWidget* CreateAlignGroup();
    QWidget* CreateDistributeGroup();
    QWidget* CreateSizeGroup();
    QWidget* CreateGridRow();
    QWidget* CreateScaleGroup();
    QToolButton* CreateButton(const QString& rqsIcon, const QString& rqsToolTip,
                              void (WidgetTools::*pSlot)());
    void EnableButtons();

    FacetraScene* m_pScene;
    WidgetPage* m_pPage;
    QSpinBox* m_pX = nullptr;
    QSpinBox* m_pY = nullptr;
    QLabel* m_pSize = nullptr;
    QComboBox* m_pAlignMode = nullptr;
    QList<QToolButton*> m_buttons;
    QCheckBox* m_pGrid = nullptr;
    QCheckBox* m_pSnap = nullptr;
    QSpinBox* m_pGridX = nullptr;
    QSpinBox* m_pGridY = nullptr;
    QCheckBox* m_pScale = nullptr;
    int m_iSelected = 0;
};

} // namespace gui
