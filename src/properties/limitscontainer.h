#pragma once

// The "Limits" section: the colour bands of the selected elements' function
// as an editable strip, starting from the engine's default bands. "Apply"
// stores the ratio choice and weights and maps the strip's bands onto the
// elements' limits and end styles, as one undo step.

#include <QList>

#include "parameter/bandcontainer.h"
#include "properties/propertycontainer.h"

class QComboBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QSpinBox;

namespace gui
{

class BandScene;
class BandView;

class LimitsContainer : public PropertyContainer
{
    Q_OBJECT

public:
    explicit LimitsContainer(PropertyGroup eSection, QWidget* pParent = nullptr);

    void SetItems(const QList<FacetraGraphicsItem*>& rItems, QUndoStack* pStack) override;
    void ClearItems() override;
    void RefreshValues() override;

    static QString RatioText(int iMode);

    BandScene* Scene() const { return m_pScene; }
    BandView* View() const { return m_pView; }
    QComboBox* RatioList() const { return m_pRatioList; }
    QPushButton* AddButton() const { return m_pAddButton; }
    QPushButton* RemoveButton() const { return m_pRemoveButton; }
    QPushButton* ApplyButton() const { return m_pApplyButton; }
    const QList<QSpinBox*>& RatioSpinBoxes() const { return m_spinBoxes; }
    QLabel* OrderLabel() const { return m_pOrderLabel; }
    // The strip as a band list (start, then each band's upper limit and colour).
    parameter::BandContainer EditedBands() const;

public slots:
    void OnApply();
    void SetBandContainer();
    void OnSelectionChanged();
    void OnSceneChanged();
    void OnAddItem();
    void OnRemoveItem();
    void RemoveRatioSpinbox(int iIndex);
    void SetEngine(int iEngineType) { m_iEngineType = iEngineType; }
    void OnRatioOptionChanged(int iIndex);
    void OnRatioValueChanged();

private:
    void AddRatioSpinBox(int iValue);
    void UpdateSpinBoxVisibility();
    QList<float> SpinWeights() const;

    int m_iEngineType = 0;
    BandScene* m_pScene;
    BandView* m_pView;
    QHBoxLayout* m_pSpinLayout;
    QList<QSpinBox*> m_spinBoxes;
    QComboBox* m_pRatioList;
    QPushButton* m_pAddButton;
    QPushButton* m_pRemoveButton;
    QPushButton* m_pApplyButton;
    QLabel* m_pOrderLabel;
    parameter::BandContainer m_editedBands;
};

} // namespace gui
